#include <filesystem>

#include "encounters/monster_values.h"
#include "support/encounter_fixture.h"

namespace encountertest {
namespace {

constexpr float kW = 568, kH = 320;

class MonsterCreateTest : public EncounterTest {
protected:
    void Fill(int slot, int group, int number) {
        monsters().monsters[slot].group = group;
        monsters().monsters[slot].number = number;
    }
    void CreateAll(bool battle) {
        for (int k = 0; k < 3; ++k)
            monsters().MonsterCreate(
                scene_, k,
                battle ? engine::Vec2{kW / 2 + 215 - 20 * k, 50} : engine::Vec2{kW / 2, kH / 2},
                battle);
    }
    MonsterSlot& slot(int k) { return monsters().monsters[k]; }
};

TEST_F(MonsterCreateTest, SlimeAtLevelTen) {
    const MonsterValues v = MonsterFightingValues(i_Monster1Info[0], 10);
    EXPECT_EQ(v.attack, 18);  // int(5 + 3 x 4.3333335)
    EXPECT_EQ(v.defence, 10);
    EXPECT_EQ(v.hp, 49.0f);
    EXPECT_EQ(v.speed, static_cast<float>(0.6 + 6.0 * 0.8 * static_cast<double>(1.2f) * 0.2));
    EXPECT_NEAR(v.speed, 1.752f, 1e-6);
    EXPECT_EQ(v.critical, 9);
    EXPECT_EQ(v.reward_exp, 63);  // 40 x 1.5999999999999999, truncated
    EXPECT_EQ(v.reward_gold, 50);
    EXPECT_EQ(v.attack_kind, 6);
}

TEST_F(MonsterCreateTest, LevelsFollowTheDefeatCounter) {
    const struct {
        int defeats;
        int level;
        bool boss;
    } cases[] = {
        {0, 1, false}, {18, 19, false}, {19, 25, true}, {20, 1, false}, {39, 25, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defeats);
        data().MobLvSave(1, 0, c.defeats);
        Fill(0, 1, 0);
        monsters().MonsterCreate(scene_, 0, {100, 50}, true);
        EXPECT_EQ(slot(0).level, c.level);
        EXPECT_EQ(slot(0).is_boss != 0, c.boss);
        EXPECT_EQ(slot(0).boss_property != 0, c.boss);
        // A boss's values are those of its raised level, with its property.
        MonsterValues v = MonsterFightingValues(i_Monster1Info[0], c.level);
        ApplyBossProperty(v, slot(0).boss_property);
        EXPECT_EQ(slot(0).attack, v.attack);
        EXPECT_EQ(slot(0).hp, v.hp);
        EXPECT_EQ(slot(0).hp_max, v.hp);
        EXPECT_EQ(slot(0).speed, v.speed);
        EXPECT_EQ(slot(0).reward_gold, v.reward_gold);
    }
}

TEST_F(MonsterCreateTest, ABattleBossWearsItsAuraAndKeepsThePreviewsProperty) {
    data().MobLvSave(1, 0, 19);
    Fill(0, 1, 0);
    monsters().MonsterCreate(scene_, 0, {kW / 2, kH / 2}, false);
    const int rolled = slot(0).boss_property;
    EXPECT_GE(rolled, 1);
    EXPECT_LE(rolled, 7);  // the Slime's kind 6 draws from 1-7
    engine::Sprite* mark = slot(0).boss_mark.get();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->opacity(), 0);
    EXPECT_EQ(mark->zOrder(), 23);
    EXPECT_FLOAT_EQ(mark->positionY(), kH / 2 + 65);
    EXPECT_EQ(slot(0).boss_aura.get(), nullptr);

