#include "app/commands.h"

const std::vector<CommandEntry>& commandTable() {
    static const std::vector<CommandEntry> table = {
        {"save", runSaveCommand, "save dump | save set-int KEY N | save set-string KEY TEXT | save export FILE | save import FILE"},
        {"content", runContentCommand, "content"},
        {"barcode", runBarcodeCommand, "barcode FILE"},
        {"wallet", runWalletCommand, "wallet [--gold N] [--potions N]"},
        {"encounter", runEncounterCommand,
         "encounter NUMBER|--image FILE [--tier 0-3] [--date YYYY-MM-DD]"},
        {"monster", runMonsterCommand, "monster GROUP NUMBER --level L [--property P]"},
        {"knight", runKnightCommand,
         "knight --level L --weapon ITEM --armour ITEM --helmet ITEM [--duel]   (ITEM = "
         "ROW[:PROPERTY[:ENHANCE]])"},
        {"mercenary", runMercenaryCommand,
         "mercenary --level L --weapon ROW --armour ROW --helmet ROW"},
        {"duel-code", runDuelCodeCommand,
         "duel-code encode --weapon ITEM --armour ITEM --helmet ITEM --wins W | duel-code decode "
         "CODE"},
        {"inventory", runInventoryCommand,
         "inventory list | give KIND ROW [PROPERTY] | sell POS | equip TAB POS | sort"},
        {"box", runBoxCommand, "box take POS | box sell POS"},
        {"forge", runForgeCommand, "forge start KIND ROW [--title P] | forge complete KIND"},
        {"gallery", runGalleryCommand,
         "gallery effects   (not JSON: plays every effect, in the window or headless)"},
    };
    return table;
}
