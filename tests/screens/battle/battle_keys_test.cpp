/*
 * Checks that a key press has the same effect as a finger on the matching HUD button. A table row
 * names the key, the button, the knight's level, the action points and what must happen first.
 * Prepare builds a battle from that row, Observe takes a snapshot of what a press can change, and
 * the snapshot after a touch is compared with the one after the key, taken from a second battle
 * built the same way. A separate test covers Return, which has to wait for the result's OK button.
 */
#include <string>

#include "battle/damage_rules.h"
#include "battle_fixture.h"
#include "platform/engine/keys.h"
#include "platform/engine/label.h"

namespace battletest {
namespace {

// What a press of a HUD button can change.
struct Outcome {
    int state = 0;
    float speed = 0;
    std::string message;  // the HUD's message while it shows, else empty
    int ap = 0;
    int healOpacity = 0;
    int skillMode = 0;
    bool touchOn = false;
    size_t clicks = 0, potions = 0, refusals = 0;

    // Compares all fields, floats exactly, so a field added here joins the check by itself. It has
    // to be added to the stream operator by hand to show up in a failure text.
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "state " << o.state << " speed " << o.speed << " message '" << o.message
               << "' ap " << o.ap << " heal " << o.healOpacity << " skill " << o.skillMode
               << " touch " << o.touchOn << " sounds " << o.clicks << "/" << o.potions << "/"
               << o.refusals;
}

Outcome Observe() {
    BattleScene& s = BattleTest::scene();
    Outcome o;
    o.state = s.battle_state();
    o.speed = d_BtGameSpeed;
    // Only a fully opaque label counts as a message, so the text left in a hidden or fading label
    // reads as empty.
    if (engine::Label* m = s.message_label(); m != nullptr && m->opacity() == 255)
        o.message = m->text();
    o.ap = DataManager::get_instance()->APpresentLoad();
    if (BattleTest::hud().heal_button) o.healOpacity = BattleTest::hud().heal_button->opacity();
    o.skillMode = BattleTest::fighter(0).skill_mode;
    o.touchOn = s.isTouchEnabled();
    o.clicks = BattleTest::Sounds("button1.wav");
    o.potions = BattleTest::Sounds("potion.wav");
    o.refusals = BattleTest::Sounds("button2.wav");
    return o;
}

// The middle of a HUD button in design space, where a finger would touch it.
engine::Vec2 Middle(engine::Sprite* button) {
    // The box is in the parent's coordinates, so the parent has to do the conversion, not the
    // button itself.
    const engine::Rect box = button->boundingBox();
    return button->parent()->convertToWorldSpace(
        {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
}

enum class Before { Nothing, Pause, FillSkill, FireSkill };
// The three speeds must stay next to each other and in order: SpriteOf subtracts Speed1 to get the
// array index, so Speed3 gives 4 - 2 = 2.
enum class Button { Pause, Resume, Speed1, Speed2, Speed3, Heal, Skill };

struct KeyCase {
    const char* name;
    engine::Key key;
    Button button;  // what a finger would touch for the same thing
    int level;
    int ap;
    Before before;
    bool changes;  // false: the touch is refused, or does nothing new
};

engine::Sprite* SpriteOf(Button b) {
    BattleInterface& h = BattleTest::hud();
    switch (b) {
        case Button::Pause:
            return h.pause_button.get();
        case Button::Resume:
            return h.pause_resume.get();
        case Button::Speed1:
        case Button::Speed2:
        case Button::Speed3:
            return h.speed_buttons[int(b) - int(Button::Speed1)].get();
        case Button::Heal:
            return h.heal_button.get();
        case Button::Skill:
            return h.skill_button.get();
    }
    return nullptr;
}

class BattleKeys : public BattleTest {
public:
    // Builds the case's battle and brings it to where the key is pressed.
    void Prepare(const KeyCase& c) {
        setup.party.level = c.level;
        const int ap = c.ap;
        // Start runs this hook later, so the action points are captured by value and do not depend
        // on the case still being there.
        setup.before_scene = [ap] { DataManager::get_instance()->APpresentSave(ap); };
        Start();
        // Large hit points keep the fight going through the wait of up to 2000 ticks for the skill
        // gauge. This must come before the knight is set to 100 below, because Sturdy writes both
        // the current and the maximum value.
        Sturdy(fighter(0).stats);
        Sturdy(fighter(1).stats);
        for (int k = 0; k < 3; ++k) Sturdy(slot(k));
        if (c.before == Before::FillSkill || c.before == Before::FireSkill) {
            ASSERT_TRUE(TickUntil([] { return hud().skill_button->opacity() == 255; }, 2000));
        }
        fighter(0).stats.hp = 100;  // a heal has something to do
        fighter(0).stun_timer = 0;  // a stunned knight cannot fire the skill
        if (c.before == Before::Pause) Back();
        // FireSkill needs the full gauge that was waited for above, and the cleared stun as well.
        if (c.before == Before::FireSkill) {
            Tap(Middle(hud().skill_button.get()));
            ASSERT_FALSE(scene().isTouchEnabled());  // the skill's picture is playing
        }
    }
};

TEST_F(BattleKeys, EachKeyDoesWhatTouchingItsButtonDoes) {
    using engine::Key;
    // The last column is about any visible or audible trace, not about success. Key 2 at level 9
    // leaves the speed at 1 but raises a message, so it counts as a change, while a press during
    // the skill leaves the snapshot as it was.
    const KeyCase cases[] = {
        {"space pauses", Key::Space, Button::Pause, 1, 45, Before::Nothing, true},
        {"p pauses", Key::P, Button::Pause, 1, 45, Before::Nothing, true},
        {"space resumes", Key::Space, Button::Resume, 1, 45, Before::Pause, true},
        {"p resumes", Key::P, Button::Resume, 1, 45, Before::Pause, true},
        {"1 is speed one", Key::One, Button::Speed1, 30, 45, Before::Nothing, true},
        {"2 at level 10", Key::Two, Button::Speed2, 10, 45, Before::Nothing, true},
        {"2 waits for level 10", Key::Two, Button::Speed2, 9, 45, Before::Nothing, true},
        {"3 at level 30", Key::Three, Button::Speed3, 30, 45, Before::Nothing, true},
        {"3 waits for level 30", Key::Three, Button::Speed3, 29, 45, Before::Nothing, true},
        {"h heals for 30 AP", Key::H, Button::Heal, 1, 45, Before::Nothing, true},
        {"h without 30 AP", Key::H, Button::Heal, 1, 10, Before::Nothing, true},
        {"s before the gauge is full", Key::S, Button::Skill, 1, 45, Before::Nothing, false},
        {"s fires the skill", Key::S, Button::Skill, 1, 45, Before::FillSkill, true},
        {"space during the skill", Key::Space, Button::Pause, 1, 45, Before::FireSkill, false},
        {"speed while paused", Key::Two, Button::Speed2, 10, 45, Before::Pause, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c);
        const Outcome untouched = Observe();
        // The sprite is looked up after Prepare, since the buttons belong to the battle just built
        // and the resume button exists only while it is paused.
        Tap(Middle(SpriteOf(c.button)));
        const Outcome touched = Observe();
        TearDown();
        // TearDown and SetUp give the key a fresh battle. The second pair at the end of the loop
        // leaves a set-up fixture for the next case, or for the framework's own TearDown.
        SetUp();

        Prepare(c);
        engine::Director::instance().queueKey(c.key);
        Ticks(2);  // as long as the tap took
        const Outcome pressed = Observe();
        TearDown();
        SetUp();

        EXPECT_EQ(pressed, touched);
        // The untouched snapshot comes from the first battle and the pressed one from the second,
        // so this relies on Prepare reaching the same state twice from the same seed.
        EXPECT_EQ(pressed != untouched, c.changes) << untouched;
    }
}

TEST_F(BattleKeys, ReturnLeavesTheResultOnlyOnceItsOKButtonIsThere) {
    Start();
    engine::Director::instance().queueKey(engine::Key::Return);
    Ticks(1);
    EXPECT_EQ(scene().battle_state(), BattleScene::kRunning);  // no result to answer yet
    for (int k = 0; k < 3; ++k) {
        slot(k).hp = 1;
        slot(k).crit_ready = 0;
        scene().MonsterDamage(kHitRanged, k, 0);
    }
    ASSERT_EQ(scene().battle_state(), BattleScene::kEnded);
    ASSERT_TRUE(TickUntil([] { return scene().leave_allowed(); }, 600));
    engine::Director::instance().queueKey(engine::Key::Return);
    Ticks(1);
    // From here on scene() must not be called, as it dereferences the running battle.
    EXPECT_EQ(BattleScene::running(), nullptr);
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, "HomeScene"));
}

}  // namespace
}  // namespace battletest
