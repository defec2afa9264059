#include <cmath>

#include "battle/fighter_stats.h"
#include "support/encounter_fixture.h"

namespace encountertest {
namespace {

// The new game's outfit: one-handed sword (attack 7, speed 12), chain mail (defence 4,
// weight 6), Barbuta (critical 12, hit-point bonus 3).
constexpr KnightLoadout kNewGame = {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}};

KnightLoadout Outfit(int wp, int ap, int hp, int wu = 0, int au = 0, int hu = 0) {
    return {{0, wp, wu}, {0, ap, au}, {3, hp, hu}};
}

struct StatCase {
    const char* what;
    FighterStats stats;
    int attack, defence;
    float hp;
    double speed;
    int critical;
};

void ExpectStats(const StatCase& c) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.stats.attack, c.attack);
    EXPECT_EQ(c.stats.defence, c.defence);
    EXPECT_EQ(c.stats.hp, c.hp);
    EXPECT_EQ(c.stats.hp_max, c.hp);
    EXPECT_NEAR(c.stats.speed, c.speed, 2e-6);
    EXPECT_EQ(c.stats.critical, c.critical);
}

TEST(PartyStats, KnightsAndSoldiersByTheirFormulas) {
    // Speed terms by hand: 0.16 x 12 x 12 / 23 = 1.00173913...
    const double speedTerm = 0.16 * 12 * 12 / 23;
    const StatCase cases[] = {
        // Level 1, F = 1.1: the worked new-game knight.
        {"knight level 1", KnightStats(1, kNewGame), 17, 5, 484, 0.6 + speedTerm * 1.005, 13},
        // Level 0: F = 1, and the critical factor 0.9 - 1 makes 3 - 1.2 = 1.8.
        {"knight level 0", KnightStats(0, kNewGame), 17, 4, 440, 0.6 + speedTerm, 1},
        // Level 10, F = 2: 10 + 14, 4 x 1.2 x 2 = 9.6, 2 x 400 x 1.1.
        {"knight level 10", KnightStats(10, kNewGame), 24, 9, 880, 0.6 + speedTerm * 1.05, 13},
        // Enhancement 12 counts fully outside a duel: attack trunc(12 + 7 x 5.8) = 52,
        // speed trunc(12 + 12 x 1.12) = 25, defence trunc(12 + 4 x 5.8) = 35, hit points
        // trunc(12 + 3 x 7) = 33 (440 x 2.1), critical trunc(12 + 12 x 2.2) = 38 (3 + 34.2).
        {"knight +12 level 1", KnightStats(1, Outfit(0, 0, 0, 12, 12, 12)), 67, 46, 924,
         0.6 + 0.16 * 25 * 12 / 23 * 1.005, 37},
        // In a duel the level is 20 (x 3) and enhancements count up to 9: attack
        // trunc(9 + 7 x 4.6) = 41, defence trunc(9 + 4 x 4.6) = 27, hit points
        // trunc(9 + 3 x 5.5) = 25, speed trunc(9 + 12 x 1.09) = 22, critical
        // trunc(9 + 12 x 1.9) = 31.
        {"duel +12", DuelKnightStats(Outfit(0, 0, 0, 12, 12, 12)), 133, 97, 2200,
         0.6 + 22 * 0.8 * (12.0 / 23) * 1.1 * 0.2, 30},
        {"duel new game", DuelKnightStats(kNewGame), 31, 14, 1320,
         0.6 + 12 * 0.8 * (12.0 / 23) * 1.1 * 0.2, 13},
        // A mercenary's items carry no enhancement or property, and level 0 has the same
        // critical penalty.
        {"mercenary level 1", SoldierStats(1, 0, 0, 3), 17, 5, 484, 0.6 + speedTerm * 1.005, 13},
        {"mercenary level 0", SoldierStats(0, 0, 0, 3), 17, 4, 440, 0.6 + speedTerm, 1},
        // Bastard (attack 18, speed 12.4 -> 12), old hood (defence 3, weight 2), gold-china
        // corint (critical 24, bonus 27) at level 30, F = 4.
        {"mercenary level 30", SoldierStats(30, 2, 2, 0), 82, 14, 3040,
         0.6 + 0.16 * 12 * 12 / 11 * 1.15, 24},
    };
    for (const StatCase& c : cases) ExpectStats(c);

    const FighterStats knight = KnightStats(1, kNewGame);
    EXPECT_EQ(knight.weapon_class, 1);
    EXPECT_EQ(knight.crit_effect, 8);
    EXPECT_EQ(knight.weapon_rank, 1);
}

