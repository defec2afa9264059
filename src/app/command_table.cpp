#include "app/commands.h"

const std::vector<CommandEntry>& commandTable() {
    static const std::vector<CommandEntry> table = {
        {"save", runSaveCommand, "save dump | save set-int KEY N | save set-string KEY TEXT"},
        {"content", runContentCommand, "content"},
        {"barcode", runBarcodeCommand, "barcode FILE"},
        {"wallet", runWalletCommand, "wallet [--gold N] [--potions N]"},
        {"gallery", runGalleryCommand, "gallery effects   (not JSON: plays every effect, in the window or headless)"},
    };
    return table;
}
