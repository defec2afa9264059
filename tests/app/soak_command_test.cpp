// The soak command: a short career holds every invariant while it plays every kind of
// battle and trade, repeats exactly from its seed, and leaves its last state in the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/commands.h"
#include "app/options.h"
#include "app/program.h"
#include "app/soak_career.h"
#include "battle/exp_bar.h"
#include "economy/item_manager.h"
#include "economy/saved_game_start.h"
#include "platform/store/current_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/save_keys.h"
#include "state/saved_values.h"
#include "support/picture_folder.h"

namespace fs = std::filesystem;

namespace {

// Noon UTC: 1721044800 is 19919 whole days of 86400 seconds plus 43200. A fixed clock is needed
// for two runs of one seed to be comparable.
constexpr int64_t kNoon = 1'721'044'800;

// What one run of the command gave back. The report stays a JSON null when the command printed
// nothing to its output.
struct SoakRun {
    int code;
    nlohmann::json report;
    std::string err;
};

class SoakCommand : public ::testing::Test {
protected:
    void SetUp() override { folder_ = testsupport::makeTestFolder("gw-soak"); }
    // Puts an in-memory store in place before the folder goes, so that the current store is not
    // one whose file is being deleted.
    void TearDown() override {
        storage::setCurrent(storage::SettingsStore::inMemory());
        fs::remove_all(folder_);
    }

    // Runs the command through RunProgram, with "soak" put in front of the given words and its
    // streams caught. Two calls with the same save name work on the same file, which is how one
    // career goes on from another.
    SoakRun Run(const std::string& save, std::vector<std::string> words) {
        GlobalOptions options;
        options.savePath = (folder_ / save).string();
        options.clockEpoch = kNoon;
        // The environment may name the asset folder; unset, the options keep their default.
        const char* assets = std::getenv("GW_ASSETS");
        if (assets != nullptr) options.assetFolder = assets;
        words.insert(words.begin(), "soak");
        options.command = words;
        std::ostringstream out, err;
        const int code = RunProgram(options, "glyphwarden", out, err);
        // The current store is shared by the process. A fresh one here keeps the code after the
        // run from working on the store that the run left behind.
        storage::setCurrent(storage::SettingsStore::inMemory());
        nlohmann::json report;
        // Output that is not valid JSON makes parse throw, which gtest reports as a failure of the
        // test.
        if (!out.str().empty()) report = nlohmann::json::parse(out.str());
        return {code, report, err.str()};
    }

