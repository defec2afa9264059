/*
 * Turns a study's grid into single battles' parties and reads the words and gear table that
 * describe such a grid. A running cell number is split into row, level, mercenary and speed by
 * CellOf, and PartyOf then equips the knight and mercenary for one battle of that cell. Drawn gear
 * comes from the global drand48 generator, which is reseeded before each set of draws, so a party
 * depends on its arguments and not on the battles run before it. The readers fill their list or
 * table only when the whole input is good.
 */
#include "app/study_grid.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "app/command_words.h"
#include "app/fighter_json.h"
#include "content/table_sizes.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"

namespace {

// The hall's three draws, on the generator seeded for this battle and level, so a cell's
// gear repeats and is the same at every stage of the level.
struct HallDraw {
    // Row numbers, worn below with no property and no enhancement.
    int weapon, armour, helmet;
};

// Expects the generator to be seeded already. The three draws share one sequence, so changing
// their order would change the gear of every seed.
HallDraw DrawAsTheHall(int level) {
    DataManager* data = DataManager::get_instance();
    HallDraw d{};
    // The divisions drop the remainder: level 20 asks for helmet class 6, armour class 7 and
    // weapon class 6.
    d.helmet = data->WaitSoldierEquipItem(3, data->WaitSoldierClassLevel(level / 5 + 2));
    d.armour = data->WaitSoldierEquipItem(2, data->WaitSoldierClassLevel(level / 3 + 1));
    d.weapon = data->WaitSoldierEquipItem(1, data->WaitSoldierClassLevel(level / 4 + 1));
    return d;
}

// `what` tells the draws of one battle apart: 0 for the knight, 1 for the mercenary. The shifts
// leave two bits for it and ten for the level, so the three values do not overlap: seed 1, level
// 20, draw 1 packs to 4096 + 80 + 1 = 4177. The arithmetic is unsigned, so overflow wraps and is
// harmless.
long GearSeed(int64_t seed, int level, int what) {
    // srand48 keeps the seed's bits nearly as they are, so neighbouring seeds would draw
    // alike; a SplitMix64 finaliser spreads (seed, level, draw) over all 48 bits first.
    uint64_t z = (static_cast<uint64_t>(seed) << 12 ^ static_cast<uint64_t>(level) << 2 ^
                  static_cast<uint64_t>(what)) +
                 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<long>((z ^ (z >> 31)) >> 16);
}

// Reads "7" as 7 to 7 and "3-9" as 3 to 9; "9-3" is refused. On false, `a` and `b` may already
// have been overwritten.
bool ReadPair(const std::string& word, char sep, int low, int high, int& a, int& b) {
    const size_t at = word.find(sep);
    if (at == std::string::npos) {
        if (!ReadInt(word, low, high, a)) return false;
        b = a;
        return true;
    }
    return ReadInt(word.substr(0, at), low, high, a) &&
           ReadInt(word.substr(at + 1), low, high, b) && a <= b;
}

// An empty part in the middle is kept ("1,,2" gives three parts), but a separator at the end adds
// none and an empty word gives no parts.
std::vector<std::string> Split(const std::string& word, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(word);
    for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
    return parts;
}

}  // namespace

// The product is 0 as soon as one list is empty, so such a grid has no battles.
long StudyGrid::cells() const {
    return static_cast<long>(rows.size() * levels.size() * mercenaries.size() * speeds.size());
}

// Peels the cell number like digits, fastest first. With 2 speeds, 2 mercenary rules and 10
// levels, cell 47 gives speed index 1 (23 left), mercenary index 1 (11 left), level index 1 and
// row 1. The cell must lie in 0 … cells() - 1, which also rules out dividing by an empty list's
// size.
StudyCell CellOf(const StudyGrid& grid, long cell) {
    StudyCell c;
    const auto speeds = static_cast<long>(grid.speeds.size());
    const auto mercs = static_cast<long>(grid.mercenaries.size());
    const auto levels = static_cast<long>(grid.levels.size());
    c.speed = grid.speeds[size_t(cell % speeds)];
    cell /= speeds;
    c.mercenary = grid.mercenaries[size_t(cell % mercs)];
    cell /= mercs;
    c.level = grid.levels[size_t(cell % levels)];
    c.row = size_t(cell / levels);
    return c;
}

