#include "state/duel_code.h"

#include <cmath>
#include <limits>

#include "encounters/duel_code_reader.h"
#include "support/encounter_fixture.h"

namespace encountertest {
namespace {

ItemRecord Item(int kind, int row, int property = 0, int enhance = 0) {
    return {2, kind, row, 0, property, enhance};
}

struct CodeCase {
    ItemRecord weapon, armour, helmet;
    int wins;
    int64_t code;
};

// Each code summed by hand from its digits.
const CodeCase kCodes[] = {
    // The new game: sword row 0, chain mail row 0, Barbuta row 3, no wins.
    {Item(1, 0), Item(2, 0), Item(3, 3), 0, 1'000'010'000'400},
    // Every field at its top: 89 wins, 40 | 7 9 | 100 5 3 | 128 6 0.
    {Item(1, 39, 7, 9), Item(2, 99, 5, 3), Item(3, 127, 6, 0), 89, 8'940'791'005'312'860},
    // Enhancements above 9 are coded as 9; wins are held to 0-9999.
    {Item(1, 0, 0, 12), Item(2, 0, 0, 10), Item(3, 3, 0, 99), -4, 1'090'010'900'409},
    {Item(1, 20, 2, 1), Item(2, 50, 1, 0), Item(3, 64, 4, 2), 12, 1'221'210'511'006'542},
};

TEST_F(EncounterTest, DuelCodesCarryTheOutfitDigitByDigit) {
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(static_cast<int64_t>(DuelCode(c.weapon, c.armour, c.helmet, c.wins)), c.code);
        const DecodedDuelCode d = DecodeDuelCode(c.code);
        EXPECT_TRUE(d.valid);
        EXPECT_EQ(d.loadout.weapon.row, c.weapon.row);
        EXPECT_EQ(d.loadout.weapon.property, c.weapon.property);
        EXPECT_EQ(d.loadout.weapon.enhance, std::min(c.weapon.enhance, 9));
        EXPECT_EQ(d.loadout.armour.row, c.armour.row);
        EXPECT_EQ(d.loadout.armour.property, c.armour.property);
        EXPECT_EQ(d.loadout.armour.enhance, std::min(c.armour.enhance, 9));
        EXPECT_EQ(d.loadout.helmet.row, c.helmet.row);
        EXPECT_EQ(d.loadout.helmet.property, c.helmet.property);
        EXPECT_EQ(d.loadout.helmet.enhance, std::min(c.helmet.enhance, 9));
        EXPECT_EQ(d.wins, std::clamp(c.wins, 0, 9999));
    }
}

TEST_F(EncounterTest, DamagedCodesNeverReadOutsideTheTables) {
    struct Damaged {
        int64_t code;
        bool weaponBare, armourBare, helmetBare;
        int wins;
    } cases[] = {
        {10'000'400, true, false, false, 0},          // weapon digits 00: row -1
        {42'000'010'000'400, true, false, false, 0},  // weapon row 41 of 40
        {1'000'018'000'400, false, true, false, 0},   // armour property 8
        {1'001'010'000'400, false, true, false, 0},   // armour row 100 of 100
        {1'000'010'012'900, false, false, true, 0},   // helmet row 128 of 128
        {1'000'010'000'090, false, false, true, 0},   // helmet digits 000, property 9
        {-1'000'010'000'400, true, true, true, 0},    // negative
        // Beyond 18 digits: 92233 | 72 | 0 3 | 685 4 7 | 758 0 7, no item in its table.
        {std::numeric_limits<int64_t>::max(), true, true, true, 9999},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.code);
        const DecodedDuelCode d = DecodeDuelCode(c.code);
        EXPECT_FALSE(d.valid);
        EXPECT_EQ(d.wins, c.wins);
        // A place that cannot be read holds the new game's item of that place.
        const struct {
            const WornItem& item;
            bool bare;
            int fallbackRow;
        } items[] = {{d.loadout.weapon, c.weaponBare, 0},
                     {d.loadout.armour, c.armourBare, 0},
                     {d.loadout.helmet, c.helmetBare, 3}};
        for (const auto& [item, bare, fallbackRow] : items) {
            if (bare) {
                EXPECT_EQ(item.row, fallbackRow);
                EXPECT_EQ(item.property, 0);
                EXPECT_EQ(item.enhance, 0);
            }
            EXPECT_GE(item.row, 0);
            EXPECT_LE(item.property, 7);
        }
        // The knight of a damaged code is still built, from in-table rows.
        pvpenemyinfo.code = c.code;
        monsters().MonsterInfoLoad();
        EXPECT_GT(monsters().monsters[0].attack, 0);
        EXPECT_GE(monsters().monsters[0].group, 2);
    }
}

TEST_F(EncounterTest, CodesHandedOverAsDoublesAreTruncatedSafely) {
    const struct {
        double sent;
        int64_t read;
    } cases[] = {
        {1000010000400.0, 1'000'010'000'400},
        {1000010000400.75, 1'000'010'000'400},
        {0.0, 0},
        {std::nan(""), -1},
        {std::numeric_limits<double>::infinity(), -1},
        {-std::numeric_limits<double>::infinity(), -1},
        {-3.0, -1},
        {1e19, std::numeric_limits<int64_t>::max()},
        {9223372036854775808.0, std::numeric_limits<int64_t>::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(DuelCodeFromDouble(c.sent), c.read) << c.sent;
    // An older game's code with 90 wins or more may have its lowest digits changed on the
    // way; what arrives still reads.
    const double rounded = static_cast<double>(999'940'797'100'012'879LL);
    const DecodedDuelCode d = DecodeDuelCode(DuelCodeFromDouble(rounded));
    EXPECT_EQ(d.wins, 9999);
    EXPECT_EQ(d.loadout.weapon.row, 39);
}

TEST_F(EncounterTest, TheNewGameCodeReadsBackAsTheStartingKnight) {
    WritePicture("armor1_1.png");
    WritePicture("helm4_1.png");
    data().YourIDSave("Perceval");
    pvpenemyinfo.code = 1'000'010'000'400;
    monsters().MonsterInfoLoad();
    const MonsterSlot& enemy = monsters().monsters[0];
    // A level-20 knight: 10 + 3 x 7; trunc(4 x 1.2 x 3); (3 / 30 + 1) x 1200;
    // trunc(3 + 12 x 0.9).
    EXPECT_EQ(enemy.attack, 31);
    EXPECT_EQ(enemy.defence, 14);
    EXPECT_EQ(enemy.hp, 1320.0f);
    EXPECT_EQ(enemy.hp_max, 1320.0f);
    EXPECT_EQ(enemy.critical, 13);
    // 0.6 + 12 x 0.8 x (12 / 23) x 1.1 x 0.2 = 1.70191...
    EXPECT_NEAR(enemy.speed, 0.6 + 12 * 0.8 * 12.0 / 23 * 1.1 * 0.2, 1e-6);
    EXPECT_EQ(enemy.attack_kind, 1);  // a sword
    EXPECT_EQ(enemy.crit_effect, 8);
    EXPECT_EQ(enemy.group, 2);  // twice the weapon's rank 1
    EXPECT_EQ(enemy.level, 20);
    EXPECT_EQ(enemy.name, "Perceval");
    EXPECT_EQ(enemy.motion_state, 1);
    EXPECT_EQ(enemy.shown_motion, 1);
    EXPECT_NE(enemy.checker, nullptr);
    ImageLoading* textures = ImageLoading::get_instance();
    ASSERT_TRUE(textures->pvpArmorTex[0]);
    EXPECT_EQ(textures->pvpArmorTex[0]->name(), "armor1_1.png");
    ASSERT_TRUE(textures->pvpHelmTex[0]);
    EXPECT_EQ(textures->pvpHelmTex[0]->name(), "helm4_1.png");
}

TEST_F(EncounterTest, TheEnemyKnightsPropertiesAct) {
    const struct {
        int w, a, h;
        int attack, critical, criMinus;
        double speedFactor;
    } cases[] = {
        {5, 0, 0, 37, 13, 0, 1.0},  // trunc(31 x 1.2)
        {6, 0, 0, 31, 14, 0, 1.0},  // trunc(13 x 1.1)
        {0, 6, 0, 31, 13, 1, 1.0},  // 13 / 10
        {6, 0, 6, 31, 14, 1, 1.0},
        {7, 7, 0, 31, 13, 0, 1.05 * 1.05},
        {7, 7, 7, 31, 13, 0, 1.05 * 1.05 * 1.05},
        {0, 5, 5, 31, 13, 0, 1.0},  // hard items do not change the values
    };
    const double plainSpeed = 0.6 + 12 * 0.8 * 12.0 / 23 * 1.1 * 0.2;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << c.a << c.h);
        Monster_CriMinus = 0;
        pvpenemyinfo.code =
            static_cast<int64_t>(DuelCode(Item(1, 0, c.w), Item(2, 0, c.a), Item(3, 3, c.h), 0));
        monsters().MonsterInfoLoad();
        const MonsterSlot& enemy = monsters().monsters[0];
        EXPECT_EQ(enemy.attack, c.attack);
        EXPECT_EQ(enemy.critical, c.critical);
        EXPECT_EQ(Monster_CriMinus, c.criMinus);
        EXPECT_NEAR(enemy.speed, plainSpeed * c.speedFactor, 2e-6);
        EXPECT_EQ(enemy.weapon_property, c.w);
        EXPECT_EQ(enemy.armour_property, c.a);
        EXPECT_EQ(enemy.helmet_property, c.h);
    }
    // The first critical roll takes the party's reduction off the chance.
    Character_CriMinus = 100;
    monsters().MonsterInfoLoad();
    EXPECT_EQ(monsters().monsters[0].crit_ready, 0);
    Character_CriMinus = -100;
    monsters().MonsterInfoLoad();
    EXPECT_EQ(monsters().monsters[0].crit_ready, 1);
}

}  // namespace
}  // namespace encountertest
