/*
 * Plays battles through the simulator's command line on a save in a temporary folder, then
 * compares three accounts of them: the JSON summary, the combat log and the saved game. RunSim
 * produces the summary and writes the log and save, ReadLog adds up the log, and LoadTheFile
 * replaces the game's in-memory records with what the save holds. That order matters:
 * chardata_info, StoredItems and the DataManager loads speak for the file only after LoadTheFile.
 * The last tests cover runs that must leave the save untouched.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "app/commands.h"
#include "app/options.h"
#include "app/program.h"
#include "battle/exp_bar.h"
#include "battle_fixture.h"
#include "state/record_rules.h"

// A long career through the simulator: battles played in turn on one saved game, each
// result kept. What the file holds afterwards must be exactly the sum of what the combat log
// says each result gave.

namespace battletest {
namespace {

namespace fs = std::filesystem;

// What the combat log says the results gave, summed.
struct LoggedCareer {
    int battles = 0;
    long long gold = 0;     // tallies paid when the bars ended, and gold rewards
    long long potions = 0;  // a chapter's potions
    long long exp = 0;      // what the bars took in
    std::vector<std::string> items;
    int levelups = 0;
    int last_ap_max = 0;
    // Gold starts at -1 so that a log with no "saved" line cannot pass for a saved balance of 0.
    int last_saved_gold = -1, last_saved_level = 0, last_saved_exp = 0;
};

// Reads the whole number after "name=" in a log line. The leading space in the pattern keeps a
// short name from matching the tail of a longer one: "exp" does not match in " max_exp=5". A
// missing field fails the test but returns 0, so the reading goes on and reports further gaps too.
int Field(const std::string& line, const std::string& name) {
    std::smatch m;
    const std::regex re(" " + name + "=(-?[0-9]+)");
    if (!std::regex_search(line, m, re)) {
        ADD_FAILURE() << "no " << name << " in: " << line;
        return 0;
    }
    return std::stoi(m[1]);
}

LoggedCareer ReadLog(const fs::path& file, bool chapter) {
    LoggedCareer c;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(" battle ");
        if (at == std::string::npos) continue;
        // Skips the 8 characters of " battle ", so "120 battle end gold=5" becomes "end gold=5"
        // and the event's name stands first.
        const std::string text = line.substr(at + 8);
        if (text.rfind("end ", 0) == 0) {
            ++c.battles;
            // A negative gold field counts as nothing paid rather than lowering the sum.
            c.gold += std::max(0, Field(text, "gold"));
            c.exp += Field(text, "exp");
        } else if (text.rfind("reward ", 0) == 0) {
            const int kind = Field(text, "kind"), amount = Field(text, "amount");
            if (kind == 1) c.gold += amount;
            // Rewards of kind 3 add to the potions only when the caller says the log is of a
            // chapter.
            if (kind == 3 && chapter) c.potions += amount;
            // The item must end the line. Its three numbers have the same kind:row:property form
            // that StoredItems builds, so the two lists compare as plain strings.
            std::smatch m;
            if (std::regex_search(text, m, std::regex(" item=([0-9]+:[0-9]+:[0-9]+)$")))
                c.items.push_back(m[1]);
        } else if (text.rfind("levelup ", 0) == 0) {
            ++c.levelups;
            c.last_ap_max = Field(text, "ap_max");
        } else if (text.rfind("saved ", 0) == 0) {
            // Overwritten by every "saved" line, so the values of the last one remain.
            c.last_saved_gold = Field(text, "gold");
            c.last_saved_level = Field(text, "level");
            c.last_saved_exp = Field(text, "exp");
        }
    }
    return c;
}

// Gathers the items of both record arrays, skipping empty places (kind 0). Sorting makes the
// result independent of where an item lies, while duplicates stay and must match in number.
std::vector<std::string> StoredItems() {
    std::vector<std::string> out;
    auto add = [&](const ItemRecord& r) {
        if (r.kind != 0)
            out.push_back(std::to_string(r.kind) + ":" + std::to_string(r.row) + ":" +
                          std::to_string(r.property));
    };
    for (const ItemRecord& r : itemi_info) add(r);
    for (const ItemRecord& r : items_info) add(r);
    std::sort(out.begin(), out.end());
    return out;
}

class Career : public BattleTest {
public:
    void SetUp() override {
        BattleTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // folders. A leftover folder under the same id is removed first, since an old save would
        // add to the sums.
        folder_ = fs::temp_directory_path() / ("gw_career_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        engine::EventLog::instance().streamTo("");
        BattleTest::TearDown();
        fs::remove_all(folder_);
    }

    // The command line `--save S --clock C --log L sim ARGS...`, run in this process.
    nlohmann::json RunSim(const std::vector<std::string>& args) {
        // GW_ASSETS must be set, because a std::string cannot be made from a null pointer.
        std::vector<std::string> words = {"glyphwarden",
                                          "--save",
                                          save().string(),
                                          "--clock",
                                          std::to_string(kMidJulyNoon),
                                          "--log",
                                          log().string(),
                                          "--assets",
                                          std::getenv("GW_ASSETS"),
                                          "sim"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // These pointers lead into the strings of words, which must therefore not grow or change
        // until the program has run.
        for (std::string& w : words) argv.push_back(w.data());
        GlobalOptions options;
        EXPECT_FALSE(parseGlobalOptions(static_cast<int>(argv.size()), argv.data(), options));
        std::ostringstream out, err;
        EXPECT_EQ(RunProgram(options, argv[0], out, err), kExitOk) << err.str();
        // The event log is shared by the whole process, so its stream is turned away from this
        // file before a test reads it.
        engine::EventLog::instance().streamTo("");
        // The output must be one JSON document; parse throws on anything else, including the empty
        // output of a failed run.
        return nlohmann::json::parse(out.str());
    }

    // Opens the file the simulator left, the way the game's start-up reads it.
    void LoadTheFile() {
        // The store has to be current before anything loads. Releasing the managers and resetting
        // the state then drops what the run left in memory, so a value that was never saved cannot
        // pass the checks.
        storage::setCurrent(storage::SettingsStore::open(save().string()));
        DataManager::releaseinstance();
        ItemManager::releaseinstance();
        ResetGameState();
        DataManager& data = *DataManager::get_instance();
        data.CILoad();
        for (int i = 0; i < kInventoryRecords; ++i) data.WILoad(i);
        for (int i = 0; i < kKeepingBoxRecords; ++i) data.WSLoad(i);
    }

    fs::path save() const { return folder_ / "career.db"; }
    fs::path log() const { return folder_ / "career.log"; }

private:
    fs::path folder_;
};

// Level and bar after `exp` flowed into a new knight's bar.
ExpBar CurveAfter(long long exp) {
    // Starts at level 1 with an empty bar and the whole sum still to flow in. Pouring it in at
    // once must end where the separate battles did, as levels depend on the total gained. The sum
    // has to fit an int.
    ExpBar bar{1, 0, static_cast<int>(exp)};
    while (StepExpBar(bar) != ExpStep::Done) {
    }
    return bar;
}

TEST_F(Career, FiftyScansKeptOnOneSaveAgreeWithTheirLoggedResults) {
    const nlohmann::json summary =
        RunSim({"--keep", "--barcode", "8801234567890", "--runs", "50", "--each"});
    ASSERT_EQ(summary["runs"], 50);
    const LoggedCareer logged = ReadLog(log(), false);
    ASSERT_EQ(logged.battles, 50);

    // The --each entries tell the same story as the log, battle by battle.
    long long eachGold = 0, eachExp = 0;
    // The log's gold includes gold rewards as well as tallies, so an entry's gold must cover both
    // for the sums to agree.
    for (const auto& b : summary["battles"]) {
        eachGold += b["gold"].get<int>();
        eachExp += b["exp"].get<int>();
    }
    EXPECT_EQ(eachGold, logged.gold);
    EXPECT_EQ(eachExp, logged.exp);

    LoadTheFile();
    DataManager& data = *DataManager::get_instance();
    // Checked twice: against the sum of all gains, which shows none was lost between battles, and
    // below against the last "saved" line, which shows the log reports what was stored.
    EXPECT_EQ(data.GLoad(), logged.gold);
    EXPECT_EQ(data.GLoad(), logged.last_saved_gold);
    const ExpBar curve = CurveAfter(logged.exp);
    EXPECT_GT(curve.level, 1) << "fifty battles level the knight";
    EXPECT_EQ(chardata_info.level, curve.level);
    EXPECT_EQ(chardata_info.exp, curve.exp);
    EXPECT_EQ(chardata_info.level, logged.last_saved_level);
    EXPECT_EQ(chardata_info.exp, logged.last_saved_exp);
    // The knight begins at level 1, so reaching level 6 takes five "levelup" lines.
    EXPECT_EQ(logged.levelups, chardata_info.level - 1);
    EXPECT_EQ(data.APtotalLoad(), logged.last_ap_max);
    EXPECT_EQ(data.APtotalLoad(), ActionPointMaximum(chardata_info.level));
    EXPECT_EQ(summary["battles"].back()["level_after"], chardata_info.level);
    EXPECT_EQ(summary["battles"].back()["exp_after"], chardata_info.exp);

    // The save also holds the five items a new game starts with, which no reward line mentions.
    // They are added before sorting so that both lists are in the same order.
    std::vector<std::string> expected = logged.items;
    for (const char* start : {"1:0:0", "1:20:0", "1:30:0", "2:0:0", "3:3:0"})
        expected.push_back(start);
    std::sort(expected.begin(), expected.end());
    EXPECT_FALSE(logged.items.empty()) << "fifty results draw some items";
    EXPECT_EQ(StoredItems(), expected);
    EXPECT_EQ(data.ChapterLoad(), 0) << "scans never advance the chapter";
    // Walk-offs count as wins in the saved tally, as they do in the chapter test below.
    EXPECT_EQ(data.TutoWinLoad(), summary["wins"].get<int>() + summary["walk_offs"].get<int>());
}

TEST_F(Career, AChapterStageFirstClearedThenReplayedAgreesWithItsResults) {
    const nlohmann::json summary =
        RunSim({"--keep", "--chapter", "0", "--runs", "6", "--seed", "3", "--each"});
    const LoggedCareer logged = ReadLog(log(), true);
    ASSERT_EQ(logged.battles, 6);
    const int won = summary["wins"].get<int>() + summary["walk_offs"].get<int>();
    // Without a single win there would be no first clear, and the checks on the frontier and the
    // potions would have nothing to test.
    ASSERT_GT(won, 0);
    LoadTheFile();
    DataManager& data = *DataManager::get_instance();
    // The same stage is played six times, so the value stays 1 however many of the battles are
    // won.
    EXPECT_EQ(data.ChapterLoad(), 1) << "only the first clear advances the frontier";
    EXPECT_EQ(data.GLoad(), logged.gold);
    EXPECT_EQ(data.CLoad(), logged.potions);
    EXPECT_GE(logged.potions, 1) << "stage 0 first pays a potion";
    EXPECT_EQ(chardata_info.level, CurveAfter(logged.exp).level);
}

// Calls the command directly with hand-made options, first without a save path and then with one
// but two jobs. Kept battles each start from the result of the one before, so they cannot be split
// over processes.
TEST_F(Career, KeepNeedsAFileAndPlaysInTurn) {
    std::ostringstream out, err;
    GlobalOptions options;
    CommandContext ctx{{"--keep", "--barcode", "8801234567890"}, out, err, &options};
    EXPECT_EQ(runSimCommand(ctx), kExitBadInput);
    EXPECT_NE(err.str().find("--save"), std::string::npos);
    // The context holds a pointer to these options, so the path must be set before the second
    // command runs.
    options.savePath = save().string();
    std::ostringstream err2;
    CommandContext jobs{{"--keep", "--barcode", "8801234567890", "--runs", "4", "--jobs", "2"},
                        out,
                        err2,
                        &options};
    EXPECT_EQ(runSimCommand(jobs), kExitBadInput);
    EXPECT_FALSE(fs::exists(save())) << "a refused run writes nothing";
}

TEST_F(Career, WithoutKeepTheSimulatorNeverWritesTheSave) {
    RunSim({"--barcode", "8801234567890", "--runs", "3"});
    LoadTheFile();
    // Gold 0, level 1 and an empty bar are a new game's values: three battles were played, yet
    // none of their gains reached the file.
    EXPECT_EQ(DataManager::get_instance()->GLoad(), 0);
    EXPECT_EQ(chardata_info.level, 1);
    EXPECT_EQ(chardata_info.exp, 0);
}

}  // namespace
}  // namespace battletest
