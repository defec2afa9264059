// study: a grid of seeded battles (battle rows × knight levels × mercenary × speed), one
// JSON line per cell, and with --report a page of plots.

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/battle_fan_out.h"
#include "app/battle_tally.h"
#include "app/command_words.h"
#include "app/commands.h"
#include "app/options.h"
#include "app/progress_meter.h"
#include "app/shard_merge.h"
#include "app/shard_range.h"
#include "app/study_grid.h"
#include "app/study_report.h"
#include "platform/store/current_store.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: study [--chapters all|S|A-B] [--dungeon] [--barcodes N,N,...] --levels A-B "
    "[--step N] [--gear typical|start|FILE] [--mercenary none|typical|both] [--speeds 1,2,3] "
    "[--runs K] [--seed S] [--jobs J] [--shard I/N] [--report FILE.html]";
constexpr long kMaxRuns = 1'000'000;
// Limits the whole grid, not one shard's part of it: ReadGrid checks it before --shard is read.
constexpr long kMaxBattles = 1'000'000'000;
constexpr int kMaxJobs = 256;

int Refuse(CommandContext& ctx, const std::string& why) {
    ctx.err << why << " (" << kUsage << ")\n";
    return kExitBadInput;
}

// Fills grid in a fixed order, so the rows come out as chapters, dungeon, barcodes, whatever their
// order on the command line. An option that is absent leaves the grid's own default. On false,
// error holds the reason and grid may be half filled, so the caller must drop it.
bool ReadGrid(const CommandWords& words, StudyGrid& grid, std::string& error) {
    if (const std::string* w = words.value("--chapters")) {
        int first = 0, last = 0;
        if (!ReadStageRange(*w, first, last)) {
            error = "--chapters takes all, a stage S or stages A-B, 0-79";
            return false;
        }
        // Both ends count: 3-5 gives the three rows "chapter 3", "chapter 4" and "chapter 5".
        for (int s = first; s <= last; ++s) {
            StudyRow row;
            row.request.mode = BattleMode::Chapter;
            row.request.stage = s;
            row.label = "chapter " + std::to_string(s);
            grid.rows.push_back(row);
        }
    }
    if (words.flag("--dungeon")) {
        StudyRow row;
        row.request.mode = BattleMode::Dungeon;
        row.label = "dungeon";
        grid.rows.push_back(row);
    }
    if (const std::string* w = words.value("--barcodes")) {
        std::vector<int64_t> codes;
        if (!ReadBarcodeList(*w, codes)) {
            error = "--barcodes takes non-negative numbers separated by commas";
            return false;
        }
        for (int64_t code : codes) {
            StudyRow row;
            row.request.mode = BattleMode::Scan;
            row.request.barcode = code;
            row.label = "barcode " + std::to_string(code);
            grid.rows.push_back(row);
        }
    }
    if (grid.rows.empty()) {
        error = "name the battles: --chapters, --dungeon and/or --barcodes";
        return false;
    }
    // Read ahead of --levels, whose reader needs the step: 10-30 with step 10 gives the levels 10,
    // 20 and 30.
    int step = 1;
    if (const std::string* w = words.value("--step"); w && !ReadInt(*w, 1, 999, step)) {
        error = "--step takes 1-999";
        return false;
    }
    const std::string* levels = words.value("--levels");
    // There is no default range, so a missing --levels is refused with the same message as a
    // malformed one.
    if (levels == nullptr || !ReadLevelRange(*levels, step, grid.levels)) {
        error = "--levels takes A-B (or L), 1-999";
        return false;
    }
    if (const std::string* w = words.value("--gear")) {
        if (*w == "typical") {
            grid.gear = GearRule::Typical;
        } else if (*w == "start") {
            grid.gear = GearRule::Start;
        } else {
            // Any other word is a path, so a file that is itself called typical or start has to be
            // given as ./typical or ./start. The rule turns to Given only once the table has
            // parsed.
            std::ifstream in(*w);
            if (!in) {
                error = "--gear: cannot read " + *w;
                return false;
            }
            std::stringstream text;
            text << in.rdbuf();
            if (!ReadGearTable(text.str(), grid.gear_table, error)) return false;
            grid.gear = GearRule::Given;
        }
    }
    if (const std::string* w = words.value("--mercenary")) {
        if (*w == "none")
            grid.mercenaries = {MercenaryRule::None};
        else if (*w == "typical")
            grid.mercenaries = {MercenaryRule::Typical};
        else if (*w == "both")
            grid.mercenaries = {MercenaryRule::None, MercenaryRule::Typical};
        else {
            error = "--mercenary takes none, typical or both";
            return false;
        }
    }
    if (const std::string* w = words.value("--speeds");
        w && !ReadNumberList(*w, 1, 3, grid.speeds)) {
        error = "--speeds takes 1, 2 and/or 3 separated by commas";
        return false;
    }
    if (const std::string* w = words.value("--runs")) {
        // Checked as 64 bits before it is narrowed to long, so a huge number is refused and not
        // cut short. The lower bound of 1 matters too: runStudyCommand divides by grid.runs.
        int64_t runs = 0;
        if (!ReadInt64(*w, runs) || runs < 1 || runs > kMaxRuns) {
            error = "--runs takes 1-1000000";
            return false;
        }
        grid.runs = static_cast<long>(runs);
    }
    if (const std::string* w = words.value("--seed");
        w && (!ReadInt64(*w, grid.seed) || grid.seed < 0 || grid.seed > (int64_t{1} << 40))) {
        error = "--seed takes a number 0-2^40";
        return false;
    }
    // Comes last because the count depends on everything read above. All 80 stages, 999 levels,
    // both mercenary rules and three speeds make 479520 cells, so 2085 runs (999799200 battles)
    // pass and 2086 (1000278720) do not.
    if (grid.battles() > kMaxBattles) {
        error = "the grid has more than 10^9 battles";
        return false;
    }
    return true;
}