    monsters().DestroyImage();
    monsters().MonsterCreate(scene_, 0, {300, 50}, true);
    EXPECT_EQ(slot(0).boss_property, rolled);
    engine::Sprite* body = slot(0).sprite.get();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->scale(), 2.5f);
    engine::Sprite* aura = slot(0).boss_aura.get();
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->texture()->name(), "bossfx1_1.png");  // small monster
    EXPECT_EQ(aura->zOrder(), 2);
    EXPECT_EQ(aura->blendMode(), engine::BlendMode::Additive);
    EXPECT_EQ(aura->anchorPoint(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(slot(0).boss_mark.get(), nullptr);
}

// The aura follows a walking boss across to where it stood when the tick began (its bob
// only moves it up or down); a dying boss's aura hides and stays where it was.
TEST_F(MonsterCreateTest, TheBossAuraFollowsTheWalkFromTheTicksStartAndStaysWhenItDies) {
    data().MobLvSave(1, 0, 19);
    Fill(0, 1, 0);
    monsters().MonsterCreate(scene_, 0, {300, 50}, true);
    MonsterSlot& m = slot(0);
    engine::Sprite* aura = m.boss_aura.get();
    ASSERT_NE(aura, nullptr);
    m.motion_state = m.shown_motion = kMotionMove;
    m.bob_counter = 0;
    for (int t = 1; t <= 13; ++t) {  // across two bobs
        SCOPED_TRACE(t);
        const float before = m.place.position.x;
        monsters().WhatAction(0);
        ASSERT_LT(m.place.position.x, before);  // it walked this tick
        EXPECT_FLOAT_EQ(aura->positionX(), before);
    }
    const float shown = aura->positionX();
    m.motion_state = kMotionDying;
    m.die_velocity_x = 4;
    monsters().WhatAction(0);
    EXPECT_FALSE(aura->isVisible());
    EXPECT_FLOAT_EQ(aura->positionX(), shown);
}

TEST_F(MonsterCreateTest, BossPropertiesComeFromTheKindsBand) {
    // Claygolem (group 4 row 7, large) and Kingslime (group 4 row 0, kind 11) at the end of
    // the cycle of group 4 (32 levels).
    for (int draw = 0; draw < 40; ++draw) {
        data().MobLvSave(4, 0, 31);
        Fill(0, 4, 0);
        monsters().MonsterCreate(scene_, 0, {kW / 2, kH / 2}, false);
        EXPECT_GE(slot(0).boss_property, 4);
        EXPECT_LE(slot(0).boss_property, 7);
    }
    data().MobLvSave(4, 7, 31);
    Fill(0, 4, 7);
    monsters().MonsterCreate(scene_, 0, {300, 50}, true);
    ASSERT_NE(slot(0).boss_aura.get(), nullptr);
    EXPECT_EQ(slot(0).boss_aura->texture()->name(), "bossfx2_1.png");
    EXPECT_EQ(slot(0).level, 37);
}

TEST_F(MonsterCreateTest, PropertyEffectsOnTheValues) {
    MonsterValues plain = MonsterFightingValues(i_Monster3Info[0], 30);
    MonsterValues strong = plain, critical = plain, fast = plain, frost = plain;
    EXPECT_FALSE(ApplyBossProperty(strong, 5));
    EXPECT_EQ(strong.attack, static_cast<int>(plain.attack * 1.2));
    const std::optional<int> criMinus = ApplyBossProperty(critical, 6);
    ASSERT_TRUE(criMinus);
    EXPECT_EQ(*criMinus, plain.critical / 10);  // a tenth of the critical before the boost
    EXPECT_EQ(critical.critical, static_cast<int>(plain.critical * 1.1));
    ApplyBossProperty(fast, 7);
    EXPECT_NEAR(fast.speed, plain.speed * 1.1025, 1e-5);
    EXPECT_EQ(fast.speed, static_cast<float>(static_cast<float>(plain.speed * 1.05) * 1.05));
    ApplyBossProperty(frost, 1);
    EXPECT_EQ(frost.attack, plain.attack);
    EXPECT_EQ(frost.speed, plain.speed);
    EXPECT_EQ(frost.critical, plain.critical);
}

TEST_F(MonsterCreateTest, ACriticalBossLowersThePartysCriticals) {
    // Force the property: the battle keeps a non-zero property left in the slot.
    data().MobLvSave(1, 0, 19);
    Fill(0, 1, 0);
    slot(0).boss_property = 6;
    monsters().MonsterCreate(scene_, 0, {300, 50}, true);
    const int unboosted = MonsterFightingValues(i_Monster1Info[0], 25).critical;
    EXPECT_EQ(Monster_CriMinus, unboosted / 10);
    EXPECT_EQ(slot(0).critical, static_cast<int>(unboosted * 1.1));
}

TEST_F(MonsterCreateTest, ChapterBossesNeedABeatenMonster) {
    b_isChapter = 1;
    m_PresentChapterStage = 0;
    const ChapterStage& stage = i_Chapter[0];
    // Slot 0 of stage 0, whatever it holds, with a level set for the case.
    const int group = stage[0].group, number = stage[0].number - 1;
    const int cycle = MonsterLevelCycle(group);
    const struct {
        int defeats;
        int chapterLevel;
        bool boss;
    } cases[] = {
        {0, cycle, false},      // at the end of the cycle but never beaten
        {5, cycle, true},       // beaten once: a boss
        {5, cycle + 76, true},  // beyond the cycle in a chapter
        {5, cycle - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapterLevel);
        data().MobLvSave(group, number, c.defeats);
        monsters().ChapterMonsterSetting();
        ASSERT_EQ(slot(0).group, group);
        slot(0).level = c.chapterLevel;
        // MonsterCreate would set the stage's level again; the value part keeps this one.
        EXPECT_TRUE(monsters().MonsterValueSetting(0, false));
        EXPECT_EQ(slot(0).is_boss != 0, c.boss);
        EXPECT_EQ(slot(0).level, c.chapterLevel + (c.boss ? 5 : 0));
    }
}

TEST_F(MonsterCreateTest, GroupTwoAtChapterLevelHundredIsABossOfLevel105) {
    b_isChapter = 1;
    data().MobLvSave(2, 3, 5);
    Fill(0, 2, 3);
    slot(0).level = 100;
    EXPECT_TRUE(monsters().MonsterValueSetting(0, true));
    EXPECT_EQ(slot(0).is_boss, 1);
    EXPECT_EQ(slot(0).level, 105);
    // Chapter stages never move the counters.
    slot(0).hp = 0;
    monsters().LevelUp();
    EXPECT_EQ(data().MobLvLoad(2, 3), 5);
}

TEST_F(MonsterCreateTest, ChapterStagesFillTheSlotsFromTheTable) {
    b_isChapter = 1;
    m_PresentChapterStage = 79;
    CreateAll(false);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(slot(k).group, i_Chapter[79][k].group);
        EXPECT_EQ(slot(k).number, i_Chapter[79][k].number - 1);
    }
    // A stage outside the table makes no monsters instead of reading past it.
    for (int stage : {-1, 80, 1000}) {
        m_PresentChapterStage = stage;
        CreateAll(false);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(slot(k).group, 0);
            EXPECT_EQ(slot(k).sprite.get(), nullptr);
        }
    }
}

