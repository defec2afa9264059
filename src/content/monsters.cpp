/*
 * Keeps the base values of 64 monsters in ten tables, one per group, and finds a row by group and
 * number. The tables differ in length, so kGroups gathers them as spans that carry their own size.
 * MonsterGroup checks the group and picks the span; the row count and FindMonster build on it, and
 * MonsterRow builds on FindMonster, replacing a miss with kNoMonster. The data is constant and
 * lives for the whole run, so the spans, pointers and references handed out stay valid and belong
 * to no caller.
 */
#include "content/monsters.h"

// clang-format off
// group, hp, attack, defence, speed, critical, attack_kind, reserved, reward,
// names (ko, en, ja), is_large
const std::array<MonsterInfo, 6> i_Monster1Info = {{
    {1, 5, 3, 2, 6.0f, 7, 6, 0, 40, "슬라임", "Slime", "スライム", 0},
    {1, 2, 25, 1, 0.4f, 8, 12, 0, 48, "씨슬라임", "Seaslime", "シースライム", 0},
    {1, 2, 42, 1, 0.5f, 7, 5, 0, 56, "블러드슬라임", "Bloodslime", "ブラッド\nスライム", 0},
    {1, 6, 6, 2, 4.7f, 7, 1, 0, 64, "고블린", "Goblin", "ゴブリン", 0},
    {1, 15, 3, 2, 2.7f, 9, 2, 0, 72, "고블린궁수", "Goblin\nArcher", "ゴブリン\nアーチャー", 0},
    {1, 7, 18, 3, 0.9f, 9, 1, 0, 80, "고블린도끼병", "Goblin\nAxer", "ゴブリン\nバーサーカー", 0},
}};

// The length is part of the type, so a new row means changing it here, in the header and in
// kMonsterRowsPerGroup. GroupRow takes values modulo this length: 14 gives row 0 with 7 rows but
// would give row 6 with 8.
const std::array<MonsterInfo, 7> i_Monster2Info = {{
    {2, 2, 10, 77, 0.7f, 7, 6, 0, 103, "메탈슬라임", "Metalslime", "メタルスライム", 0},
    {2, 8, 14, 0, 7.6f, 11, 4, 0, 112, "고블린창병", "Goblin\nSpearman", "ゴブリン\nランサー", 0},
    {2, 18, 18, 4, 1.2f, 16, 7, 0, 121, "고블린투척병", "Goblin\nThrower", "ゴブリン\nスローアー", 0},
    {2, 36, 13, 3, 3.9f, 9, 1, 0, 131, "오크", "Orc", "オーク", 0},
    {2, 53, 5, 3, 1.8f, 11, 2, 0, 140, "오크궁수", "Orc\nArcher", "オーク\nアーチャー", 0},
    {2, 20, 7, 2, 15.6f, 9, 1, 0, 149, "우든엘프", "Woodenelf", "ウッドエルフ", 0},
    {2, 57, 4, 2, 4.1f, 11, 2, 0, 159, "다크엘프궁수", "Darkelf\nArcher", "ダークエルフ\nアーチャー", 0},
}};

// The last group WantedGroup can name at tier 0, for selectors 38 to 47.
const std::array<MonsterInfo, 8> i_Monster3Info = {{
    {3, 53, 24, 7, 4.1f, 10, 1, 0, 192, "고블린전사", "Goblin\nKnight", "ゴブリン\nナイト", 0},
    {3, 77, 30, 3, 1.0f, 9, 7, 0, 203, "오크투척병", "Orc\nAxethrower", "オーク\nスローアー", 0},
    {3, 37, 31, 1, 5.5f, 14, 4, 0, 213, "오크창병", "Orc\nSpearman", "オーク\nランサー", 0},
    {3, 58, 10, 4, 13.9f, 10, 1, 0, 224, "블러디엘프", "Bloodyelf", "ブラッドエルフ", 0},
    {3, 29, 16, 1, 17.9f, 9, 4, 0, 235, "다크엘프암살자", "Darkelf\nThief", "ダークエルフ\nシーフ", 0},
    {3, 57, 10, 2, 17.7f, 9, 1, 0, 245, "트롤", "Troll", "トロール", 0},
    {3, 51, 19, 3, 10.5f, 11, 1, 0, 256, "스켈레톤", "Skeleton", "スケルトン", 0},
    {3, 32, 14, 44, 1.1f, 12, 8, 0, 267, "미믹", "Mimic", "ミミック", 0},
}};