// The words that identify a cell, in the order they are printed; the summary fields are appended
// behind them. Gear is described per level because a gear table can change with it.
Json CellWords(const StudyGrid& grid, const StudyCell& cell) {
    return {{"battle", grid.rows[cell.row].label},
            {"level", cell.level},
            {"gear", GearDescription(grid, cell.level)},
            {"mercenary", MercenaryRuleName(cell.mercenary)},
            {"speed", cell.speed}};
}

}  // namespace

int runStudyCommand(CommandContext& ctx) {
    std::string error;
    const auto words = CommandWords::Parse(
        ctx.args,
        {"--chapters", "--barcodes", "--levels", "--step", "--gear", "--mercenary", "--speeds",
         "--runs", "--seed", "--jobs", "--shard", "--report"},
        {"--dungeon"}, error);
    if (!words) return Refuse(ctx, error);
    if (!words->positionals().empty())
        return Refuse(ctx, "unexpected word " + words->positionals()[0]);
    StudyGrid grid;
    if (!ReadGrid(*words, grid, error)) return Refuse(ctx, error);
    int jobs = 1;
    if (const std::string* w = words->value("--jobs"); w && !ReadInt(*w, 1, kMaxJobs, jobs))
        return Refuse(ctx, "--jobs takes 1-256");
    Shard shard;
    const std::string* shardWord = words->value("--shard");
    if (shardWord != nullptr && !ReadShard(*shardWord, shard))
        return Refuse(ctx, "--shard takes I/N, 1 <= I <= N <= 100000");
    const std::string* report = words->value("--report");
    if (report != nullptr && shardWord != nullptr)
        return Refuse(ctx, "a shard has part of the grid: draw the report with merge --report");

    // Taken once, so all battles start from the same clock setting and a shard's header records
    // that same one.
    const std::optional<int64_t> clock =
        ctx.options != nullptr ? ctx.options->clockEpoch : std::nullopt;
    // The battles run on copies in memory, from a new game.
    storage::setCurrent(storage::SettingsStore::inMemory());

    const ShardRange range = RangeOfShard(grid.battles(), shard);
    // i counts from the start of the shard's range, not of the grid. With 20 runs a cell,
    // range.first 40 and i 7, the battle is 47: cell 47 / 20 = 2, repeat 47 % 20 = 7, seed S + 7.
    // Every cell therefore meets the same seeds, and a battle plays alike in a shard and in the
    // whole run.
    const auto run = [&](long i) {
        const long battle = range.first + i;
        const StudyCell cell = CellOf(grid, battle / grid.runs);
        SimulationSetup setup;
        setup.request = grid.rows[cell.row].request;
        setup.speed = static_cast<float>(cell.speed);
        setup.clock = clock;
        setup.party = PartyOf(grid, cell, battle % grid.runs);
        return BattleSimulation(setup).Run(static_cast<long>(grid.seed + battle % grid.runs));
    };
    ProgressMeter progress =
        ProgressMeter::ForStandardError("study", "battles", range.last - range.first, ctx.err);
    // Tallies add in any order, so each cell keeps only its tally, never its battles.
    std::map<long, BattleTally> tallies;
    // Must number battles exactly as run does, offset included, or results would land in another
    // cell's tally.
    const auto take = [&](long i, const SimulatedBattle& b) {
        tallies[(range.first + i) / grid.runs].Add(b);
    };
    // A failure here leaves ctx.out empty, since the lines are gathered in text and written only
    // after all battles are done.
    if (!RunBattles(range.last - range.first, jobs, run, progress, take, error)) {
        ctx.err << "study: " << error << "\n";
        return 1;
    }
    progress.Finish();

    std::vector<Json> cells;
    std::string text;
    // A shard's output opens with this line for merge. cells and runs are those of the whole grid,
    // not of the shard's part.
    if (shardWord != nullptr)
        text += Json{{"shard", {{"index", shard.index}, {"count", shard.count}}},
                     {"job", JobWords(ctx.args, {"--shard", "--jobs", "--report"}, clock)},
                     {"cells", grid.cells()},
                     {"runs", grid.runs}}
                    .dump() +
                "\n";
    // The map is sorted by cell number, so lines follow the grid whatever order the battles
    // finished in. A cell with no battle in this shard has no entry and gets no line.
    for (const auto& [cellIndex, tally] : tallies) {
        Json line = CellWords(grid, CellOf(grid, cellIndex));
        // Kept in a named local because items() only refers to the object it is called on; called
        // on a temporary in the loop head, it would be left dangling.
        const Json summary = tally.Summary();
        for (const auto& item : summary.items()) line[item.key()] = item.value();
        if (shardWord != nullptr) {
            // A range may end inside a cell: with 20 runs and a border at battle 50, cell 2 has
            // battles 40-49 in one shard and 50-59 in the next. The number and the kept tally let
            // the parts be joined.
            line["cell"] = cellIndex;
            line["kept"] = tally.Kept();
        } else {
            cells.push_back(line);
        }
        text += line.dump() + "\n";
    }
    ctx.out << text;
    // The lines are already out by now, so a page that cannot be written costs only the page and
    // the exit code.
    if (report != nullptr && !WriteStudyReport(*report, cells, error)) {
        ctx.err << "study: " << error << "\n";
        return 1;
    }
    return kExitOk;
}