TEST_F(MonsterCreateTest, LevelUpCountsDefeatsAndRestartsAfterTheBoss) {
    const struct {
        int defeats;
        bool defeated;
        int after;
    } cases[] = {
        {0, true, 1},    {18, true, 19},  // a defeat raises the next level
        {18, false, 18},                  // a survivor does not
        {19, false, 20},                  // the boss restarts the cycle, beaten or not
        {39, true, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defeats);
        data().MobLvSave(1, 0, c.defeats);
        Fill(0, 1, 0);
        Fill(1, 0, 0);
        Fill(2, 0, 0);
        CreateAll(true);
        slot(0).hp = c.defeated ? 0 : 1;
        monsters().LevelUp();
        EXPECT_EQ(data().MobLvLoad(1, 0), c.after);
    }
    // After the boss battle the monster is back at level 1.
    Fill(0, 1, 0);
    monsters().MonsterCreate(scene_, 0, {300, 50}, true);
    EXPECT_EQ(slot(0).level, 1);
    // A duel's enemy is no monster of the tables.
    b_isPVP = 1;
    slot(0).hp = 0;
    monsters().LevelUp();
    EXPECT_EQ(data().MobLvLoad(1, 0), 40);
}

TEST_F(MonsterCreateTest, RewardFactorIsThatOfTheLastFilledSlot) {
    const struct {
        int groups[3];
        float factor;
    } cases[] = {
        {{1, 0, 0}, 1.0f},
        {{1, 1, 0}, 1.2f},
        {{1, 1, 1}, 2.0f},
        {{1, 0, 1}, 2.0f},
    };
    for (const auto& c : cases)
        for (bool battle : {false, true}) {
            for (int k = 0; k < 3; ++k) Fill(k, c.groups[k], 0);
            CreateAll(battle);
            EXPECT_EQ(monsters().reward_factor, c.factor);
        }
}

