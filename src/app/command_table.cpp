/*
 * Keeps the program's commands in one table and answers two questions from it: which entry a word
 * names, and what help text that entry has. An entry ties the word to the function that runs it, a
 * usage line, a longer help text and a Needs value. The table is built on the first request and
 * shared from then on; a lookup returns a pointer into it, or null for an unknown word, and the
 * help text is put together from an entry found that way. Nothing here runs a command or reads its
 * options.
 */
#include "app/commands.h"

namespace {

// Shared ending of the inventory and forge help, so KIND, ROW and PROPERTY are explained alike in
// both. Being a pointer and not a literal, it cannot be glued on by writing it next to another
// string; those two entries wrap their own text in std::string and add it with +. Both texts
// before it end in a newline, which it needs to start on a line of its own, and it ends in one as
// help texts here do.
constexpr const char* kItemWords =
    "  KIND       1 weapon, 2 armour, 3 helmet\n"
    "  ROW        the item's table row: weapons 0-39, armours 0-99, helmets 0-127\n"
    "  PROPERTY   0 none, 1 frosty, 2 fiery, 3 toxic, 4 sharp (weapons) or subtle (armours),\n"
    "             5 strong or hard, 6 fatal or sturdy, 7 high-speedy or light\n";

}  // namespace

// Returns the one shared list by reference. The entries live until the program exits and are
// const, so pointers and references to them stay valid for as long as commands run. To add a
// command, add an entry here with its handler; lookup and help then work without further change,
// since both read only the entry.
const std::vector<CommandEntry>& commandTable() {
    // Built on the first call, which C++ guarantees to happen once even with several threads.
    // Fields go by position: word, handler, usage, help, Needs. The usage must begin with the
    // command word itself, and alternatives repeat it ("box take POS | box sell POS"), because
    // commandHelp puts only the program's name and the global options before it. Usage has no
    // final newline, help has one. Ranges and defaults in these texts are plain words, not taken
    // from the parsers: soak's 300 and 100, or study's levels 1-999, must be changed here whenever
    // the command's own checks change.
    static const std::vector<CommandEntry> table = {
        {"save", runSaveCommand,
         "save dump | save set-int KEY N | save set-string KEY TEXT | save export FILE | save "
         "import FILE",
         "Reads or edits the saved game key by key, or copies it whole.\n"
         "  dump                 every key with its value\n"
         "  set-int KEY N        stores the 32-bit integer N under KEY\n"
         "  set-string KEY TEXT  stores TEXT under KEY\n"
         "  export FILE          copies the whole saved game to FILE, also while a game runs\n"
         "  import FILE          replaces the saved game by the one in FILE; a damaged or\n"
         "                       foreign file is refused and the saved game kept\n",
         Needs::Save},
        {"content", runContentCommand, "content",
         "Prints every content table (equipment, monsters, chapters, rewards, texts). No "
         "arguments.\n",
         Needs::Nothing},
        {"barcode", runBarcodeCommand, "barcode FILE",
         "Reads the barcode in a picture the way the desktop camera does.\n"
         "  FILE   a PNG, JPEG, BMP or GIF picture of at most 8192 x 8192 pixels\n"
         "Prints the text and the format (EAN-13, EAN-8, UPC-A, UPC-E or Code 128).\n",
         Needs::Nothing},
        {"wallet", runWalletCommand, "wallet [--gold N] [--potions N]",
         "Sets gold and AP potions, then prints both; with no option it only prints them.\n"
         "  --gold N      gold, 0-2147483647\n"
         "  --potions N   AP potions, 0-2147483647\n",
         Needs::Save},
        {"encounter", runEncounterCommand,
         "encounter NUMBER|--image FILE [--tier 0-3] [--date YYYY-MM-DD]",
         "What a scan summons and the daily bonus it rolls.\n"
         "  NUMBER         the scanned number, a 64-bit integer\n"
         "  --image FILE   read the number from a barcode picture instead\n"
         "  --tier T       the scanner's level, 0 (new) to 3 (top)\n"
         "  --date DATE    the day the bonus is rolled for (default: today)\n",
         Needs::Nothing},
        {"monster", runMonsterCommand, "monster GROUP NUMBER --level L [--property P]",
         "A monster's fighting values at a level.\n"
         "  GROUP         monster group 1-10\n"
         "  NUMBER        the row within the group, from 0\n"
         "  --level L     1-9999\n"
         "  --property P  as a boss of property P, 0-7 (0: no boss property)\n",
         Needs::Nothing},
        {"knight", runKnightCommand,
         "knight --level L --weapon ITEM --armour ITEM --helmet ITEM [--duel]",
         "The knight's fighting values for a level and three worn items.\n"
         "  --level L    0-999\n"
         "  ITEM         ROW[:PROPERTY[:ENHANCE]], ENHANCE 0-99\n"
         "  --duel       as a duellist (level 20)\n",
         Needs::Nothing},
        {"mercenary", runMercenaryCommand,
         "mercenary --level L --weapon ROW --armour ROW --helmet ROW",
         "A hired soldier's fighting values.\n"
         "  --level L    0-999\n"
         "  ROW          the item's table row: weapons 0-39, armours 0-99, helmets 0-127\n",
         Needs::Nothing},
        {"duel-code", runDuelCodeCommand,
         "duel-code encode --weapon ITEM --armour ITEM --helmet ITEM --wins W | duel-code "
         "decode CODE",
         "Duel codes both ways.\n"
         "  encode      the code a knight with these items and wins publishes\n"
         "  ITEM        ROW[:PROPERTY[:ENHANCE]], ENHANCE 0-99\n"
         "  --wins W    duel wins, a 32-bit integer\n"
         "  decode CODE what a code reads as, and the enemy knight built from it\n",
         Needs::Nothing},
        {"duel-card", runDuelCardCommand, "duel-card --out FILE.png",
         "Writes the saved game's duel code as a card a friend can scan: a Code 128 barcode\n"
         "of the code, with the knight's name and his rank on the local leaderboard under it.\n"
         "In the desktop duel lobby the camera takes such a card (its picture dropped or its\n"
         "path typed, or the code typed) as the opponent.\n"
         "  --out FILE.png   where the picture goes\n"
         "It prints {\"file\", \"code\", \"name\", \"rank\"}.\n",
         Needs::Game},
        {"inventory", runInventoryCommand,
         "inventory list | give KIND ROW [PROPERTY] | sell POS | equip TAB POS | sort",
         std::string("The knight's bag in the saved game; each prints the bag afterwards.\n"
                     "  list                      the bag, the keeping box and the forges\n"
                     "  give KIND ROW [PROPERTY]  adds an item as a battle drop would\n"
                     "  sell POS                  sells the item at bag place POS, 0-199\n"
                     "  equip TAB POS             wears the item at POS; TAB 1 sword, 2 bow,\n"
                     "                            3 staff, 4 armour, 5 helmet\n"
                     "  sort                      orders the bag\n") +
             kItemWords,
         Needs::Save},
        {"box", runBoxCommand, "box take POS | box sell POS",
         "The shop's keeping box in the saved game.\n"
         "  take POS   moves the item at box place POS (0-49) into the bag\n"
         "  sell POS   sells it\n",
         Needs::Save},
        {"forge", runForgeCommand, "forge start KIND ROW [--title P] | forge complete KIND",
         std::string("The three forges in the saved game.\n"
                     "  start KIND ROW   merges the two best free copies of ROW into one\n"
                     "  --title P        the property the result carries, 1-7\n"
                     "  complete KIND    collects the finished job of forge KIND\n") +
             kItemWords,
         Needs::Save},
        {"gallery", runGalleryCommand, "gallery effects|popups|lists|shop|pub",
         "Shows pictures in turn, in the window, or headless with --headless --script FILE, for\n"
         "the eye and for screenshots. Not JSON.\n"
         "  effects   every battle effect on a fighter over a battle background, with every\n"
         "            colour set and size grade, at battle speeds 1-3\n"
         "  popups    every message popup, the fairy's offer, the tutorial pictures and the\n"
         "            options panel, one a second, in the --lang language\n"
         "  lists     every kind of list row and every item and soldier popup on a sample\n"
         "            game of its own, a page at a time (a tap or four seconds moves on)\n"
         "  shop      the shop, and pub the mercenary hall, opened straight from start-up on\n"
         "            the saved game; leaving them goes to the hub\n",
         Needs::Assets},
        {"battle", runBattleCommand,
         "battle (--barcode N [--tier T] | --chapter S | --dungeon | --duel CODE)",
         "Starts the game on one battle with the party of the saved game, in the window, or\n"
         "headless with --headless --script FILE, and goes to the hub when it ends. Not JSON.\n"
         "  --barcode N   the encounter a scan of N summons (--tier T: the scanner's level 0-2)\n"
         "  --chapter S   chapter stage S, 0-79\n"
         "  --dungeon     a random dungeon, drawn from the game's generator\n"
         "  --duel CODE   a duel against the knight of a friend's duel code\n",
         Needs::Game},
        {"sim", runSimCommand,
         "sim (--barcode N [--tier T] | --chapter S | --dungeon | --duel CODE) [--speed 1|2|3] "
         "[--runs K] [--seed S] [--jobs J] [--each] [--keep] [--level L] [--weapon ITEM] "
         "[--armour ITEM] [--helmet ITEM] [--mercenary LEVEL:W:A:H|none] [--shard I/N]",
         "Runs whole battles headless at full speed with the real battle code, each through its\n"
         "result (reward, EXP bar, save), and prints one summary. Battle i is seeded with S + i,\n"
         "so a run repeats with the same --seed and --clock. exp and gold are what the saved\n"
         "game gains. The saved game is never written unless --keep; its party is used only\n"
         "with --save.\n"
         "  --speed 1|2|3    the battle speed (default 1)\n"
         "  --runs K         how many battles (default 1); --seed S the first seed (default 1)\n"
         "  --jobs J         split the battles over J processes and merge their results\n"
         "  --each           also list every battle: seed, outcome, ticks, exp, gold,\n"
         "                   reward_sum, the knight's hit points left, the reward {kind,\n"
         "                   amount, item}, level_after and exp_after\n"
         "  --keep           with --save FILE: play the battles in turn on that saved game\n"
         "                   and keep every result in it, as if the player had fought them\n"
         "  --level L        the knight's level 1-999\n"
         "  --weapon ITEM    ROW[:PROPERTY[:PLUS]] for the worn weapon; --armour, --helmet too\n"
         "  --mercenary M    LEVEL:WEAPON:ARMOUR:HELMET rows of a hired mercenary, or none\n"
         "  --shard I/N      play only the I-th of N equal ranges of the seeds (1 <= I <= N)\n"
         "                   and add what merge needs (merge the N outputs into the whole\n"
         "                   run's)\n"
         "On a terminal, standard error shows the battles done, the rate and the time left.\n"
         "\"wins\" counts battles won by beating every monster, \"walk_offs\" those won by\n"
         "walking off the field, \"losses\" the lost ones.\n",
         Needs::Game},
        {"soak", runSoakCommand, "soak [--battles N] [--seed S] [--check-every K]",
         "Plays a long career on the saved game (--save FILE before soak): N battles (default\n"
         "300) one after another, each kept, with random trades between them (gains, sales,\n"
         "the keeping box, forge jobs started and collected, hires, gacha, gold packs, AP\n"
         "potions), chapter stages and dungeons paid in AP as the hub pays. After every battle\n"
         "and every trade the saved game's invariants are checked; every K battles (default\n"
         "100) the file is read back and must equal the game in memory. Seeded by S (default\n"
         "1) and --clock: a run repeats exactly. Exits 1 when an invariant broke, naming it.\n"
         "On a terminal, standard error shows the battles done, the rate and the time left.\n",
         Needs::Game},
        {"study", runStudyCommand,
         "study [--chapters all|S|A-B] [--dungeon] [--barcodes N,N,...] --levels A-B [--step N] "
         "[--gear typical|start|FILE] [--mercenary none|typical|both] [--speeds 1,2,3] "
         "[--runs K] [--seed S] [--jobs J] [--shard I/N] [--report FILE.html]",
         "A balance study: every battle row against every knight level, K seeded battles a\n"
         "cell, on a new game. Prints one line per cell: battle, level, gear, mercenary, speed\n"
         "and the sim summary fields. Battle j of every cell is seeded S + j.\n"
         "  --chapters STAGES  chapter stages: all, S or A-B (0-79)\n"
         "  --dungeon          a row of random dungeons\n"
         "  --barcodes LIST    a row per scanned number, tier 0\n"
         "  --levels A-B       knight levels A, A + step, ... up to B (1-999); --step N\n"
         "  --gear RULE        typical (default): drawn for each battle as the mercenary hall\n"
         "                     equips a candidate for a knight of that level (weapon rank\n"
         "                     class L/4+1, armour L/3+1, helmet L/5+2; no property, no\n"
         "                     enhancement); start: the new game's items; or a FILE of lines\n"
         "                     LEVEL WEAPON ARMOUR HELMET (ITEM words), the line of the\n"
         "                     highest level not above the knight's applying\n"
         "  --mercenary M      none (default), typical (at the knight's level, rows drawn as\n"
         "                     the hall draws them) or both\n"
         "  --speeds LIST      battle speeds, of 1,2,3 (default 1)\n"
         "  --runs K           battles a cell (default 20); --seed S (default 1)\n"
         "  --jobs J           play over J processes\n"
         "  --shard I/N        play only the I-th of N equal ranges of the grid's battles\n"
         "  --report FILE      also write a self-contained HTML page of heat maps and plots\n",
         Needs::Game},
        {"merge", runMergeCommand, "merge [--report FILE.html] FILE...",
         "Merges the outputs of the shards 1/N ... N/N of one sim or study run (--shard) into\n"
         "exactly what the run prints without --shard: counts and sums add, medians and the\n"
         "90th percentile come from the kept tick histograms. Refuses a missing, repeated or\n"
         "foreign shard.\n"
         "  --report FILE   for a study, also write its HTML page\n",
         Needs::Nothing},
    };
    // Handing out the static object itself, not a copy, is what lets findCommand return the
    // address of an entry.
    return table;
}

// Compares the whole word, case included: "duel-code" is found, while "Duel-Code" and "duel" are
// not. The first match wins, so a second entry with the same word could never be reached and words
// must stay unique. The caller gets a pointer into the shared table, which it must not delete.
const CommandEntry* findCommand(const std::string& name) {
    // The loop variable has to be a reference. With a copy, the returned address would be that of
    // a local which is gone once the function returns.
    for (const CommandEntry& entry : commandTable())
        if (name == entry.name) return &entry;
    // No entry bears the word; an empty name ends here too, since no entry's word is empty.
    // Callers must test for null before they use the result or pass it on to commandHelp, which
    // takes a reference.
    return nullptr;
}

// Gives one usage line, a blank line and then the help. For the content entry that is "usage:
// glyphwarden [global options] content", an empty line and "Prints every content table ...". The
// result already ends in the help text's own newline, so a caller can print it without adding
// another. Where usage lists alternatives, the program's name stands only before the first of
// them.
std::string commandHelp(const CommandEntry& entry) {
    // The first piece is made a std::string so that each + in the chain joins text; two plain
    // character pointers cannot be added.
    return std::string("usage: glyphwarden [global options] ") + entry.usage + "\n\n" + entry.help;
}
