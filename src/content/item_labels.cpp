/*
 * Holds the names and descriptions of critical effects and item properties, and hands them out by
 * row and language. Each table is one flat array with three cells per row, in the order Korean,
 * English, Japanese. The accessors pass the table and its row count to TextCell, which picks the
 * cell. A row's position is its number, so rows must not be reordered.
 */
#include "content/item_labels.h"

#include "content/text_cell.h"

// clang-format off
// Rows 13 and 14 are spare slots past the last critical effect a weapon can carry.
const char* const Label_criname[content::kCritEffectRows * content::kLanguages] = {
    // 0
    "치명타",
    "Fatal Attack",
    "致命打",
    // 1
    "관통",
    "Penetration",
    "貫通",
    // 2
    "폭발",
    "Explosion",
    "爆發",
    // 3
    "가속",
    "Haste",
    "加速",
    // 4
    "회복",
    "Healing",
    "回復",
    // 5
    "스턴",
    "Stun",
    "気絶",
    // 6
    "밀어내기",
    "Pushing",
    "ノックバック",
    // 7
    "방어해제",
    "Breaking Guard",
    "アーマーブレイク",
    // 8
    "센밀어내기",
    "Power Pusing",
    "パワーノックバック",
    // 9
    "공격약화",
    "Curse",
    "ウェポンブレイク",
    // 10
    "화염",
    "Burn",
    "火炎",
    // 11
    "빙결",
    "Freeze",
    "氷結",
    // 12
    "중독",
    "Poison",
    "中毒",
    "", "", "",  // 13
    "", "", "",  // 14
};

// Rows match Label_criname one for one, so a new effect needs its row in both tables. The figures
// are display text only; editing one does not change what the effect does in battle. Take care
// with commas: two neighbouring strings without one between them join into a single cell,
// everything after moves up by one, and the array still compiles with a null pointer at its end.
const char* const Label_criinfo[content::kCritEffectRows * content::kLanguages] = {
    // 0
    "2배 데미지 공격",
    "200% ATK power",
    "200%のダメージで攻撃",
    // 1
    "0.8배 데미지를 가지는 관통 공격",
    "Ignore an enemy's DEF (80% ATK)",
    "80%ダメージで敵を貫通する攻撃",
    // 2
    "1.5배 데미지의 스플래쉬 데미지",
    "Do splash damage (150% ATK)",
    "150%のダメージで爆發する攻撃",
    // 3
    "4초간 속도 2배 향상",
    "Increase speed by 200% (4 sec.)",
    "4秒間に素早さ200%増加",
    // 4
    "공격력 2배 데미지만큼 회복",
    "Recovery (ATK x2)",
    "攻撃力200%ほど体力を回復",
    // 5
    "3초간 행동불능으로 만듦",
    "Immobilize an enemy (3 sec.)",
    "3秒間に敵を行動不可状態にする",
    // 6
    "평소보다 적을 2배 멀리 밀어냄",
    "Push an enemy 2times farther",
    "いつもより敵を2倍遠く押し出す",
    // 7
    "5초간 적의 방어를 무력화 시킵니다.",
    "Break an enemy's guard (5 sec.)",
    "5秒間に敵の防御を無力化する",
    // 8
    "평소보다 적을 3배 멀리 밀어냄",
    "Push an enemy 3times farther",
    "いつもより敵を3倍遠く押し出す",
    // 9
    "5초간 상대방 공격력을 반으로 낮춤",
    "Reduce an enemy's ATK 50%(5sec.)",
    "5秒間に敵の攻撃力を50%にする",
    // 10
    "5초간 공격력 30% 화염 데미지를 입힘",
    "Deal fire damage (30% ATK,5 sec.)",
    "5秒間に攻撃力の30%の火炎ダメージ",
    // 11
    "6초간 상대방 속도를 반으로 줄임",
    "Reduce an enemy's SPD 50%(6sec.)",
    "6秒間に敵の素早さを50%にする",
    // 12
    "3초간 초당 30%의 방어무시데미지를 입힘",
    "Ignore an enemy DEF(30%ATK,3sec)",
    "3秒間に攻撃力の30%の防御無視ダメージ",
    "", "", "",  // 13
    "", "", "",  // 14
};

// Some cells end in a space; it belongs to the text.
const char* const Label_Wproname[content::kPropertyRows * content::kLanguages] = {
    // 0
    "무속성",
    "No Enchanted",
    "無属性",
    // 1
    "냉기의",
    "Frosty",
    "氷晶の",
    // 2
    "화염의",
    "Fiery",
    "熱火の",
    // 3
    "맹독의",
    "Toxic",
    "猛毒の",
    // 4
    "날카로운",
    "Sharp",
    "鋭利な",
    // 5
    "강력한",
    "Strong",
    "強力な",
    // 6
    "치명적",
    "Fatal",
    "致死的",
    // 7
    "광속의",
    "High-Speedy",
    "閃光の",
};