TEST_F(MonsterCreateTest, PreviewSpreadsTheMonstersAroundTheCentre) {
    Fill(0, 1, 0);
    Fill(1, 2, 1);
    Fill(2, 3, 2);
    monsters().MonsterCreate(scene_, 0, {kW / 2, kH / 2}, false);
    EXPECT_FLOAT_EQ(slot(0).sprite->positionX(), kW / 2);
    monsters().MonsterCreate(scene_, 1, {kW / 2, kH / 2}, false);
    EXPECT_FLOAT_EQ(slot(0).sprite->positionX(), kW / 2 - 60);
    EXPECT_FLOAT_EQ(slot(1).sprite->positionX(), kW / 2 + 60);
    monsters().MonsterCreate(scene_, 2, {kW / 2, kH / 2}, false);
    const float xs[3] = {kW / 2 - 120, kW / 2, kW / 2 + 120};
    for (int k = 0; k < 3; ++k) {
        engine::Sprite* s = slot(k).sprite.get();
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->positionX(), xs[k]);
        EXPECT_FLOAT_EQ(s->positionY(), kH / 2);
        EXPECT_EQ(s->zOrder(), 23);
        EXPECT_EQ(s->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
        EXPECT_FALSE(s->flipX());
        EXPECT_EQ(s->opacity(), 255);
    }
    EXPECT_EQ(slot(2).sprite->texture()->name(), "mob3_3_1.png");
}

TEST_F(MonsterCreateTest, BattleSpritesFaceLeftStandingOnTheGround) {
    Fill(0, 5, 4);
    monsters().MonsterCreate(scene_, 0, {400, 50}, true);
    engine::Sprite* s = slot(0).sprite.get();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->texture()->name(), "mob5_5_2.png");
    EXPECT_EQ(s->zOrder(), 3);
    EXPECT_EQ(s->anchorPoint(), (engine::Vec2{0.5f, 0}));
    EXPECT_TRUE(s->flipX());
    EXPECT_FLOAT_EQ(s->scale(), 2.0f);
    EXPECT_EQ(s->position(), (engine::Vec2{400, 50}));
    ASSERT_NE(slot(0).checker, nullptr);
    EXPECT_NE(monsters().actionArray(), nullptr);
    EXPECT_EQ(slot(0).motion_state, 1);
    EXPECT_EQ(slot(0).shown_motion, 1);
    EXPECT_EQ(slot(0).name, "Cyclops");
    EXPECT_EQ(slot(0).is_large, 1);
    // The slot's frames are loaded for its monster.
    ImageLoading* textures = ImageLoading::get_instance();
    for (int f = 0; f < 4; ++f) {
        ASSERT_TRUE(textures->monTex[0][f]);
        EXPECT_EQ(textures->monTex[0][f]->name(), "mob5_5_" + std::to_string(f + 1) + ".png");
    }
}

TEST_F(MonsterCreateTest, EmptySlotsAndUnknownMonstersMakeNothing) {
    Fill(0, 0, 0);
    monsters().MonsterCreate(scene_, 0, {100, 100}, true);
    EXPECT_EQ(slot(0).sprite.get(), nullptr);
    // A row the group does not have: no values are made (and none read past the table).
    Fill(1, 8, 7);
    slot(1).attack = 1234;
    monsters().MonsterCreate(scene_, 1, {100, 100}, true);
    EXPECT_EQ(slot(1).attack, 1234);
    EXPECT_FALSE(monsters().MonsterValueSetting(1, true));
    Fill(2, -3, 0);
    EXPECT_FALSE(monsters().MonsterValueSetting(2, true));
    monsters().MonsterCreate(scene_, 5, {0, 0}, true);  // no such slot: ignored
    monsters().MonsterCreate(scene_, -1, {0, 0}, true);
}