TEST(PartyStats, PropertiesActInOrderAndOnlyTheirOwnPlace) {
    const FighterStats plain = KnightStats(1, kNewGame);
    struct Case {
        KnightLoadout outfit;
        int attack;
        double speedFactor;
        int critical;
        int criMinus;  // -1: left alone
    } cases[] = {
        {Outfit(5, 0, 0), 20, 1.0, 13, -1},  // trunc(17 x 1.2)
        {Outfit(0, 5, 5), 17, 1.0, 13, -1},  // hard armour does not strike harder
        {Outfit(6, 0, 0), 17, 1.0, 14, -1},  // trunc(13 x 1.1)
        {Outfit(0, 0, 6), 17, 1.0, 13, 1},   // 13 / 10
        {Outfit(6, 6, 0), 17, 1.0, 14, 1},   // the boosted critical: 14 / 10
        {Outfit(7, 0, 0), 17, 1.05, 13, -1}, {Outfit(7, 7, 7), 17, 1.05 * 1.05 * 1.05, 13, -1},
        {Outfit(1, 2, 3), 17, 1.0, 13, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.outfit.weapon.property << c.outfit.armour.property
                                          << c.outfit.helmet.property);
        FighterStats s = KnightStats(1, c.outfit);
        const std::optional<int> criMinus = ApplyKnightProperties(s);
        EXPECT_EQ(s.attack, c.attack);
        EXPECT_NEAR(s.speed, plain.speed * c.speedFactor, 2e-6);
        EXPECT_EQ(s.critical, c.critical);
        EXPECT_EQ(criMinus.value_or(-1), c.criMinus);
        EXPECT_EQ(s.weapon_property, c.outfit.weapon.property);
        EXPECT_EQ(s.armour_property, c.outfit.armour.property);
        EXPECT_EQ(s.helmet_property, c.outfit.helmet.property);
    }
}

