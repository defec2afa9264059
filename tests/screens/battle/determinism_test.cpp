#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>

#include "app/commands.h"
#include "app/options.h"
#include "battle_fixture.h"
#include "economy/saved_game_start.h"

namespace battletest {
namespace {

// FNV-1a over the fight's state: every actor's place, hit points, motion and timers, and
// every projectile's place, so any change of behaviour changes the hash.
class StateHash {
public:
    void Add(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(T v) {
        Add(&v, sizeof v);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;
};

void AddActor(StateHash& h, const ActorState& a, const FightingValues& v, engine::Node* body) {
    h.Add(v.hp);
    h.Add(a.motion_state);
    h.Add(a.knockback_speed);
    h.Add(a.stun_timer);
    h.Add(a.freeze_timer);
    h.Add(a.curse_timer);
    h.Add(a.guard_break_timer);
    h.Add(a.haste_timer);
    h.Add(a.walk_gauge);
    h.Add(a.attack_countdown);
    h.Add(a.crit_ready);
    if (body != nullptr) {
        h.Add(body->positionX());
        h.Add(body->positionY());
    }
}

uint64_t FightHash() {
    StateHash h;
    for (int b = 0; b < kPartyFighters; ++b)
        if (BattleTest::party().Present(b))
            AddActor(h, BattleTest::fighter(b), BattleTest::fighter(b).stats,
                     BattleTest::fighter(b).body());
    for (int k = 0; k < 3; ++k)
        if (BattleTest::monsters().Present(k))
            AddActor(h, BattleTest::slot(k), BattleTest::slot(k), BattleTest::monsters().Body(k));
    for (const auto* list : {&BattleTest::party().projectiles, &BattleTest::monsters().projectiles})
        for (const auto& p : *list) {
            h.Add(p->x());
            h.Add(p->y());
            h.Add(p->opacity());
        }
    h.Add(BattleTest::scene().battle_ticks());
    h.Add(BattleTest::scene().exp_tally());
    return h.value();
}

MercenaryRecord Archer() {
    MercenaryRecord m;
    m.level = 12;
    m.weapon_row = 22;  // a long bow
    m.armour_row = 4;
    m.helmet_row = 10;
    m.contracted = 1;
    return m;
}

TEST_F(BattleTest, ASeededBattleRepeatsExactly) {
    // Chapter stage 10 against a level-12 knight and an archer: a long fight with shots,
    // statuses, heals and the first meteors, still running after 2200 ticks.
    uint64_t hashes[2];
    for (uint64_t& hash : hashes) {
        setup.request.mode = BattleMode::Chapter;
        setup.request.stage = 10;
        setup.party.mercenary = Archer();
        setup.party.level = 12;
        Start(40);
        Ticks(2200);
        EXPECT_FALSE(scene().outcome().ended);
        EXPECT_FALSE(Lines("meteor").empty());
        hash = FightHash();
        TearDown();
        SetUp();
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    // Pinned: an intended change of the fight's rules changes this value; so does any other.
    EXPECT_EQ(hashes[0], 14499649653370204113ull);
}

TEST_F(BattleTest, TheSimulatorRepeatsARunAndSplitsItOverProcesses) {
    auto run = [](std::vector<std::string> args) {
        std::ostringstream out, err;
        GlobalOptions options;
        options.clockEpoch = kMidJulyNoon;
        CommandContext ctx{std::move(args), out, err, &options};
        EXPECT_EQ(runSimCommand(ctx), 0) << err.str();
        return out.str();
    };
    const std::vector<std::string> args = {"--barcode", "8801234567890", "--runs",  "6", "--seed",
                                           "5",         "--each",        "--level", "3"};
    const std::string once = run(args);
    EXPECT_EQ(run(args), once);
    std::vector<std::string> forked = args;
    forked.insert(forked.end(), {"--jobs", "3"});
    EXPECT_EQ(run(forked), once);
    EXPECT_NE(once.find("\"runs\":6"), std::string::npos);
    EXPECT_NE(once.find("\"seed\":10"), std::string::npos);  // battles 5 ... 10
}

TEST_F(BattleTest, TheSimulatorRefusesBadOptionsWithOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--barcode", "1", "--dungeon"},
        {"--barcode", "x"},
        {"--chapter", "80"},
        {"--dungeon", "--speed", "4"},
        {"--dungeon", "--runs", "0"},
        {"--dungeon", "--jobs", "0"},
        {"--dungeon", "--weapon", "40"},
        {"--dungeon", "--mercenary", "5:1:2"},
        {"--tier", "1", "--dungeon"},
        {"--dungeon", "--bogus"},
    };
    for (const auto& args : bad) {
        std::ostringstream out, err;
        CommandContext ctx{args, out, err, nullptr};
        EXPECT_EQ(runSimCommand(ctx), kExitBadInput);
        const std::string e = err.str();
        EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << e;
        EXPECT_TRUE(out.str().empty());
    }
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

struct RunOfBattles {
    std::vector<std::string> logs;
    std::vector<std::map<std::string, storage::SettingsStore::Value>> saves;
    std::vector<int> boxed_kinds;
};

// The save is loaded into the game's records once a run: every later battle must start
// exactly where a battle run alone would, down to what the load itself changed.
TEST_F(BattleTest, EveryBattleOfARunStartsFromTheSavedGameAsLoadedAlone) {
    // A saved game the load changes: a boxed item more than a day old is thrown away and
    // the fresh one behind it moves up.
    storage::setCurrent(storage::SettingsStore::inMemory());
    engine::WallClock::instance().setFixed(kMidJulyNoon);
    LoadSavedGameAtStart();
    items_info[0] = itemi_info[1];
    items_info[0].stamp = kMidJulyNoon - 90'000;
    items_info[1] = itemi_info[2];
    items_info[1].stamp = kMidJulyNoon - 100;
    const int freshKind = items_info[1].kind;
    ASSERT_NE(freshKind, 0);
    DataManager::get_instance()->WSSave(0);
    DataManager::get_instance()->WSSave(1);
    setup.saved_game = storage::current().snapshot();
    setup.party.level = 6;
    auto play = [this](long first, int battles) {
        RunOfBattles run;
        BattleSimulation sim(setup);
        for (long seed = first; seed < first + battles; ++seed) {
            const SimulatedBattle b = sim.Run(seed);
            std::string log = b.outcome + " " + std::to_string(b.gold) + "\n";
            for (const std::string& line : Lines()) log += line + "\n";
            run.logs.push_back(log);
            run.saves.push_back(storage::current().snapshot());
            run.boxed_kinds.push_back(items_info[0].kind);
        }
        return run;
    };
    const RunOfBattles together = play(11, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RunOfBattles alone = play(11 + i, 1);
        EXPECT_EQ(together.logs[size_t(i)], alone.logs[0]);
        EXPECT_EQ(together.saves[size_t(i)], alone.saves[0]);
        EXPECT_EQ(together.boxed_kinds[size_t(i)], freshKind);
        EXPECT_NE(together.logs[size_t(i)].find("end outcome="), std::string::npos);
    }
    EXPECT_NE(together.logs[0], together.logs[1]);  // the seeds do differ
}

}  // namespace
}  // namespace battletest
