#include "battle/character_motion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/body_motion.h"

// The party's motion on plain bodies, with a view that only writes down what it was asked to
// show.

namespace {

constexpr int kAlways = 100;  // a critical chance every draw passes
constexpr int kNever = 0;
constexpr int kSword = 1, kBow = 2, kStaff = 3;
constexpr int kPenetration = 2, kHealing = 5;

struct Recorder : CharacterMotionView {
    const PartyRoster* roster = nullptr;
    std::vector<std::string> calls;
    std::vector<PartyShot> shots;
    std::vector<std::pair<int, int>> heals;  // healer, target
    float knight_y_when_shots_moved = 0;

    void ShowMotion(int b) override {
        calls.push_back("motion " + std::to_string(b) + ":" +
                        std::to_string(roster->bodies[b]->motion_state));
    }
    void Slash(int b) override { calls.push_back("slash " + std::to_string(b)); }
    void MoveShots() override {
        calls.push_back("shots");
        knight_y_when_shots_moved = roster->bodies[kFighterKnight]->place.position.y;
    }
    void Dust(engine::Vec2, bool) override { calls.push_back("dust"); }
    void Launch(const PartyShot& shot) override {
        calls.push_back("launch " + std::to_string(shot.shooter));
        shots.push_back(shot);
    }
    void Heal(int healer, int target) override {
        calls.push_back("heal");
        heals.emplace_back(healer, target);
    }
};

struct CharacterMotionTest : ::testing::Test {
    FighterBody fighters[kPartyFighters];
    PartyRoster roster;
    BehavierManager rules;
    Recorder view;

    CharacterMotionTest() {
        view.roster = &roster;
        for (int b = 0; b < kPartyFighters; ++b) {
            roster.bodies[b] = &fighters[b];
            FighterBody& f = fighters[b];
            f.present = true;
            f.place.position = {100.0f + 40.0f * static_cast<float>(b), 50};
            f.motion_state = f.shown_motion = kMotionDying;  // still, unless a case moves him
            f.die_velocity_x = f.die_velocity_y = 0;
            f.stats.hp = f.stats.hp_max = 100;
            f.stats.weapon_class = kBow;
            f.stats.speed = 1;
        }
    }

    void Tick() {
        view.calls.clear();
        view.shots.clear();
        view.heals.clear();
        CharacterMotion(roster, rules, view).Tick();
    }
    std::vector<std::string> CallsBut(const std::string& skipped) const {
        std::vector<std::string> kept;
        for (const std::string& c : view.calls)
            if (c != skipped) kept.push_back(c);
        return kept;
    }
};

}  // namespace