int runMergeCommand(CommandContext& ctx) {
    std::string error;
    constexpr const char* kMergeUsage = "usage: merge [--report FILE.html] FILE...";
    const auto words = CommandWords::Parse(ctx.args, {"--report"}, {}, error);
    if (!words || words->positionals().empty()) {
        // words is empty when Parse refused, and error then says why; otherwise only the file
        // names are missing.
        ctx.err << (words ? "name the shard outputs" : error) << " (" << kMergeUsage << ")\n";
        return kExitBadInput;
    }
    std::vector<std::string> texts;
    for (const std::string& path : words->positionals()) {
        // Binary mode keeps the bytes as they are, without newline translation on Windows.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            ctx.err << "merge: cannot read " << path << "\n";
            return kExitBadInput;
        }
        std::stringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    MergeResult merged;
    if (!MergeShards(texts, merged, error)) {
        ctx.err << "merge: " << error << "\n";
        return kExitBadInput;
    }
    const std::string* report = words->value("--report");
    // Only the merged result tells study shards from sim shards, so this cannot be checked
    // earlier. It still precedes the output, so a refusal prints no merged text.
    if (report != nullptr && !merged.study) {
        ctx.err << "merge: --report draws a study; these are sim shards\n";
        return kExitBadInput;
    }
    ctx.out << merged.text;
    if (report != nullptr && !WriteStudyReport(*report, merged.cells, error)) {
        ctx.err << "merge: " << error << "\n";
        return 1;
    }
    return kExitOk;
}