PartyChanges PartyOf(const StudyGrid& grid, const StudyCell& cell, long battle) {
    PartyChanges party;
    party.level = cell.level;
    // Row, mercenary rule and speed take no part in the seed, so cells that differ only in those
    // draw the same gear for the same battle.
    const int64_t seed = grid.seed + battle;
    if (grid.gear == GearRule::Typical) {
        srand48(GearSeed(seed, cell.level, 0));
        const HallDraw d = DrawAsTheHall(cell.level);
        party.weapon = WornItem{d.weapon, 0, 0};
        party.armour = WornItem{d.armour, 0, 0};
        party.helmet = WornItem{d.helmet, 0, 0};
    } else if (grid.gear == GearRule::Given) {
        const GearLine* line = nullptr;
        for (const GearLine& g : grid.gear_table)
            if (g.level <= cell.level) line = &g;
        if (line != nullptr) {
            party.weapon = line->weapon;
            party.armour = line->armour;
            party.helmet = line->helmet;
        }
    }
    MercenaryRecord m;  // level 0: none
    if (cell.mercenary == MercenaryRule::Typical) {
        // Draw 1 keeps the mercenary's rows apart from the knight's, and reseeding here makes them
        // the same whichever gear rule the knight follows.
        srand48(GearSeed(seed, cell.level, 1));
        const HallDraw d = DrawAsTheHall(cell.level);
        m.level = cell.level;
        m.weapon_row = d.weapon;
        m.armour_row = d.armour;
        m.helmet_row = d.helmet;
        m.contracted = 1;
    }
    party.mercenary = m;
    return party;
}

// Stages count from 0 and both ends are included.
bool ReadStageRange(const std::string& word, int& first, int& last) {
    if (word == "all") {
        first = 0;
        last = content::kChapterStages - 1;
        return true;
    }
    return ReadPair(word, '-', 0, content::kChapterStages - 1, first, last);
}

bool ReadLevelRange(const std::string& word, int step, std::vector<int>& out) {
    int first = 0, last = 0;
    // A step below 1 would keep the loop from ever passing `last`, so it is refused here.
    if (step < 1 || !ReadPair(word, '-', 1, kMaxLevel, first, last)) return false;
    out.clear();
    // The upper end is included only when the steps land on it: "1-10" by 4 gives 1, 5, 9.
    for (int level = first; level <= last; level += step) out.push_back(level);
    return true;
}

bool ReadNumberList(const std::string& word, int low, int high, std::vector<int>& out) {
    std::vector<int> values;
    for (const std::string& part : Split(word, ',')) {
        int v = 0;
        // A repeated number is refused, since it would run the same cells twice.
        if (!ReadInt(part, low, high, v) ||
            std::find(values.begin(), values.end(), v) != values.end())
            return false;
        values.push_back(v);
    }
    // An empty word splits into no parts and ends here.
    if (values.empty()) return false;
    out = values;
    return true;
}

bool ReadBarcodeList(const std::string& word, std::vector<int64_t>& out) {
    std::vector<int64_t> values;
    for (const std::string& part : Split(word, ',')) {
        int64_t v = 0;
        // Negative numbers are refused, and as in ReadNumberList one bad part leaves `out`
        // untouched.
        if (!ReadInt64(part, v) || v < 0) return false;
        values.push_back(v);
    }
    if (values.empty()) return false;
    out = values;
    return true;
}

bool ReadGearTable(const std::string& text, std::vector<GearLine>& out, std::string& error) {
    std::vector<GearLine> lines;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted too, so the number in an error matches the text.
        ++number;
        // Without a '#', find returns npos and the whole line is kept.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string level, weapon, armour, helmet, extra;
        if (!(words >> level)) continue;
        GearLine g;
        // Exactly four words are wanted, so reading a fifth is a failure. Levels must rise
        // strictly because the lookups take the last line that fits.
        if (!(words >> weapon >> armour >> helmet) || (words >> extra) ||
            !ReadInt(level, 1, kMaxLevel, g.level) ||
            !ReadItemWord(weapon, content::kWeaponRows, g.weapon) ||
            !ReadItemWord(armour, content::kArmorRows, g.armour) ||
            !ReadItemWord(helmet, content::kHeadRows, g.helmet) ||
            (!lines.empty() && g.level <= lines.back().level)) {
            error = "gear line " + std::to_string(number) +
                    ": LEVEL WEAPON ARMOUR HELMET, levels rising";
            return false;
        }
        lines.push_back(g);
    }
    if (lines.empty()) {
        error = "the gear table has no line";
        return false;
    }
    out = lines;
    return true;
}

const char* MercenaryRuleName(MercenaryRule rule) {
    return rule == MercenaryRule::Typical ? "typical" : "none";
}

// Must pick the line exactly as PartyOf does, or a report would name gear that was not worn.
std::string GearDescription(const StudyGrid& grid, int level) {
    switch (grid.gear) {
        case GearRule::Typical:
            return "typical";
        case GearRule::Start:
            return "start";
        case GearRule::Given:
            break;
    }
    const GearLine* line = nullptr;
    for (const GearLine& g : grid.gear_table)
        if (g.level <= level) line = &g;
    if (line == nullptr) return "start";
    // Row, property and enhancement, as "3:0:2".
    const auto item = [](const WornItem& w) {
        return std::to_string(w.row) + ":" + std::to_string(w.property) + ":" +
               std::to_string(w.enhance);
    };
    return item(line->weapon) + " " + item(line->armour) + " " + item(line->helmet);
}