// A new motion shows its pose once, before anything else of its tick; a heavy knockback that
// is not a stun and a clash flash the sword after the pose, and the wait before a shot lets
// the shot go after both.
TEST_F(CharacterMotionTest, ANewMotionShowsItsPoseOnceThenItsSlashOrShot) {
    struct Case {
        std::string name;
        int state;
        int stun;
        std::vector<std::string> calls;  // the party's shots moving left out
    };
    const std::string push = "motion 0:" + std::to_string(kMotionPushBack);
    const std::string clash = "motion 0:" + std::to_string(kMotionClash);
    const std::string hurt = "motion 0:" + std::to_string(kMotionHurt);
    const std::string wait = "motion 0:" + std::to_string(kMotionAttackWait);
    const std::vector<Case> cases = {
        {"push back slashes", kMotionPushBack, 0, {push, "slash 0"}},
        {"a stunned push back does not", kMotionPushBack, 3, {push}},
        {"a clash slashes even stunned", kMotionClash, 3, {clash, "slash 0"}},
        {"a light knockback only poses", kMotionHurt, 0, {hurt}},
        {"the wait shoots after the pose", kMotionAttackWait, 0, {wait, "launch 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FighterBody& k = fighters[kFighterKnight];
        k.motion_state = c.state;
        k.shown_motion = kMotionMove;
        k.stun_timer = c.stun;
        k.knockback_speed = 5;
        k.attack_countdown = 25;
        Tick();
        EXPECT_EQ(CallsBut("shots"), c.calls);
        EXPECT_EQ(k.shown_motion, c.state);
        Tick();  // the same motion again shows nothing new
        for (const std::string& call : view.calls)
            EXPECT_EQ(call.rfind("motion", 0), std::string::npos) << call;
    }
}

// Where a fighter's shot starts, how fast it flies and whether it pierces: the bow and the
// staff, a penetration critical, a healer's critical keeping the shot, the two skills (which
// are spent by their shot), and the mercenary's shot never taking the knight's property.
TEST_F(CharacterMotionTest, AShooterLetsGoTheShotsOfHisWeaponAndSkill) {
    struct Shot {
        float x, y, speed;
        bool piercing;
        float scale;
    };
    struct Case {
        std::string name;
        int fighter, weapon_class, crit_effect, critical, skill;
        std::vector<Shot> shots;
        int variant;
        uint8_t crit_ready;
    };
    const std::vector<Case> cases = {
        {"bow", 0, kBow, 0, kNever, 0, {{15, 28, 12, false, 1}}, 4, 0},
        {"staff", 0, kStaff, 0, kNever, 0, {{15, 28, 9, false, 1}}, 4, 0},
        {"penetration critical", 0, kBow, kPenetration, kAlways, 0, {{15, 28, 12, true, 1}}, 4, 1},
        {"penetration without critical",
         0,
         kBow,
         kPenetration,
         kNever,
         0,
         {{15, 28, 12, false, 1}},
         4,
         0},
        {"other critical does not pierce", 0, kBow, 1, kAlways, 0, {{15, 28, 12, false, 1}}, 4, 1},
        {"healer's critical keeps the shot", 0, kStaff, kHealing, kAlways, 2, {}, 4, 1},
        {"triple shot",
         0,
         kBow,
         0,
         kNever,
         2,
         {{20, 36, 10, false, 1}, {20, 28, 13, false, 1}, {20, 20, 7, false, 1}},
         4,
         0},
        {"great shot", 0, kStaff, 0, kNever, 3, {{15, 28, 11, true, 2}}, 4, 0},
        {"mercenary", 1, kBow, 0, kNever, 0, {{15, 28, 12, false, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FighterBody& f = fighters[c.fighter];
        f.stats.weapon_class = c.weapon_class;
        f.stats.crit_effect = c.crit_effect;
        f.stats.critical = c.critical;
        f.stats.weapon_property = 4;
        f.skill_mode = c.skill;
        f.crit_ready = 7;
        f.motion_state = kMotionAttackWait;
        f.shown_motion = kMotionMove;
        f.attack_countdown = 25;
        const engine::Vec2 at = f.place.position;
        Tick();
        EXPECT_EQ(f.crit_ready, c.crit_ready);
        ASSERT_EQ(view.shots.size(), c.shots.size());
        for (size_t i = 0; i < c.shots.size(); ++i) {
            const PartyShot& s = view.shots[i];
            EXPECT_EQ(s.shooter, c.fighter);
            EXPECT_FLOAT_EQ(s.at.x, at.x + c.shots[i].x);
            EXPECT_FLOAT_EQ(s.at.y, at.y + c.shots[i].y);
            EXPECT_FLOAT_EQ(s.speed, c.shots[i].speed);
            EXPECT_EQ(s.piercing, c.shots[i].piercing);
            EXPECT_FLOAT_EQ(s.scale, c.shots[i].scale);
            EXPECT_EQ(s.variant, c.variant);
            EXPECT_EQ(s.weapon_class, c.weapon_class);
        }
        // A skill is spent by its shot, never by a heal that kept it.
        EXPECT_EQ(f.skill_mode, c.shots.empty() ? c.skill : 0);
        f.motion_state = f.shown_motion = kMotionDying;
    }
}

// Every new motion of both fighters shows before either walker bobs, the shots move after
// the bob, and each fighter's motion runs last (the knight's walk dust after both poses).
TEST_F(CharacterMotionTest, TheTickShowsBothNewMotionsThenBobsThenMovesShotsThenActs) {
    FighterBody& k = fighters[kFighterKnight];
    FighterBody& m = fighters[kFighterMercenary];
    k.motion_state = kMotionMove;
    k.shown_motion = kMotionAttack;
    k.stats.weapon_class = kSword;
    k.move_effect_counter = 9;      // his dust beat comes up this tick
    k.bob_counter = kBobTicks - 1;  // and his bob
    m.motion_state = kMotionAttackWait;
    m.shown_motion = kMotionMove;
    m.attack_countdown = 25;
    const float y = k.place.position.y;
    Tick();
    const std::vector<std::string> expected = {"motion 0:" + std::to_string(kMotionMove),
                                               "motion 1:" + std::to_string(kMotionAttackWait),
                                               "launch 1", "shots", "dust"};
    EXPECT_EQ(view.calls, expected);
    FighterBody alone;
    alone.place.position.y = y;
    alone.motion_state = kMotionMove;
    alone.bob_counter = kBobTicks - 1;
    StepBob(alone);
    ASSERT_NE(alone.place.position.y, y);  // this bob moves him
    EXPECT_FLOAT_EQ(view.knight_y_when_shots_moved, alone.place.position.y);
}

// A shooter's attack pose counts down by his speed and goes back to walking below 1; a
// healer's critical then heals the party member the heal rule picks (the knight alone when
// no mercenary fights). A sword's attack pose is left to the blow.
TEST_F(CharacterMotionTest, AShootersAttackCountsDownAndAHealersCriticalHeals) {
    struct Case {
        std::string name;
        int healer, weapon_class, crit_effect;
        uint8_t crit_ready;
        float speed;
        int countdown;
        bool mercenary, duel;
        float knight_hp, mercenary_hp;
        int state_after, countdown_after;
        std::vector<std::pair<int, int>> heals;
    };
    const int done = kAttackCountdownStart;
    // clang-format off
    const std::vector<Case> cases = {
        // name, healer, weapon, crit effect, crit ready, speed, countdown, mercenary, duel,
        // knight hp, mercenary hp, state after, countdown after, heals (healer, target)
        {"counting", 1, kBow, 0, 0, 2.5f, 10, true, false, 100, 100, kMotionAttack, 7, {}},
        {"at 1 still attacking", 1, kBow, 0, 0, 1, 2, true, false, 100, 100, kMotionAttack, 1, {}},
        {"done", 1, kBow, 0, 0, 1, 1, true, false, 100, 100, kMotionMove, done, {}},
        {"staff done", 1, kStaff, 0, 0, 3, 2, true, false, 100, 100, kMotionMove, done, {}},
        {"sword untouched", 1, kSword, kHealing, 1, 3, 2, true, false, 100, 100, kMotionAttack, 2, {}},
        {"heal the weaker mercenary", 1, kStaff, kHealing, 1, 3, 2, true, false, 90, 40, kMotionMove, done, {{1, 1}}},
        {"heal the weaker knight", 1, kStaff, kHealing, 1, 3, 2, true, false, 40, 90, kMotionMove, done, {{1, 0}}},
        {"the knight heals the weaker mercenary", 0, kStaff, kHealing, 1, 3, 2, true, false, 90, 40, kMotionMove, done, {{0, 1}}},
        {"duel heals the knight", 1, kStaff, kHealing, 1, 3, 2, true, true, 90, 40, kMotionMove, done, {{1, 0}}},
        {"alone heals himself", 0, kStaff, kHealing, 1, 3, 2, false, false, 90, 40, kMotionMove, done, {{0, 0}}},
        {"no critical no heal", 1, kStaff, kHealing, 0, 3, 2, true, false, 90, 40, kMotionMove, done, {}},
        {"other critical no heal", 1, kStaff, 1, 1, 3, 2, true, false, 90, 40, kMotionMove, done, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FighterBody& h = fighters[c.healer];
        fighters[kFighterMercenary].present = c.mercenary;
        h.stats.weapon_class = c.weapon_class;
        h.stats.crit_effect = c.crit_effect;
        h.stats.speed = c.speed;
        h.crit_ready = c.crit_ready;
        h.attack_countdown = c.countdown;
        h.motion_state = h.shown_motion = kMotionAttack;
        fighters[kFighterKnight].stats.hp = c.knight_hp;
        fighters[kFighterMercenary].stats.hp = c.mercenary_hp;
        roster.duel = c.duel;
        Tick();
        EXPECT_EQ(h.motion_state, c.state_after);
        EXPECT_EQ(h.attack_countdown, c.countdown_after);
        EXPECT_EQ(view.heals, c.heals);
        h.motion_state = h.shown_motion = kMotionDying;
    }
}

// The wait before a swing counts down by the speed and turns into the attack at 10; an
// ended knockback goes back to the walk when no attack had begun, else to the sword's wait
// or the shooter's attack, and rolls the next critical.
TEST_F(CharacterMotionTest, TheSwingWaitsAndAnEndedKnockbackResumes) {
    struct WaitCase {
        float speed;
        int countdown, countdown_after, state_after;
    };
    for (const WaitCase& c : std::vector<WaitCase>{{2, 13, 11, kMotionAttackWait},
                                                   {2, 12, 10, kMotionAttack},
                                                   {1.5f, 12, 10, kMotionAttack},
                                                   {0.5f, 11, 10, kMotionAttack}}) {
        SCOPED_TRACE(c.countdown);
        FighterBody& k = fighters[kFighterKnight];
        k.stats.speed = c.speed;
        k.attack_countdown = c.countdown;
        k.walk_gauge = 3;
        k.motion_state = k.shown_motion = kMotionAttackWait;
        Tick();
        EXPECT_EQ(k.attack_countdown, c.countdown_after);
        EXPECT_EQ(k.motion_state, c.state_after);
        EXPECT_FLOAT_EQ(k.walk_gauge, kWalkGaugeStart);
    }
    struct EndCase {
        std::string name;
        int weapon_class, countdown, after;
    };
    for (const EndCase& c : std::vector<EndCase>{
             {"attack not begun", kSword, kAttackCountdownStart, kMotionMove},
             {"a sword waits", kSword, 12, kMotionAttackWait},
             {"a bow attacks", kBow, 12, kMotionAttack},
         }) {
        SCOPED_TRACE(c.name);
        FighterBody& k = fighters[kFighterKnight];
        k.stats.weapon_class = c.weapon_class;
        k.stats.speed = 1;
        k.stats.critical = kAlways;
        k.crit_ready = 0;
        k.attack_countdown = c.countdown;
        k.knockback_speed = 5;
        k.place.position.x = kPartyWallX;  // against the wall: a push ends at once
        k.motion_state = k.shown_motion = kMotionPushBack;
        Tick();
        EXPECT_EQ(k.motion_state, c.after);
        EXPECT_EQ(k.crit_ready, 1);
        // The countdown only runs on once an attack has begun.
        EXPECT_EQ(k.attack_countdown,
                  c.countdown == kAttackCountdownStart ? c.countdown : c.countdown - 1);
    }
}

// A fighter who takes no part in the battle is neither shown nor moved, and only a walker
// bobs.
TEST_F(CharacterMotionTest, AnAbsentFighterIsLeftAloneAndOnlyAWalkerBobs) {
    FighterBody& k = fighters[kFighterKnight];
    k.bob_counter = kBobTicks - 1;
    k.stats.weapon_class = kSword;
    k.motion_state = k.shown_motion = kMotionAttack;  // a sword's swing stands still
    const float y = k.place.position.y;
    FighterBody& m = fighters[kFighterMercenary];
    m.present = false;
    m.motion_state = kMotionAttackWait;
    m.shown_motion = kMotionMove;
    m.attack_countdown = 25;
    const engine::Vec2 at = m.place.position;
    Tick();
    EXPECT_EQ(view.calls, std::vector<std::string>{"shots"});
    EXPECT_EQ(m.shown_motion, kMotionMove);
    EXPECT_EQ(m.attack_countdown, 25);
    EXPECT_FLOAT_EQ(m.place.position.x, at.x);
    EXPECT_EQ(k.bob_counter, kBobTicks - 1);
    EXPECT_FLOAT_EQ(k.place.position.y, y);
}