    fs::path folder_;
};

TEST_F(SoakCommand, AShortCareerHoldsEveryInvariantThroughEveryKindOfBattleAndTrade) {
    const SoakRun run =
        Run("career.db", {"--battles", "300", "--seed", "7", "--check-every", "50"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const nlohmann::json& r = run.report;
    EXPECT_EQ(r["invariants"], "held");
    EXPECT_TRUE(r["broken"].is_null());
    EXPECT_EQ(r["battles"], 300);
    // The file is read back every 50 battles, and 300 / 50 gives 6.
    EXPECT_EQ(r["checks"]["file_reads"], 6);
    // One check after each battle and each action.
    EXPECT_EQ(r["checks"]["invariants"], 300 + r["actions"]["total"].get<int>());
    for (const char* mode : {"scan", "chapter", "dungeon"}) EXPECT_GT(r["modes"][mode], 0) << mode;
    EXPECT_GT(r["outcomes"]["victory"], 0);
    EXPECT_GT(r["outcomes"]["defeat"], 0);
    // The trades the career leans on were really made, not only refused.
    for (const char* kind :
         {"gain", "sell", "box_take", "box_sell", "equip", "forge_start", "forge_collect", "hire",
          "gacha", "ap_potion", "potion_purchase", "buy_slot"})
        EXPECT_GT(r["actions"]["kinds"][kind]["done"], 0) << kind;
    EXPECT_GT(r["items"]["rewards"], 0);
    EXPECT_GT(r["career"]["level"], 1);
    EXPECT_GT(r["career"]["chapter"], 0);

    // The file holds the career's last state.
    const storage::SettingsStore::Opened file =
        storage::SettingsStore::readSave((folder_ / "career.db").string());
    // Stops here when the save was refused, because the digest below is taken through file.store.
    ASSERT_FALSE(file.refused) << file.problem;
    // Sixteen hex digits with leading zeros and the closing null need 17 characters. The padding
    // matters, since the report is compared as text.
    char digest[20];
    std::snprintf(digest, sizeof digest, "%016llx",
                  static_cast<unsigned long long>(SavedGameDigest(file.store->snapshot())));
    EXPECT_EQ(r["save_digest"], digest);
}

TEST_F(SoakCommand, TheSameSeedPlaysTheSameCareerAndAnotherSeedAnother) {
    // Each run has a save of its own, so all three start from a new game and differ by nothing but
    // name and seed.
    const SoakRun first = Run("a.db", {"--battles", "40", "--seed", "11"});
    const SoakRun again = Run("b.db", {"--battles", "40", "--seed", "11"});
    const SoakRun other = Run("c.db", {"--battles", "40", "--seed", "12"});
    ASSERT_EQ(first.code, kExitOk) << first.err;
    // The whole report is compared, so nothing that changes from run to run, such as the save's
    // path or the time taken, may be put into it.
    EXPECT_EQ(first.report, again.report);
    EXPECT_NE(first.report["save_digest"], other.report["save_digest"]);
}

TEST_F(SoakCommand, ACareerGoesOnFromTheSaveTheLastOneLeft) {
    const SoakRun first = Run("career.db", {"--battles", "30", "--seed", "3"});
    ASSERT_EQ(first.code, kExitOk) << first.err;
    const SoakRun second = Run("career.db", {"--battles", "30", "--seed", "4"});
    ASSERT_EQ(second.code, kExitOk) << second.err;
    // Equal is allowed: thirty more battles need not bring a level or a chapter, but neither may
    // be lost on loading.
    EXPECT_GE(second.report["career"]["level"], first.report["career"]["level"]);
    EXPECT_GE(second.report["career"]["chapter"], first.report["career"]["chapter"]);
}

// A knight near the level cap draws hall candidates of his level and a fifth more. Drawn
// past the 999 the save can hold, a hired one read back from it lost the levels he was paid
// for; with the drawing unbounded, seed 3 hires a level-1167 one after its 16th battle.
TEST_F(SoakCommand, ACareerNearTheLevelCapHiresNoMercenaryTheSaveCannotHold) {
    {
        // The block ends the store's life before the command opens the same file.
        const std::unique_ptr<storage::SettingsStore> save =
            storage::SettingsStore::open((folder_ / "veteran.db").string());
        save->setInt(save_keys::kKnightLevel, 990);
        save->setInt(save_keys::kKnightExp, 0);
        // The AP maximum has to be the one that belongs to level 990, or the career would start
        // with a broken invariant.
        save->setInt(save_keys::kApTotal, ActionPointMaximum(990));
        save->setInt(save_keys::kSlots, 200);
        save->setString(save_keys::kGold, Base64Decimal(100'000'000));
        save->setString(save_keys::kPotions, Base64Decimal(5000));
        save->flush();
        EXPECT_EQ(save->close(), "");
    }
    const SoakRun run = Run("veteran.db", {"--battles", "60", "--seed", "3"});
    EXPECT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(run.report["invariants"], "held") << run.report["broken"];
    // Without at least one hire the run would hold its invariants and prove nothing about
    // mercenaries.
    EXPECT_GT(run.report["actions"]["kinds"]["hire"]["done"], 0);
}

// Builds a new game in memory, copies it key by key into a file, then makes the two differ in one
// way at a time. The check reads the file by its path, so each change to it is flushed first.
TEST_F(SoakCommand, TheFileReadBackMustEqualTheGameInMemory) {
    const std::string path = (folder_ / "mirror.db").string();
    const std::unique_ptr<storage::SettingsStore> file = storage::SettingsStore::open(path);
    // The managers and the game state go first, so that loading fills them from the new empty
    // store and not on top of an earlier test's records.
    ItemManager::releaseinstance();
    DataManager::releaseinstance();
    ResetGameState();
    storage::setCurrent(storage::SettingsStore::inMemory());
    LoadSavedGameAtStart();
    storage::SettingsStore& memory = storage::current();
    for (const auto& [key, value] : memory.snapshot()) {
        // A value is either an int or a string, and it is copied as the type it has, because the
        // check tells 5 from "5".
        if (const int* i = std::get_if<int>(&value))
            file->setInt(key, *i);
        else
            file->setString(key, std::get<std::string>(value));
    }
    file->flush();
    EXPECT_EQ(CheckSaveFile(path, *file), "");

    memory.setInt("level", 5);
    EXPECT_EQ(CheckSaveFile(path, *file), "file: key level is missing from the file");
    file->setInt("level", 4);
    file->flush();
    EXPECT_EQ(CheckSaveFile(path, *file), "file: key level differs from memory");
    // An integer and its decimal text are not the same value.
    file->setString("level", "5");
    file->flush();
    EXPECT_EQ(CheckSaveFile(path, *file), "file: key level differs from memory");
    file->setInt("level", 5);
    file->setInt("extra", 1);
    file->flush();
    EXPECT_EQ(CheckSaveFile(path, *file), "file: the file holds keys memory has not");
    memory.setInt("extra", 1);
    EXPECT_EQ(CheckSaveFile(path, *file), "");
    // The file agrees, but a record was changed without being saved.
    itemi_info[3].row = 7;
    EXPECT_EQ(CheckSaveFile(path, *file).rfind("records: inventory 3", 0), 0u);
    // Drops the changed inventory record, so that it does not reach a later test.
    ItemManager::releaseinstance();
    DataManager::releaseinstance();
}

TEST_F(SoakCommand, BadWordsAreRefusedBeforeAnyBattle) {
    struct Case {
        std::vector<std::string> words;
        const char* says;
    };
    // The numbers tried lie just below the lowest one allowed or are no numbers at all; the last
    // two cases are an unknown option and a stray word. Each message has to name what was wrong.
    const Case cases[] = {
        {{"--battles", "0"}, "--battles takes 1-10000000"},
        {{"--battles", "ten"}, "--battles takes 1-10000000"},
        {{"--check-every", "0"}, "--check-every takes 1-10000000"},
        {{"--seed", "-1"}, "--seed takes a number 0-2^40"},
        {{"--fast"}, "--fast"},
        {{"300"}, "unexpected word 300"},
    };
    for (const Case& c : cases) {
        const SoakRun run = Run("refused.db", c.words);
        EXPECT_EQ(run.code, kExitBadInput) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

}  // namespace