TEST(PartyStats, DamagedItemsReadAsBareRowZero) {
    const FighterStats rowZero = KnightStats(5, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    const KnightLoadout damaged[] = {
        {{40, 0, 0}, {100, 0, 0}, {128, 0, 0}},
        {{-1, 0, 0}, {-7, 0, 0}, {INT32_MIN, 0, 0}},
    };
    for (const KnightLoadout& l : damaged) {
        const FighterStats s = KnightStats(5, l);
        EXPECT_EQ(s.attack, rowZero.attack);
        EXPECT_EQ(s.defence, rowZero.defence);
        EXPECT_EQ(s.hp, rowZero.hp);
        EXPECT_EQ(s.speed, rowZero.speed);
        EXPECT_EQ(s.critical, rowZero.critical);
    }
    // A property outside 0-7 is none; huge enhancements and levels are held to the save's
    // limits, so nothing overflows.
    const FighterStats odd = KnightStats(INT32_MAX, {{0, 9, INT32_MAX}, {0, -2, -5}, {3, 8, 0}});
    EXPECT_EQ(odd.weapon_property, 0);
    EXPECT_EQ(odd.armour_property, 0);
    EXPECT_EQ(odd.helmet_property, 0);
    EXPECT_GT(odd.attack, 0);
    EXPECT_TRUE(std::isfinite(odd.speed));
    EXPECT_EQ(SoldierStats(1, 99, 999, -1).attack, SoldierStats(1, 0, 0, 0).attack);
}

// The fighters as the battle and the hall load them from the saved records.
class CharacterLoadTest : public EncounterTest {
protected:
    void SetUp() override {
        EncounterTest::SetUp();
        for (int i = 0; i < kInventoryRecords; ++i) itemi_info[i] = {};
        // The new game's five items, packed as the inventory keeps them.
        Wear(0, 1, 0, 0, 0);                  // sword in hand
        itemi_info[1] = {1, 1, 20, 0, 0, 0};  // bow and staff carried
        itemi_info[2] = {1, 1, 30, 0, 0, 0};
        Wear(3, 2, 0, 0, 0);
        Wear(4, 3, 3, 0, 0);
        chardata_info.level = 1;
    }
    static void Wear(int position, int kind, int row, int property, int enhance) {
        itemi_info[position] = {2, kind, row, 0, property, enhance};
    }
    static FighterRecord& fighter(int i) { return CharacterManager::get_instance()->fighters[i]; }
};

TEST_F(CharacterLoadTest, TheKnightFromHisWornItemsAndTheDuelNormalisation) {
    WritePicture("armor1_1.png");
    WritePicture("helm4_1.png");
    Wear(0, 1, 0, 0, 12);
    CharacterManager::get_instance()->CharacterInfoLoad();
    EXPECT_EQ(fighter(0).stats.attack, 67);  // +12 counts fully
    EXPECT_EQ(fighter(0).motion_state, 1);
    EXPECT_EQ(fighter(0).shown_motion, 1);
    b_isPVP = 1;
    chardata_info.level = 80;  // a duel ignores the level
    CharacterManager::get_instance()->CharacterInfoLoad();
    EXPECT_EQ(fighter(0).stats.attack, 133);  // 10 + 3 x trunc(9 + 7 x 4.6)
    EXPECT_EQ(fighter(0).stats.hp, 1320.0f);
    // The knight's pictures are asked for with rows + 1.
    const ImageLoading* textures = ImageLoading::get_instance();
    ASSERT_TRUE(textures->charArmorTex[0][0]);
    EXPECT_EQ(textures->charArmorTex[0][0]->name(), "armor1_1.png");
    ASSERT_TRUE(textures->charHelmTex[0][0]);
    EXPECT_EQ(textures->charHelmTex[0][0]->name(), "helm4_1.png");
}

TEST_F(CharacterLoadTest, TheMercenaryOnlyUnderContractAndTheCandidatesAlways) {
    soldata_info = {10, 3, 0, 0, 0, 0};  // level 10, not under contract
    waitsoldata_info[0] = {1, 3, 0, 0, 0};
    waitsoldata_info[2] = {30, 0, 2, 2, 0};
    fighter(1).stats.attack = 555;
    CharacterManager::get_instance()->CharacterInfoLoad();
    EXPECT_EQ(fighter(1).stats.attack, 555);  // left as it was
    EXPECT_EQ(fighter(2).stats.attack, 17);
    EXPECT_EQ(fighter(2).stats.hp, 484.0f);
    EXPECT_EQ(fighter(4).stats.attack, 82);
    EXPECT_EQ(fighter(3).stats.attack, 17);  // an empty place: level 0, row 0 outfit
    // The hall's mode 0 shows him anyway; mode 1 zeroes a mercenary without contract.
    CharacterManager::get_instance()->SoldierInfoLoad(0);
    EXPECT_EQ(fighter(1).stats.attack, 24);
    EXPECT_EQ(fighter(1).stats.hp, 880.0f);
    CharacterManager::get_instance()->SoldierInfoLoad(1);
    EXPECT_EQ(fighter(1).stats.attack, 0);
    EXPECT_EQ(fighter(1).stats.hp, 0.0f);
    EXPECT_EQ(fighter(1).stats.speed, 0.0f);
    EXPECT_EQ(fighter(1).stats.critical, 0);
    // Under contract he is built by every load, never duel-normalised.
    soldata_info.contracted = 1;
    b_isPVP = 1;
    CharacterManager::get_instance()->CharacterInfoLoad();
    EXPECT_EQ(fighter(1).stats.attack, 24);
    EXPECT_EQ(fighter(1).stats.weapon_class, 1);
    EXPECT_EQ(fighter(1).motion_state, 1);
    // Without a mercenary fighter 1 is not touched.
    soldata_info = {};
    fighter(1).stats.attack = 777;
    CharacterManager::get_instance()->SoldierInfoLoad(1);
    EXPECT_EQ(fighter(1).stats.attack, 777);
}

TEST_F(CharacterLoadTest, CriticalReductionsCrossSidesAndOutliveTheArmour) {
    Wear(3, 2, 0, 6, 0);
    CharacterManager::get_instance()->CharacterInfoLoad();
    EXPECT_EQ(Character_CriMinus, 1);  // 13 / 10
    Wear(3, 2, 0, 0, 0);
    CharacterManager::get_instance()->CharacterInfoLoad();
    EXPECT_EQ(Character_CriMinus, 1);  // never reset
    // The first critical roll takes the monsters' reduction off the chance.
    Monster_CriMinus = 100;
    soldata_info = {1, 3, 0, 0, 0, 1};
    CharacterManager::get_instance()->CharacterInfoLoad();
    EXPECT_EQ(fighter(0).crit_ready, 0);
    EXPECT_EQ(fighter(1).crit_ready, 0);
    Monster_CriMinus = -100;
    CharacterManager::get_instance()->CharacterInfoLoad();
    EXPECT_EQ(fighter(0).crit_ready, 1);
    EXPECT_EQ(fighter(1).crit_ready, 1);
}

TEST_F(CharacterLoadTest, WornPlacesHoldingTheWrongKindReadAsBareRowZero) {
    // A damaged save wears no armour and no helmet, so both places fall back to position
    // 0, which holds the sword: they must read as bare row 0, not as the sword's row and
    // property, nor as the fast items lying in the bag.
    itemi_info[3] = {0, 2, 3, 0, 7, 0};
    itemi_info[4] = {0, 3, 5, 0, 7, 0};
    Wear(0, 1, 0, 7, 0);
    CharacterManager::get_instance()->CharacterInfoLoad();
    FighterStats expected = KnightStats(1, {{0, 7, 0}, {0, 0, 0}, {0, 0, 0}});
    ApplyKnightProperties(expected);
    EXPECT_EQ(fighter(0).stats.defence, expected.defence);
    EXPECT_EQ(fighter(0).stats.hp, expected.hp);
    EXPECT_EQ(fighter(0).stats.critical, expected.critical);
    EXPECT_FLOAT_EQ(fighter(0).stats.speed, expected.speed);
    EXPECT_EQ(fighter(0).stats.armour_property, 0);
    EXPECT_EQ(fighter(0).stats.helmet_property, 0);
}

}  // namespace
}  // namespace encountertest