// Describes the properties named in Label_Wproname, row for row. As with the critical effects, the
// percentages are only text and must be kept in step with the battle rules by hand.
const char* const Label_Wproinfo[content::kPropertyRows * content::kLanguages] = {
    // 0
    "속성없음",
    "No Enchanted",
    "無属性",
    // 1
    "5% 확률로 상대방을 빙결상태로 만듭니다. ",
    "Freeze an enemy (5% chance)",
    "5%の確率で敵を氷結状態に作ります",
    // 2
    "10%의 확률로 상대방을 화염데미지를 입힙니다.",
    "Deal fire damage (10%chance)",
    "10%の確率で敵に火炎ダメージを加えます",
    // 3
    "5%의 확률로 상대방을 중독 상태로 만듭니다.",
    "Poison an enemy (5% chance)",
    "5%の確率で敵を中毒状態に作ります",
    // 4
    "10%의 확률로 상대방을 스턴 상태로 만듭니다.",
    "Stun an enemy (10% chance) ",
    "5%の確率で敵を気絶状態に作ります",
    // 5
    "공격력을 10% 향상시킵니다.",
    "Increase attack power by 10%",
    "攻撃力を10%増加します",
    // 6
    "크리티컬 확률을 10% 향상시킵니다.",
    "Increase a chance of critical 10%",
    "会心の確率を10%増加します",
    // 7
    "공격속도를 5% 향상시킵니다.",
    "Increase attack speed by 5%",
    "攻撃の速さを5%増加します",
};

// Weapons and armour share the names of rows 0 to 3 in English, but from row 4 on the same number
// means something else: 5 is Strong on a weapon and Hard on an armour. A property number therefore
// has to be looked up in the table for its kind of item.
const char* const Label_Aproname[content::kPropertyRows * content::kLanguages] = {
    // 0
    "속성없음",
    "No Enchanted",
    "無属性",
    // 1
    "냉기의",
    "Frosty",
    "氷晶の",
    // 2
    "화염의",
    "Fiery",
    "熱火の",
    // 3
    "맹독의",
    "Toxic",
    "猛毒の",
    // 4
    "섬세한",
    "Subtle",
    "纎細な",
    // 5
    "단단한",
    "Hard",
    "丈夫な",
    // 6
    "견고한",
    "Sturdy",
    "堅固な",
    // 7
    "가벼운",
    "Light",
    "軽い",
};

// Rows 1 to 4 are resistances to the effects that weapon rows 1 to 4 inflict, so the two tables
// must keep the same numbering there. Row 7 reads the same as the weapon's row 7.
const char* const Label_Aproinfo[content::kPropertyRows * content::kLanguages] = {
    // 0
    "속성없음",
    "No Enchanted",
    "無属性",
    // 1
    "빙결 내성",
    "Frost resistance ",
    "氷結耐性",
    // 2
    "화염 내성",
    "Flame resistance",
    "火炎耐性",
    // 3
    "중독 내성",
    "Poison resistance",
    "中毒耐性",
    // 4
    "스턴 내성",
    "Stun resistance",
    "気絶耐性",
    // 5
    "최종피해데미지 20% 감소",
    "Decrease damage by 20%",
    "最終ダメージを20%減少",
    // 6
    "크리티컬 공격 당할 확률 10% 감소",
    "Reduce an enemy's CRITchance 10%",
    "会心の攻撃を当たる確率を10%減少",
    // 7
    "공격속도를 5% 향상시킵니다.",
    "Increase attack speed by 5%",
    "攻撃の速さを5%増加します",
};
// clang-format on

const char* CritName(int crit_effect_row, int lang) {
    // The cells lie row by row, so the English name in row 11, Freeze, is cell 11 * 3 + 1 = 34.
    // The row count passed along must be that of the table, as a bare pointer carries no size.
    return TextCell(Label_criname, content::kCritEffectRows, crit_effect_row, lang);
}
const char* CritInfo(int crit_effect_row, int lang) {
    return TextCell(Label_criinfo, content::kCritEffectRows, crit_effect_row, lang);
}
// The property tables have their own row count, shorter than that of the critical effects; passing
// the wrong one would allow rows past the end.
const char* WeaponPropertyName(int property, int lang) {
    return TextCell(Label_Wproname, content::kPropertyRows, property, lang);
}
const char* WeaponPropertyInfo(int property, int lang) {
    return TextCell(Label_Wproinfo, content::kPropertyRows, property, lang);
}
// Takes the property of an armour, not of a weapon: the same 5 that gives Strong above gives Hard
// here.
const char* ArmourPropertyName(int property, int lang) {
    return TextCell(Label_Aproname, content::kPropertyRows, property, lang);
}
const char* ArmourPropertyInfo(int property, int lang) {
    return TextCell(Label_Aproinfo, content::kPropertyRows, property, lang);
}
