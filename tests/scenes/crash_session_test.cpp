// Crash consistency of whole sessions: the game binary plays a scripted session of battles
// and shopping and is killed with SIGKILL at random ticks; the save it leaves, opened again,
// must equal the saved game after some completed tick. An unkilled run of the same session
// logs the saved game's digest after every change (GW_SAVE_DIGESTS=1); a killed run logs the
// same lines as far as it gets, so its save must be one of the states logged up to its kill
// (or the one it was handing over when it died) and no older than its last synced line.
//
// GW_CRASH_KILLS=N sets the number of kills (20 by default), GW_CRASH_JOBS=J how many
// sessions play at once, GW_CRASH_SEED=S repeats a run's choice of kill ticks, GW_CRASH_KEEP=1
// keeps the runs' folders (the saves, logs and script) for a look.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/progress_meter.h"
#include "economy/item_manager.h"
#include "economy/item_tables.h"
#include "economy/saved_game_start.h"
#include "killed_session.h"
#include "platform/engine/clock.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "platform/store/store_digest.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "support/dump_digest.h"
#include "support/picture_folder.h"

namespace {

namespace fs = std::filesystem;
using crashtest::GameProcess;
using crashtest::LogFollower;
using crashtest::RunLog;
using crashtest::StoreLine;

constexpr int64_t kClock = 1'700'000'000;
constexpr int kDefaultKills = 20;
// Kills stay this many ticks before the end of the session, so every run is still playing.
constexpr int64_t kEndMargin = 60;
constexpr int kMostReplays = 3;
constexpr int kNoState = INT_MIN;  // a killed save that is none of the states

// The session, on a save that has won ten battles, read every hint, spent ten action points
// and holds 13 items in the bag and one in the keeping box (see makeSeed). Battles end well
// inside their waits.
constexpr const char* kSession = R"(# the title, then the hub
wait 240
tap 284 160
wait 120
# a battle: the scan building, a barcode, BATTLE in the popup, speed x3, the result's OK
tap 500 200
wait 2
host scan 8801234567890
wait 150
tap 447 67
wait 120
tap 513 30
wait 700
tap 284 50
wait 150
# the shop: take the kept item, gold for ten potions, the bronze box for gold (into the
# bag, now full), the gold box for potions (into the keeping box), back to the hub
tap 64 162
wait 80
tap 371 168
wait 20
tap 343 263
wait 5
tap 479 191
wait 20
tap 523 263
wait 5
tap 479 191
wait 40
tap 440 261
wait 10
tap 479 83
wait 40
tap 440 261
wait 10
tap 46 20
wait 80
# away for ten minutes
background
clock +600
foreground
wait 30
# two more battles
tap 500 200
wait 2
host scan 4006381333931
wait 150
tap 447 67
wait 120
tap 513 30
wait 700
tap 284 50
wait 150
tap 500 200
wait 2
host scan 9780201633610
wait 150
tap 447 67
wait 120
tap 513 30
wait 700
tap 284 50
wait 150
# the shop again: sell the kept item (a rank that asks twice), back to the hub
tap 64 162
wait 80
tap 488 170
wait 60
tap 382 115
wait 60
tap 382 115
wait 20
tap 46 20
wait 120
)";

// A new game from its very first start: the title, then the hub, where it waits long enough
// that even an optimised build is still playing when the last kill comes.
constexpr const char* kNewGame = R"(wait 240
tap 284 160
wait 6000
)";

int envNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// Where a kill lands: once the log has reached `tick`, `delayUs` later.
struct KillPlan {
    int64_t tick = 0;
    int delayUs = 0;
};

// What a killed run left behind.
struct Killed {
    KillPlan plan;
    int status = 0;
    RunLog log;
    std::string dumpDigest;
    int dumpCode = -1;
    std::string reopened;  // the digest of the save taken over, or why it could not be
};