// The longest table, with numbers 0 to 8, and the first to hold a large monster, the Claygolem at
// number 7.
const std::array<MonsterInfo, 9> i_Monster4Info = {{
    {4, 61, 126, 3, 0.3f, 11, 11, 0, 312, "킹슬라임", "Kingslime", "キングスライム", 0},
    {4, 112, 20, 8, 8.5f, 8, 1, 0, 324, "홉고블린전사", "Hobgoblin\nKnight", "ホブゴブリン\nナイト", 0},
    {4, 142, 46, 5, 0.8f, 11, 1, 0, 336, "오크도끼병", "Orc Axer", "オーク\nバーサーカー", 0},
    {4, 264, 21, 0, 0.6f, 10, 8, 0, 348, "좀비", "Zombie", "ゾンビ", 0},
    {4, 162, 9, 6, 4.1f, 15, 2, 0, 360, "블러디엘프궁수", "Bloodyelf\nArcher", "ブラッドエルフ\nアーチャー", 0},
    {4, 158, 28, 5, 2.3f, 11, 7, 0, 372, "트롤투척병", "Troll\nAxethrower", "トロール\nスローアー", 0},
    {4, 68, 12, 3, 23.5f, 9, 6, 0, 384, "어린하피", "Novice\nHarpy", "ハルピュイア", 0},
    {4, 371, 10, 1, 0.4f, 9, 6, 0, 396, "클레이골램", "Claygolem", "クレイゴーレム", 1},
    {4, 128, 21, 20, 3.1f, 20, 1, 0, 408, "드워프", "Dwarf", "ドワーフ", 0},
}};

// The last group WantedGroup can name at tier 3, for selectors 42 to 47.
const std::array<MonsterInfo, 8> i_Monster5Info = {{
    {5, 99, 155, 6, 0.3f, 12, 11, 0, 467, "홉고블린마법사", "Hobgoblin\nMagician", "ホブゴブリン\nメイジ", 0},
    {5, 78, 273, 6, 0.7f, 16, 5, 0, 480, "우든엘프마법사", "Woodenelf\nMagician", "ウッドエルフ\nメイジ", 0},
    {5, 54, 39, 3, 21.8f, 13, 4, 0, 493, "트롤창병", "Troll\n spearman", "トロール\nランサー", 0},
    {5, 35, 39, 9, 13.6f, 12, 3, 0, 507, "하피", "Harpy", "ハーピー", 0},
    {5, 283, 20, 3, 6.1f, 11, 6, 0, 520, "사이클롭스", "Cyclops", "サイクロプス", 1},
    {5, 554, 35, 1, 0.4f, 10, 6, 0, 533, "우든골램", "Woodengolem", "ウッドゴーレム", 1},
    {5, 234, 34, 7, 6.3f, 11, 8, 0, 547, "드레이크", "Drake", "ドレイク", 1},
    {5, 292, 14, 5, 5.1f, 18, 2, 0, 560, "스켈레톤궁병", "Skeleton\nArcher", "スケルトン\nアーチャー", 0},
}};

// Rewards rise down each table and from one group to the next: this one starts at 631, above the
// 560 that ends group 5, and stops at 719, below the 800 that opens group 7.
const std::array<MonsterInfo, 7> i_Monster6Info = {{
    {6, 114, 287, 10, 0.4f, 13, 12, 0, 631, "트롤마법사", "Troll\nMagician", "トロール\nメイジ", 0},
    {6, 358, 33, 8, 2.4f, 11, 6, 0, 645, "오우거", "Orge", "オーガ", 1},
    {6, 370, 49, 8, 0.5f, 11, 7, 0, 660, "오우거투척병", "Orge\nThrower", "オーガ\nスローアー", 1},
    {6, 392, 410, 3, 0.1f, 10, 5, 0, 675, "블러디골램", "Bloodygolem", "ブラッドゴーレム", 1},
    {6, 264, 48, 27, 1.2f, 12, 7, 0, 689, "드워프투척병", "Dwarf\nThrower", "ドワーフ\nスローアー", 0},
    {6, 246, 219, 6, 0.9f, 25, 8, 0, 704, "구울", "Ghoul", "グール", 0},
    {6, 162, 276, 8, 0.3f, 12, 11, 0, 719, "오크주술사", "Orc\nShaman", "オーク\nメイジ", 0},
}};

// The last group WantedGroup can name at tier 1, for selectors 45 to 47.
const std::array<MonsterInfo, 6> i_Monster7Info = {{
    {7, 411, 125, 2, 2.9f, 18, 4, 0, 800, "오우거창병", "Orge\nSpearman", "オーガ\nランサー", 1},
    {7, 475, 50, 8, 2.3f, 14, 6, 0, 816, "클럽오우거", "Club\nOrge", "オーガ\nバーバリアン", 1},
    {7, 394, 25, 9, 22.6f, 10, 6, 0, 832, "가고일", "Gargoyle", "ガーゴイル", 1},
    {7, 1040, 38, 9, 0.5f, 10, 6, 0, 848, "스톤골램", "Stonegolem", "ストーンゴーレム", 1},
    {7, 375, 28, 22, 11.3f, 11, 1, 0, 864, "드워프전사", "Dwarf\nKnight", "ドワーフ\nナイト", 0},
    {7, 185, 114, 69, 2.3f, 13, 8, 0, 880, "강철미믹", "Fullmetal\nMimic", "メタルミミック", 0},
}};