TEST_F(MonsterCreateTest, FirstCriticalRollUsesThePartysReduction) {
    Fill(0, 1, 0);
    Character_CriMinus = 100;
    monsters().MonsterCreate(scene_, 0, {300, 50}, true);
    EXPECT_EQ(slot(0).crit_ready, 0);
    Character_CriMinus = -100;
    monsters().MonsterCreate(scene_, 0, {300, 50}, true);
    EXPECT_EQ(slot(0).crit_ready, 1);
}

TEST_F(MonsterCreateTest, HandlesEmptyWhenTheSceneTakesTheSpritesDown) {
    Fill(0, 1, 0);
    Fill(1, 1, 1);
    data().MobLvSave(1, 0, 19);
    CreateAll(false);
    ASSERT_NE(slot(0).sprite.get(), nullptr);
    ASSERT_NE(slot(0).boss_mark.get(), nullptr);
    // The hub removes a preview itself, then the whole scene is replaced.
    slot(1).sprite->removeFromParent();
    EXPECT_EQ(slot(1).sprite.get(), nullptr);
    engine::Director::instance().replaceScene(engine::Scene::create());
    Ticks(1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(slot(k).sprite.get(), nullptr);
        EXPECT_EQ(slot(k).boss_mark.get(), nullptr);
    }
    // Creating again in the new scene, tearing down and releasing reach no dead sprite.
    engine::Node* next = engine::Director::instance().runningScene();
    monsters().MonsterCreate(next, 0, {300, 50}, true);
    ASSERT_NE(slot(0).sprite.get(), nullptr);
    EXPECT_EQ(slot(0).sprite->parent(), next);
    monsters().DestroyImage();
    EXPECT_EQ(slot(0).sprite.get(), nullptr);
    EXPECT_EQ(slot(0).boss_aura.get(), nullptr);
    EXPECT_EQ(monsters().actionArray(), nullptr);
    Ticks(1);
    EXPECT_EQ(next->childCount(), 0u);
    MonsterManager::releaseinstance();
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, "~MonsterManager"));
}

TEST_F(MonsterCreateTest, ReleasingTheManagerEmptiesTheMonsterTextures) {
    Fill(0, 2, 2);
    monsters().MonsterCreate(scene_, 0, {300, 50}, true);
    ASSERT_TRUE(ImageLoading::get_instance()->monTex[0][0]);
    MonsterManager::releaseinstance();
    EXPECT_FALSE(ImageLoading::get_instance()->monTex[0][0]);
    Ticks(1);
    EXPECT_EQ(scene_->childCount(), 0u);
}

// A slot takes part in a battle only once its body is placed: a missing battle picture, an
// empty slot or a taken-down battle leaves it out, whatever it held before.
TEST_F(MonsterCreateTest, OnlyAPlacedSlotTakesPartAndItStandsWhereItWasPut) {
    for (int k = 0; k < 3; ++k) Fill(k, 1, k);
    CreateAll(true);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(monsters().Present(k)) << k;
        EXPECT_EQ(monsters().Position(k), (engine::Vec2{kW / 2 + 215 - 20.0f * k, 50})) << k;
    }
    Fill(2, 0, 0);                                      // an empty slot in the next battle
    std::filesystem::remove(folder_ / "mob1_2_2.png");  // slot 1's battle picture
    engine::TextureCache::instance().clear();
    CreateAll(true);
    EXPECT_TRUE(monsters().Present(0));
    EXPECT_FALSE(monsters().Present(1)) << "no picture, no body";
    EXPECT_FALSE(monsters().Present(2)) << "an empty slot";
    EXPECT_EQ(monsters().Position(1), (engine::Vec2{}));
    monsters().DestroyImage();
    EXPECT_FALSE(monsters().Present(0));
}

}  // namespace
}  // namespace encountertest
