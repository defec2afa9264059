/*
 * Turns the game's content tables into one JSON object. BuildContentJson calls one builder for
 * each stat, chapter or reward table and TextTriples for the text tables; the builders walk their
 * tables in order, so the output keeps table order. Names and texts become triples of Korean,
 * English and Japanese, and float cells pass through TableFloat on their way out.
 */
#include "app/content_json.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "content/armours.h"
#include "content/chapters.h"
#include "content/helmets.h"
#include "content/item_labels.h"
#include "content/mercenary_names.h"
#include "content/messages.h"
#include "content/monsters.h"
#include "content/rewards.h"
#include "content/table_sizes.h"
#include "content/text_cell.h"
#include "content/weapons.h"
#include "state/shortest_text.h"

using nlohmann::json;

namespace {

// A float table cell printed as written (12.4, not 12.399999618530273): the shortest text that
// reads back as the same float, taken as a double.
double TableFloat(float value) {
    // nlohmann::json holds floating-point numbers as double, so a plain cast would carry the
    // float's rounding into the output. The temporary string lives until the end of this
    // expression, long enough for strtod to read it.
    return std::strtod(ShortestText(value).c_str(), nullptr);
}

// Works for any row type that RowName accepts. Only the position tells the languages apart: 0 is
// Korean, 1 English, 2 Japanese, the same order as in TextTriples.
template <class Row>
json NameTriple(const Row& r) {
    return json::array(
        {RowName(r, kLangKorean), RowName(r, kLangEnglish), RowName(r, kLangJapanese)});
}

// The bare pointer carries no length, so `rows` must be the table's real row count. A count of 2
// gives two inner arrays of three strings; a count of 0 gives [] and not null, because `out`
// starts as an array.
json TextTriples(const char* const* table, int rows) {
    json out = json::array();
    for (int row = 0; row < rows; ++row) {
        out.push_back(json::array({TextCell(table, rows, row, kLangKorean),
                                   TextCell(table, rows, row, kLangEnglish),
                                   TextCell(table, rows, row, kLangJapanese)}));
    }
    return out;
}

json Weapons() {
    json out = json::array();
    for (int row = 0; row < content::kWeaponRows; ++row) {
        const WeaponInfo& w = i_WeaponInfo[row];
        // A braced list made up of pairs that each start with a string becomes a JSON object. If
        // one pair lost its string key, the whole list would turn into an array instead.
        out.push_back({{"row", row},
                       {"rank", w.rank},
                       {"price", w.price},
                       {"attack", w.attack},
                       {"speed", TableFloat(w.speed)},
                       {"weapon_class", w.weapon_class},
                       {"crit_effect", w.crit_effect},
                       {"name", NameTriple(w)}});
    }
    return out;
}

json Armours() {
    json out = json::array();
    for (int row = 0; row < content::kArmorRows; ++row) {
        const ArmorInfo& a = i_ArmorInfo[row];
        out.push_back({{"row", row},
                       {"rank", a.rank},
                       {"price", a.price},
                       {"defence", a.defence},
                       {"weight", a.weight},
                       {"name", NameTriple(a)}});
    }
    return out;
}

json Helmets() {
    json out = json::array();
    for (int row = 0; row < content::kHeadRows; ++row) {
        const HeadInfo& h = i_HeadInfo[row];
        // Unlike the stats, is_hair is not read from the row: Item_isHair decides it from the row
        // number.
        out.push_back({{"row", row},
                       {"rank", h.rank},
                       {"price", h.price},
                       {"critical", h.critical},
                       {"hp_bonus", h.hp_bonus},
                       {"reserved", h.reserved},
                       {"name", NameTriple(h)},
                       {"is_hair", Item_isHair(row)}});
    }
    return out;
}

json Monsters() {
    json out = json::array();
    // Groups count from 1 but numbers inside a group from 0, and the row count is asked for per
    // group. The result is one flat list: if group 1 has 3 rows, the first row of group 2 is
    // element 3.
    for (int group = 1; group <= content::kMonsterGroups; ++group) {
        for (int number = 0; number < MonsterRowCount(group); ++number) {
            const MonsterInfo& m = MonsterRow(group, number);
            // The group printed is the row's own field, while the number is the loop counter that
            // was used to fetch the row.
            out.push_back({{"group", m.group},
                           {"number", number},
                           {"hp", m.hp},
                           {"attack", m.attack},
                           {"defence", m.defence},
                           {"speed", TableFloat(m.speed)},
                           {"critical", m.critical},
                           {"attack_kind", m.attack_kind},
                           {"reserved", m.reserved},
                           {"reward", m.reward},
                           {"name", NameTriple(m)},
                           {"is_large", m.is_large}});
        }
    }
    return out;
}

json Chapters() {
    json out = json::array();
    // A stage gets no index in the output, so readers find it by its position; skipping a stage
    // here would shift those after it.
    for (const ChapterStage& stage : i_Chapter) {
        json monsters = json::array();
        for (const ChapterMonster& m : stage) {
            monsters.push_back({{"group", m.group}, {"number", m.number}, {"level", m.level}});
        }
        out.push_back(std::move(monsters));
    }
    return out;
}

json ChapterRewards() {
    json out = json::array();
    for (const ChapterReward& r : i_Chapterreward) {
        out.push_back({{"reward_kind", r.reward_kind},
                       {"reward_amount", r.reward_amount},
                       {"replay_gold", r.replay_gold}});
    }
    return out;
}

json BattleRewards() {
    json out = json::array();
    // Rows and cells are also known by position alone. `cells` is made anew for each row, so it
    // can be moved into the result without a copy.
    for (const RewardRow& row : i_RewardInfo) {
        json cells = json::array();
        for (const RewardCell& c : row) {
            cells.push_back({{"kind", c.reward_kind}, {"factor", TableFloat(c.factor)}});
        }
        out.push_back(std::move(cells));
    }
    return out;
}

}  // namespace

json BuildContentJson() {
    // This json type keeps object keys sorted, so the order written here does not show in the
    // output: armour_property_infos comes first and weapons last. Paired name and info tables are
    // given the same row count, so their arrays have equal length.
    return {
        {"weapons", Weapons()},
        {"armours", Armours()},
        {"helmets", Helmets()},
        {"monsters", Monsters()},
        {"chapters", Chapters()},
        {"chapter_rewards", ChapterRewards()},
        {"battle_rewards", BattleRewards()},
        {"messages", TextTriples(LabelInfo, content::kMessageRows)},
        {"mercenary_names", TextTriples(Label_solname, content::kMercenaryNameRows)},
        {"crit_names", TextTriples(Label_criname, content::kCritEffectRows)},
        {"crit_infos", TextTriples(Label_criinfo, content::kCritEffectRows)},
        {"weapon_property_names", TextTriples(Label_Wproname, content::kPropertyRows)},
        {"weapon_property_infos", TextTriples(Label_Wproinfo, content::kPropertyRows)},
        {"armour_property_names", TextTriples(Label_Aproname, content::kPropertyRows)},
        {"armour_property_infos", TextTriples(Label_Aproinfo, content::kPropertyRows)},
    };
}