// Number 5 exists in groups 1 to 7 but not here, so a number is only meaningful together with its
// group. WantedGroup names groups 8 to 10 at tier 2 alone, this one for selectors 38 to 41.
const std::array<MonsterInfo, 5> i_Monster8Info = {{
    {8, 217, 522, 11, 0.4f, 17, 12, 0, 971, "블러디엘프마법사", "Bloodyelf\nMagician", "ブラッドエルフ\nメイジ", 0},
    {8, 1620, 52, 15, 0.3f, 11, 6, 0, 988, "메탈골램", "Metalgolem", "メタルゴーレム", 1},
    {8, 618, 270, 11, 0.3f, 12, 13, 0, 1005, "그린드래곤", "Green\nDragon", "グリーン\nドラゴン", 1},
    {8, 625, 190, 14, 0.6f, 11, 14, 0, 1023, "블루드래곤", "Blue\nDragon", "ブルー\nドラゴン", 1},
    {8, 495, 92, 15, 9.3f, 15, 1, 0, 1040, "스켈레톤전사", "Skeleton\nKnight", "スケルトンナイト", 0},
}};

// Only four rows, so GroupRow turns a row value of 6 into 6 mod 4 = 2, the White Dragon.
const std::array<MonsterInfo, 4> i_Monster9Info = {{
    {9, 318, 483, 19, 0.7f, 17, 15, 0, 1139, "다크엘프마법사", "Darkelf\nMagician", "ダークエルフ\nメイジ", 0},
    {9, 364, 533, 8, 0.4f, 14, 15, 0, 1157, "리치", "Rich", "リッチ", 0},
    {9, 806, 49, 9, 16.1f, 11, 8, 0, 1176, "화이트드래곤", "White\nDragon", "ホワイト\nドラゴン", 1},
    {9, 824, 472, 9, 0.4f, 13, 11, 0, 1195, "레드드래곤", "Red\nDragon", "レッド\nドラゴン", 1},
}};

// The only group in which every monster is large.
const std::array<MonsterInfo, 4> i_Monster10Info = {{
    {10, 1212, 200, 5, 0.7f, 11, 15, 0, 1300, "블랙드래곤", "Black\nDragon", "ブラック\nドラゴン", 1},
    {10, 1210, 132, 9, 0.7f, 9, 14, 0, 1320, "실버드래곤", "Silver\nDragon", "シルバー\nドラゴン", 1},
    {10, 978, 58, 14, 17.1f, 13, 1, 0, 1340, "미노타우르스", "Minotaur", "ミノタウロス", 1},
    {10, 1236, 32, 13, 21.2f, 10, 1, 0, 1360, "이프리트", "Ifrit", "イフリート", 1},
}};
// clang-format on

namespace {
// Entry i views group i + 1, so the order here must follow the group numbers. The spans copy
// nothing; they point at the tables above.
constexpr std::span<const MonsterInfo> kGroups[content::kMonsterGroups] = {
    i_Monster1Info, i_Monster2Info, i_Monster3Info, i_Monster4Info, i_Monster5Info,
    i_Monster6Info, i_Monster7Info, i_Monster8Info, i_Monster9Info, i_Monster10Info,
};

// The names are empty strings rather than null, so they can be used as text without a check. Group
// 0 is what tells this row from a real one.
constexpr MonsterInfo kNoMonster = {0, 0, 0, 0, 0.0f, 0, 0, 0, 0, "", "", "", 0};
}  // namespace

std::span<const MonsterInfo> MonsterGroup(int group) {
    // This has to come before the subtraction below: group 0 would otherwise read entry -1.
    if (group < 1 || group > content::kMonsterGroups) return {};
    return kGroups[group - 1];
}

int MonsterRowCount(int group) {
    // An unknown group yields an empty span and so 0, which GroupRow tests before it divides by
    // the count.
    return static_cast<int>(MonsterGroup(group).size());
}

const MonsterInfo* FindMonster(int group, int number) {
    std::span<const MonsterInfo> rows = MonsterGroup(group);
    // One test covers a bad group too, since its empty span has size 0 and rejects every number.
    // FindMonster(4, 8) is the Dwarf, FindMonster(4, 9) is nullptr.
    if (number < 0 || number >= static_cast<int>(rows.size())) return nullptr;
    return &rows[number];
}

const MonsterInfo& MonsterRow(int group, int number) {
    const MonsterInfo* row = FindMonster(group, number);
    // Returning a reference is sound for both outcomes because kNoMonster is static like the
    // tables. MonsterRow(10, 4) ends here with kNoMonster, as group 10 stops at number 3.
    return row ? *row : kNoMonster;
}
