/*
 * Runs whole battles tick by tick and checks the rules that span a fight: when meteors fall and
 * whom they hit, how victory and defeat come about, what is paid, and how the speed, pause and
 * heal controls respond. The tests change `setup` first, call Start, then place actors or lower
 * their hit points directly so that one blow or one meteor decides the matter. Results are read
 * from the scene, the shared party and monster managers, and the combat log. Tests that loop over
 * cases call TearDown and SetUp themselves to get a new game for each one.
 */
#include <string>

#include "battle/damage_rules.h"
#include "battle_fixture.h"
#include "content/messages.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace battletest {
namespace {

// The x of the latest meteor in the combat log.
float LastMeteorX() {
    // The prefix "meteor x=" is 9 characters long, so the number starts at index 9. With no meteor
    // logged the result is -1, which the caller can tell from a real position.
    const auto lines = BattleTest::Lines("meteor x=");
    return lines.empty() ? -1 : std::stof(lines.back().substr(9));
}

void Hold(ActorState& a, float x) {
    a.stun_timer = 100000;  // a stunned actor stands where it is put
    a.motion_state = a.shown_motion = kMotionMove;
    a.place.position.x = x;
}

// The gaps between the expected falls are 144, 115, 92, 73, 60 and 60 ticks: each is about four
// fifths of the one before until they settle at 60.
TEST_F(BattleTest, MeteorsFallAt1800ThenEverShorterWaits) {
    Start();
    for (int k = 0; k < 3; ++k) Sturdy(slot(k));
    Sturdy(fighter(0).stats);
    std::vector<int> falls;
    bool falling = false;
    // A fall is recorded only on the tick where the flag turns from false to true, so a meteor
    // that stays in the air for many ticks counts once. The limit of 4000 is well above 2344
    // because the frames spent on the meteors pass without advancing the battle count.
    ASSERT_TRUE(TickUntil(
        [&] {
            const bool now = scene().meteor_falling();
            if (now && !falling) falls.push_back(scene().battle_ticks());
            if (now) {
                EXPECT_EQ(scene().battle_ticks(), falls.back());  // the count stands still
            }
            falling = now;
            return falls.size() == 7;
        },
        4000));
    EXPECT_EQ(falls, (std::vector<int>{1800, 1944, 2059, 2151, 2224, 2284, 2344}));
    EXPECT_EQ(Lines("meteor x=").size(), 7u);
}

TEST_F(BattleTest, AMeteorHitsBothMonstersNearItButNotADashingKnight) {
    Start();
    scene().CreateMeteor();
    const float x = LastMeteorX();
    ASSERT_GT(x, 0);
    // Everyone is placed relative to the logged x after the meteor is created. Monsters at 0 and
    // 10 must be hit and the one at 41 must be missed; the knight is at 39 with his skill running.
    Hold(fighter(0), x - 39);
    fighter(0).skill_mode = 1;
    Hold(slot(0), x);
    Hold(slot(1), x + 10);
    Hold(slot(2), x + 41);
    // With 500 hit points the meteor's 100 damage leaves the 400 expected in the log line.
    for (int k = 0; k < 3; ++k) Sturdy(slot(k), 500);
    const float knightHp = fighter(0).stats.hp;
    ASSERT_TRUE(TickUntil([] { return !Lines("hit monster0 by=meteor").empty(); }, 200));
    EXPECT_EQ(Lines("hit monster0 by=meteor").back(),
              "hit monster0 by=meteor kind=3 crit=0 skill=0 damage=100 hp=400");
    // The wait stops after the first tick that logs monster 0's hit, so monster 1 must have been
    // hit by that same tick.
    EXPECT_EQ(Lines("hit monster1 by=meteor").size(), 1u);
    EXPECT_EQ(Lines("hit monster2 by=meteor").size(), 0u);
    EXPECT_EQ(Lines("hit knight by=meteor").size(), 0u);
    EXPECT_EQ(fighter(0).stats.hp, knightHp);
    // Hold had put the monster in the move state, so the hurt state can only have been set since
    // then.
    EXPECT_EQ(slot(0).motion_state, kMotionHurt);
}

struct MeteorEnd {
    const char* what;
    bool onKnight;
    const char* outcome;
};

class MeteorEnds : public BattleTest, public ::testing::WithParamInterface<MeteorEnd> {};

TEST_P(MeteorEnds, AMeteorThatKillsTheLastOneEndsTheBattle) {
    Start();
    scene().CreateMeteor();
    const float x = LastMeteorX();
    const bool onKnight = GetParam().onKnight;
    // The one meant to die stands right under the meteor. When that is the knight, the monster is
    // moved 200 away; otherwise the knight is 39 to the side with plenty of hit points.
    Hold(fighter(0), onKnight ? x : x - 39);
    Hold(slot(0), onKnight ? x + 200 : x);
    for (int k = 1; k < 3; ++k) {
        // Zero hit points and the dying state together make these two count as beaten, which
        // leaves slot 0 as the last monster.
        slot(k).hp = 0;  // already beaten
        slot(k).motion_state = kMotionDying;
    }
    if (onKnight) {
        fighter(0).stats.hp = 80;
        Sturdy(slot(0));
    } else {
        slot(0).hp = 60;
        Sturdy(fighter(0).stats);
    }
    ASSERT_TRUE(TickUntil([] { return scene().outcome().ended; }, 200));
    EXPECT_EQ(scene().outcome().outcome, GetParam().outcome);
    // Exactly one end line shows that the result was not reported twice.
    EXPECT_EQ(Lines("end ").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BattleLoop, MeteorEnds,
                         ::testing::Values(MeteorEnd{"last monster", false, "victory"},
                                           MeteorEnd{"last fighter", true, "defeat"}),
                         [](const auto& p) { return p.param.onKnight ? "OnKnight" : "OnMonster"; });

// The meteor's pictures on the battle layer: the falling stone, two flashes and the blast.
size_t MeteorPictures() {
    size_t n = 0;
    for (const auto& child : BattleTest::scene().children()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        // Layer children that are not sprites, or have no texture, are passed over; the rest are
        // counted by the start of their texture's name.
        if (sprite != nullptr && sprite->texture() &&
            sprite->texture()->name().rfind("meteo", 0) == 0)
            ++n;
    }
    return n;
}

struct MeteorBlast {
    const char* what;
    bool paused;   // the pause holds the fight during the blast
    bool watched;  // the battle makes its pictures
};

class MeteorBlasts : public BattleTest, public ::testing::WithParamInterface<MeteorBlast> {};

// The blast's second runs on every frame, also while the pause holds the fight, and its
// pictures go on the frame its life ends; a battle nobody watches has the same meteor
// without a picture.
TEST_P(MeteorBlasts, TheBlastEndsSixtyFramesAfterTheLandingAndTakesItsPicturesAlong) {
    const bool paused = GetParam().paused;
    // Used as a factor on the expected counts: a watched battle shows 1 picture in the fall and 4
    // in the blast, an unwatched one 0 and 0.
    const size_t shown = GetParam().watched ? 1 : 0;
    // Has to be set before Start, which builds the simulation from `setup`.
    setup.passing_pictures = GetParam().watched;
    Start();
    for (int k = 0; k < 3; ++k) Sturdy(slot(k));
    Sturdy(fighter(0).stats);
    scene().CreateMeteor();
    EXPECT_EQ(MeteorPictures(), shown);
    ASSERT_TRUE(TickUntil([] { return scene().meteor().blasting(); }, 200));
    EXPECT_EQ(MeteorPictures(), 4 * shown);
    const int count = scene().battle_ticks();
    int frames = 0;
    if (paused) {
        Back();
        // Back runs one tick of its own, and that frame is part of the blast's 60. In the paused
        // case the loop below therefore adds 59.
        ++frames;
        ASSERT_EQ(scene().battle_state(), BattleScene::kPaused);
    }
    // The bound of 200 ends the loop if the blast never finishes, so the test fails on the frame
    // count instead of hanging.
    while (scene().meteor_falling() && frames < 200) {
        EXPECT_EQ(MeteorPictures(), 4 * shown) << "frame " << frames;
        EXPECT_EQ(scene().battle_ticks(), count) << "the count stands still";
        Ticks(1);
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(MeteorPictures(), 0u);
    // The blast ends before the fight's tick of its last frame, which counts again.
    EXPECT_EQ(scene().battle_ticks(), paused ? count : count + 1);
}

INSTANTIATE_TEST_SUITE_P(BattleLoop, MeteorBlasts,
                         ::testing::Values(MeteorBlast{"Running", false, true},
                                           MeteorBlast{"Paused", true, true},
                                           MeteorBlast{"Unwatched", false, false}),
                         [](const auto& p) { return std::string(p.param.what); });

// Two sums are kept apart here. Killing monster 0 adds its experience to the tally, and the
// mercenary's death sets the tally back to 0, so the final exp holds monsters 1 and 2 only. The
// reward still counts all three monsters, multiplied by the reward factor.
TEST_F(BattleTest, TheExpTallyIsLostWhenTheMercenaryFalls) {
    MercenaryRecord m;
    m.level = 5;
    m.helmet_row = 3;
    m.contracted = 1;
    setup.party.mercenary = m;
    Start();
    ASSERT_TRUE(party().Present(1));
    for (int k = 0; k < 3; ++k) slot(k).crit_ready = 0;
    slot(0).hp = 1;
    scene().MonsterDamage(kHitClash, 0, 0);
    EXPECT_FLOAT_EQ(scene().exp_tally(), static_cast<float>(slot(0).reward_exp));
    fighter(1).stats.hp = 1;
    scene().CharacterDamage(kHitClash, 1, 1);
    EXPECT_EQ(fighter(1).motion_state, kMotionDying);
    EXPECT_FLOAT_EQ(scene().exp_tally(), 0);
    for (int k = 1; k < 3; ++k) {
        slot(k).hp = 1;
        scene().MonsterDamage(kHitRanged, k, 0);
    }
    ASSERT_TRUE(scene().outcome().ended);
    EXPECT_EQ(scene().outcome().outcome, "victory");
    EXPECT_EQ(scene().outcome().exp, slot(1).reward_exp + slot(2).reward_exp);
    EXPECT_EQ(soldata_info.contracted, 1);  // a won battle keeps him under contract
    EXPECT_EQ(scene().outcome().reward,
              static_cast<int>((slot(0).reward_exp + slot(1).reward_exp + slot(2).reward_exp) *
                               monsters().reward_factor));
}

TEST_F(BattleTest, WithOneSlotFilledItsDeathIsTheVictory) {
    setup.before_scene = [] {
        // Group 0 marks a slot as empty. The hook does this before the scene is built, so the two
        // monsters never join the fight.
        MonsterManager::get_instance()->monsters[1].group = 0;
        MonsterManager::get_instance()->monsters[2].group = 0;
    };
    Start();
    EXPECT_TRUE(monsters().Present(0));
    EXPECT_FALSE(monsters().Present(1));
    // Two lines: the knight and the single monster.
    EXPECT_EQ(Lines("fighter ").size(), 2u);
    slot(0).hp = 1;
    slot(0).crit_ready = 0;
    scene().MonsterDamage(kHitClash, 0, 0);
    ASSERT_TRUE(scene().outcome().ended);
    EXPECT_EQ(scene().outcome().outcome, "victory");
    EXPECT_EQ(Lines("end ").back(),
              "end outcome=victory gold=" + std::to_string(slot(0).reward_gold) +
                  " exp=" + std::to_string(slot(0).reward_exp) +
                  " reward=" + std::to_string(slot(0).reward_exp) +
                  " ticks=" + std::to_string(scene().battle_ticks()));
}

struct SpeedCase {
    int level;
    int button;  // 1, 2 or 3
    float speed;
    int message;  // 0: none
};

TEST_F(BattleTest, FasterSpeedsWaitForTheKnightsLevel) {
    // The levels lie on both sides of each limit: 9 and 10 for double speed, 29 and 30 for triple.
    // A refused press keeps speed 1 and shows message 29 or 30.
    const SpeedCase cases[] = {{1, 2, 1, 29},  {9, 2, 1, 29}, {10, 2, 2, 0}, {10, 3, 1, 30},
                               {29, 3, 1, 30}, {30, 3, 3, 0}, {30, 1, 1, 0}};
    // Button centres measured from the right edge at 568, which gives 293, 403 and 513 for speeds
    // 1, 2 and 3.
    const float buttonX[3] = {568 - 275, 568 - 165, 568 - 55};
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " x" + std::to_string(c.button));
        setup.party.level = c.level;
        Start();
        Tap({buttonX[c.button - 1], 30});
        EXPECT_FLOAT_EQ(d_BtGameSpeed, c.speed);
        engine::Label* message = scene().message_label();
        ASSERT_NE(message, nullptr);
        if (c.message != 0) {
            EXPECT_EQ(message->opacity(), 255);
            EXPECT_EQ(message->text(), MessageText(c.message, 1));
        } else {
            EXPECT_EQ(message->opacity(), 0);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(BattleTest, TheBackKeyPausesResumesAndLeavesOnlyAfterTheResult) {
    Start();
    Back();
    EXPECT_EQ(scene().battle_state(), BattleScene::kPaused);
    EXPECT_FALSE(scene().ticking());
    EXPECT_TRUE(hud().pause_resume);
    Back();
    EXPECT_EQ(scene().battle_state(), BattleScene::kRunning);
    EXPECT_TRUE(scene().ticking());
    EXPECT_FALSE(hud().pause_resume);

    for (int k = 0; k < 3; ++k) {
        slot(k).hp = 1;
        slot(k).crit_ready = 0;
        scene().MonsterDamage(kHitRanged, k, 0);
    }
    ASSERT_EQ(scene().battle_state(), BattleScene::kEnded);
    Ticks(60);
    Back();  // the result is still fading in: nothing happens
    // This has to be an ASSERT, because the scene() calls below need a battle that is still
    // running.
    ASSERT_NE(BattleScene::running(), nullptr);
    EXPECT_FALSE(scene().leave_allowed());
    ASSERT_TRUE(TickUntil([] { return scene().leave_allowed(); }, 400));
    EXPECT_TRUE(hud().result_ok);
    Back();
    EXPECT_EQ(BattleScene::running(), nullptr);
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, "HomeScene"));
    EXPECT_TRUE(
        engine::EventLog::instance().contains(engine::EventKind::Log, "BattleScene::Deinit"));
    // b_BattletoHome is not checked here: the new hub consumes it while it is being built.
}

TEST_F(BattleTest, TheHealButtonHealsOnceFor30ActionPoints) {
    setup.before_scene = [] { DataManager::get_instance()->APpresentSave(45); };
    Start();
    // Sets the maximum to 484; the next line lowers only the current value, so a full heal is
    // worth 484 - 100 = 384, the amount expected in the log.
    Sturdy(fighter(0).stats, 484);
    fighter(0).stats.hp = 100;
    // Read after Start, so the check is on the 30 points spent and does not assume that exactly 45
    // are there.
    const int ap = DataManager::get_instance()->APpresentLoad();
    ASSERT_GE(ap, 30);
    Tap({55, 30});
    EXPECT_FLOAT_EQ(fighter(0).stats.hp, 484);
    EXPECT_EQ(DataManager::get_instance()->APpresentLoad(), ap - 30);
    // An opacity of 254 is how a used heal button can be told from a fresh one.
    EXPECT_EQ(hud().heal_button->opacity(), 254);
    EXPECT_EQ(Lines("heal knight").back(), "heal knight amount=384 hp=484");
    // Lowered again so that a second heal would show.
    fighter(0).stats.hp = 100;
    Tap({55, 30});
    EXPECT_FLOAT_EQ(fighter(0).stats.hp, 100);  // spent
    EXPECT_EQ(Sounds("button2.wav"), 1u);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

TEST_F(BattleTest, ALostBattleEndsTheMercenarysContractAndPaysHalfTheDamageDone) {
    MercenaryRecord m;
    m.level = 5;
    m.helmet_row = 3;
    m.contracted = 1;
    setup.party.mercenary = m;
    Start();
    for (int k = 0; k < 3; ++k) slot(k).crit_ready = 0;
    // Half of one monster's hit points is the only damage dealt, so the experience is its reward
    // times 0.5 for the damage and times 0.5 for the defeat. A reward of 10 would give 2.5, cut to
    // 2.
    slot(0).hp = slot(0).hp_max / 2;  // half beaten
    // The mercenary falls first and the knight second; the battle must be over once both are down.
    for (int b : {1, 0}) {
        fighter(b).stats.hp = 1;
        scene().CharacterDamage(kHitClash, 0, b);
    }
    ASSERT_TRUE(scene().outcome().ended);
    EXPECT_EQ(scene().outcome().outcome, "defeat");
    EXPECT_EQ(soldata_info.contracted, 0);
    // Loading again overwrites the record in memory, so the second check reads what was stored and
    // not what the battle left behind.
    DataManager::get_instance()->SoldierLoad();
    EXPECT_EQ(soldata_info.contracted, 0);  // saved so
    EXPECT_EQ(scene().outcome().exp, static_cast<int>(slot(0).reward_exp * 0.5f * 0.5f));
}

}  // namespace
}  // namespace battletest