class CrashSession : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(crashtest::gameBinary())) << "build the glyphwarden target first";
        folder_ = testsupport::makeTestFolder("gw-crash-session");
        kills_ = std::max(1, envNumber("GW_CRASH_KILLS", kDefaultKills));
        const char* seed = std::getenv("GW_CRASH_SEED");
        seed_ = seed != nullptr && *seed != '\0'
                    ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10))
                    : std::random_device{}();
        // More runs at once than half the cores and the watching falls behind the runs.
        parallel_ = std::max(
            1, envNumber("GW_CRASH_JOBS",
                         int(std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u))));
    }
    void TearDown() override {
        if (envNumber("GW_CRASH_KEEP", 0) == 0) fs::remove_all(folder_);
    }

    // The save the session starts from, made in this process through the game's own rules.
    void makeSeed(const fs::path& save) {
        storage::setCurrent(storage::SettingsStore::open(save.string()));
        engine::WallClock::instance().setFixed(kClock);
        ResetGameState();
        storage::SettingsStore& store = storage::current();
        store.beginTick();
        LoadSavedGameAtStart();  // a new game's five items
        ItemManager* items = ItemManager::get_instance();
        for (int i = 0; i < 11; ++i) items->ItemGet(kItemArmour, 1, 0);  // the last one is kept
        items->Item_Sell(14);
        items->Item_Sell(13);
        DataManager* data = DataManager::get_instance();
        data->GSave(2000);
        data->CSave(30);
        // Points short of the cap, so coming back from ten minutes away catches them up.
        data->APtotalSave(100);
        data->APpresentSave(90);
        data->DeTSave(kClock);
        data->TutoWinSave(10);  // the shop is open
        for (int hint = 0; hint <= 24; ++hint) data->TutoSave(hint, 1);
        chardata_info.level = 30;  // fast battles at speed x3
        chardata_info.exp = 0;
        data->CISave();
        // No fairy crosses the hub into the taps.
        data->FairyTimeCheckSave(0, 100000);
        data->FairyTimeCheckSave(1, 100000);
        store.endTick();
        ASSERT_EQ(storage::closeCurrent(), "");
        ItemManager::releaseinstance();
        DataManager::releaseinstance();
        ResetGameState();
        engine::WallClock::instance().useSystemTime();
    }

    std::vector<std::string> sessionArgs(const fs::path& save, const fs::path& log) const {
        return {"--save",     save.string(), "--clock",       std::to_string(kClock),
                "--lang",     "en",          "--log",         log.string(),
                "--headless", "--script",    script_.string()};
    }

    // The unkilled run: every state the session's saved game passes through, first the one
    // it starts from.
    void playReference(const std::string& script, const fs::path* seed) {
        script_ = folder_ / "script.txt";
        std::ofstream(script_) << script;
        seed_file_ = seed != nullptr ? *seed : fs::path();
        const fs::path save = startingCopy(folder_ / "reference");
        const fs::path log = folder_ / "reference" / "log.txt";
        // Watched like a killed run, to time its start: from the log's first line to the
        // first store line, which start-up writes once it is done.
        GameProcess run(sessionArgs(save, log), folder_ / "reference" / "out.txt", true);
        LogFollower follower(log);
        std::chrono::steady_clock::time_point firstLine{}, started{};
        int status = 0;
        while (!run.ended(status, false)) {
            const bool anyLine = follower.poll() >= 0;
            const auto now = std::chrono::steady_clock::now();
            if (anyLine && firstLine == std::chrono::steady_clock::time_point{}) firstLine = now;
            if (follower.sawStoreLine() && started == std::chrono::steady_clock::time_point{})
                started = now;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << crashtest::readWhole(folder_ / "reference" / "out.txt");
        startUp_ = std::chrono::duration_cast<std::chrono::microseconds>(started - firstLine);
        reference_ = crashtest::readRunLog(log);
        ASSERT_FALSE(reference_.store.empty()) << "no store lines: GW_SAVE_DIGESTS is not read";
        ASSERT_TRUE(reference_.store.front().synced && reference_.store.back().synced);
        states_ = {seedDigest_};
        for (const StoreLine& line : reference_.store) states_.push_back(line.digest);
        // The file the run closed holds the state its last line names.
        EXPECT_EQ(dumpDigest(save), reference_.store.back().digest);
    }

    // A fresh copy of the starting save in a folder of its own; the save's path.
    fs::path startingCopy(const fs::path& where) {
        fs::create_directories(where);
        const fs::path save = where / "save.db";
        if (!seed_file_.empty()) fs::copy_file(seed_file_, save);
        return save;
    }

    std::string dumpDigest(const fs::path& save) {
        const fs::path out = save.string() + ".dump";
        if (crashtest::runToEnd({"--save", save.string(), "save", "dump"}, out) != 0) return {};
        return testsupport::digestOfDump(crashtest::readWhole(out));
    }

    // Ticks at which the saved game changes, each a moment of a commit.
    std::vector<int64_t> changeTicks() const {
        std::vector<int64_t> ticks;
        for (size_t i = 1; i < reference_.store.size(); ++i)
            if (reference_.store[i].digest != reference_.store[i - 1].digest &&
                reference_.store[i].tick > 0)
                ticks.push_back(reference_.store[i].tick);
        return ticks;
    }

    // Half the kills at any tick of the session, half around a commit, where a kill can
    // catch the writer in the middle of one.
    std::vector<KillPlan> sessionKills(std::mt19937& random) const {
        const int64_t last = reference_.lastTick - kEndMargin;
        const std::vector<int64_t> commits = changeTicks();
        std::uniform_int_distribution<int64_t> anyTick(1, last);
        std::uniform_int_distribution<size_t> anyCommit(0, commits.size() - 1);
        std::uniform_int_distribution<int> delay(0, 600);
        std::vector<KillPlan> plans;
        for (int i = 0; i < kills_; ++i) {
            if (i % 2 == 0 || commits.empty()) {
                plans.push_back({anyTick(random), 0});
            } else {
                const int64_t tick = std::max<int64_t>(1, commits[anyCommit(random)] - 1);
                plans.push_back({std::min(tick, last), delay(random)});
            }
        }
        return plans;
    }

    // Plays the session once per plan, `parallel_` at a time, killing each as planned, then
    // opens every save left behind: `save dump`, then a store that takes the save over.
    std::vector<Killed> killAll(const std::vector<KillPlan>& plans) {
        struct Running {
            size_t index;
            std::unique_ptr<GameProcess> process;
            std::unique_ptr<LogFollower> follower;
            std::chrono::steady_clock::time_point reached{};
            bool reachedTick = false, killSent = false;
        };
        std::vector<Killed> killed(plans.size());
        std::vector<Running> running;
        // A run the watching fell behind of (a loaded machine) ends by itself before its
        // kill; it was no crash, so it plays again, a few times at most.
        std::vector<size_t> waiting;
        for (size_t i = plans.size(); i-- > 0;) waiting.push_back(i);
        std::vector<int> replays(plans.size(), 0);
        // A long run (GW_CRASH_KILLS=1000) shows how far it is when run from a terminal.
        ProgressMeter progress = ProgressMeter::ForStandardError(
            "crash sessions", "runs", static_cast<long>(plans.size()), std::cerr);
        while (!waiting.empty() || !running.empty()) {
            progress.Update(static_cast<long>(plans.size() - waiting.size() - running.size()));
            while (int(running.size()) < parallel_ && !waiting.empty()) {
                const size_t index = waiting.back();
                waiting.pop_back();
                const fs::path where = runFolder(index);
                fs::remove_all(where);
                const fs::path save = startingCopy(where);
                Running run{index, nullptr, std::make_unique<LogFollower>(where / "log.txt")};
                run.process = std::make_unique<GameProcess>(sessionArgs(save, where / "log.txt"),
                                                            where / "out.txt", true);
                killed[index].plan = plans[index];
                running.push_back(std::move(run));
            }
            const auto now = std::chrono::steady_clock::now();
            for (auto it = running.begin(); it != running.end();) {
                const KillPlan& plan = plans[it->index];
                if (!it->killSent) {
                    if (!it->reachedTick && it->follower->poll() >= plan.tick) {
                        it->reachedTick = true;
                        it->reached = now;
                    }
                    if (it->reachedTick &&
                        now - it->reached >= std::chrono::microseconds(plan.delayUs)) {
                        it->process->kill();
                        it->killSent = true;
                    }
                }
                int& status = killed[it->index].status;
                if (it->process->ended(status, false)) {
                    if (!WIFSIGNALED(status) && replays[it->index] < kMostReplays) {
                        ++replays[it->index];
                        ++replayed_;
                        waiting.push_back(it->index);
                    }
                    it = running.erase(it);
                } else {
                    ++it;
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        progress.Update(static_cast<long>(plans.size()));
        progress.Finish();
        for (size_t i = 0; i < plans.size(); ++i)
            killed[i].log = crashtest::readRunLog(runFolder(i) / "log.txt");
        reopenAll(killed);
        return killed;
    }

    void reopenAll(std::vector<Killed>& killed) {
        for (size_t first = 0; first < killed.size(); first += size_t(parallel_)) {
            const size_t end = std::min(killed.size(), first + size_t(parallel_));
            std::vector<std::unique_ptr<GameProcess>> dumps;
            for (size_t i = first; i < end; ++i)
                dumps.push_back(std::make_unique<GameProcess>(
                    std::vector<std::string>{"--save", savePath(i), "save", "dump"},
                    runFolder(i) / "dump.json", false));
            for (size_t i = first; i < end; ++i) {
                int status = 0;
                dumps[i - first]->ended(status, true);
                killed[i].dumpCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                killed[i].dumpDigest =
                    testsupport::digestOfDump(crashtest::readWhole(runFolder(i) / "dump.json"));
            }
        }
        // The next game takes the save over: the dead process's lock is gone and the file
        // opens for writing with the same contents.
        for (Killed& k : killed) {
            storage::SettingsStore::Opened opened = storage::SettingsStore::openSave(
                savePath(size_t(&k - killed.data())), std::chrono::milliseconds(0));
            k.reopened = opened.refused ? opened.problem
                         : !opened.store->persistent()
                             ? "on the in-memory fallback: " + opened.problem
                             : storage::contentsDigest(opened.store->snapshot());
            opened.store->close();
        }
    }

    size_t differentStates() const {
        std::vector<std::string> sorted = states_;
        std::sort(sorted.begin(), sorted.end());
        return size_t(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
    }

    fs::path runFolder(size_t i) const { return folder_ / ("kill" + std::to_string(i)); }
    std::string savePath(size_t i) const { return (runFolder(i) / "save.db").string(); }

    // Checks one killed run; returns how far its save lies from its last logged line
    // (0 that line's state, 1 the one it was handing over, negative older lines' states).
    int checkKilled(const Killed& k) {
        SCOPED_TRACE("kill at tick " + std::to_string(k.plan.tick) + " +" +
                     std::to_string(k.plan.delayUs) + " us, log up to tick " +
                     std::to_string(k.log.lastTick));
        EXPECT_TRUE(WIFSIGNALED(k.status) && WTERMSIG(k.status) == SIGKILL)
            << "the run was not killed, status " << k.status;
        EXPECT_EQ(k.dumpCode, 0) << "the killed save does not open";
        EXPECT_EQ(k.reopened, k.dumpDigest) << "the next game cannot take the killed save over";
        // The killed run played the same session as far as it got.
        const std::vector<StoreLine>& logged = k.log.store;
        EXPECT_LE(logged.size(), reference_.store.size());
        for (size_t i = 0; i < logged.size() && i < reference_.store.size(); ++i)
            if (logged[i] != reference_.store[i]) {
                ADD_FAILURE() << "the killed run left the reference at its store line " << i
                              << " (tick " << logged[i].tick << ")";
                return 0;
            }
        // states_[i + 1] is the state of line i; states_[0] the save before the run.
        size_t oldest = 0;
        for (size_t i = 0; i < logged.size(); ++i)
            if (logged[i].synced) oldest = i + 1;
        const size_t newest = std::min(logged.size() + 1, states_.size() - 1);
        const size_t lastLogged = logged.size();
        if (lastLogged >= oldest && states_[lastLogged] == k.dumpDigest) return 0;
        for (size_t at = newest + 1; at-- > oldest;)
            if (states_[at] == k.dumpDigest) return int(at) - int(lastLogged);
        ADD_FAILURE() << "the killed save (" << k.dumpDigest << ") is none of the states " << oldest
                      << " to " << newest << " of the session";
        return kNoState;
    }

    // Checks every kill and says where they landed.
    void checkAll(const std::vector<Killed>& killed) {
        int older = 0, last = 0, handingOver = 0;
        int64_t latest = 0;  // ticks between the planned kill and the killed run's last line
        std::vector<std::string> distinct;
        for (const Killed& k : killed) {
            latest = std::max(latest, k.log.lastTick - k.plan.tick);
            const int where = checkKilled(k);
            if (where == 1) ++handingOver;
            if (where == 0) ++last;
            if (where < 0 && where != kNoState) ++older;
            if (std::find(distinct.begin(), distinct.end(), k.dumpDigest) == distinct.end())
                distinct.push_back(k.dumpDigest);
        }
        std::cout << killed.size() << " kills (seed " << seed_ << "): " << last
                  << " saves at the last logged state, " << handingOver
                  << " at the state being handed over, " << older << " at an older one; "
                  << distinct.size() << " different saves of " << differentStates()
                  << " different states logged; kills at most " << latest
                  << " ticks after their tick; " << replayed_
                  << " runs ended before their kill and were played again\n";
    }

    fs::path folder_, script_, seed_file_;
    int kills_ = kDefaultKills;
    unsigned seed_ = 0;
    int parallel_ = 2;
    int replayed_ = 0;  // runs that ended before their kill and were played again
    std::chrono::microseconds startUp_{0};  // the reference's start, as the watching saw it
    RunLog reference_;
    std::vector<std::string> states_;
    std::string seedDigest_;
};

TEST_F(CrashSession, EveryKilledSessionLeavesTheSavedGameOfACompletedTick) {
    SCOPED_TRACE("GW_CRASH_SEED=" + std::to_string(seed_));
    const fs::path seed = folder_ / "seed.db";
    makeSeed(seed);
    seedDigest_ = dumpDigest(seed);
    ASSERT_FALSE(seedDigest_.empty());
    playReference(kSession, &seed);
    const std::string& log = reference_.text;
    // The session did what it says: three won battles, the shop twice, both boxes.
    size_t victories = 0;
    for (size_t at = 0; (at = log.find("battle end outcome=victory", at)) != std::string::npos;
         ++at)
        ++victories;
    EXPECT_EQ(victories, 3u);
    EXPECT_NE(log.find("store synced"), log.rfind("store synced"));
    EXPECT_GE(changeTicks().size(), 12u) << "too few commits to kill around";

    std::mt19937 random(seed_);
    const std::vector<Killed> killed = killAll(sessionKills(random));
    checkAll(killed);
}

// The first start of a new game writes its starting records; a kill in the middle of it
// must leave no game at all or the whole new one.
TEST_F(CrashSession, AKilledFirstStartLeavesNoGameOrAWholeNewOne) {
    SCOPED_TRACE("GW_CRASH_SEED=" + std::to_string(seed_));
    seedDigest_ = storage::contentsDigest({});
    playReference(kNewGame, nullptr);
    ASSERT_NE(reference_.store.front().digest, seedDigest_) << "the start wrote nothing";

    std::mt19937 random(seed_);
    // Kills spread over the start as long as the reference's took, and as long again.
    std::uniform_int_distribution<int> delay(0, std::max(200, int(startUp_.count()) * 2));
    std::cout << "the reference's start took " << startUp_.count() << " us\n";
    std::vector<KillPlan> plans;
    for (int i = 0; i < std::max(1, kills_ / 2); ++i) plans.push_back({0, delay(random)});
    checkAll(killAll(plans));
}

}  // namespace
