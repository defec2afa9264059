/*
 * Rebuilds the output of one whole run from the JSON lines its shards printed. MergeShards sorts
 * the lines into heads and cell lines, then requires the heads to agree and to number 1 to N
 * without gap or repeat, and only then adds anything up. The printed figures themselves are not
 * combined: each part's tally is rebuilt from its "kept" value, the tallies are merged, and the
 * summary is computed afresh. `out` is to be read only after a true result.
 */
#include "app/shard_merge.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "app/battle_tally.h"

namespace {

using Json = nlohmann::ordered_json;

// The keys a summary (and a shard's extras) carry; every other key of a cell line names
// the cell.
const std::set<std::string> kFigureKeys = {
    "runs",           "wins",    "losses", "walk_offs", "ticks", "exp", "gold",
    "knight_hp_left", "battles", "cell",   "kept",      "shard", "job"};

struct Head {
    long index = 0, count = 0;
    std::string job;
    long cells = -1, runs = 0;  // cells -1: a sim shard
};

// A missing "cells" leaves h.cells at -1, which is how the caller recognises a sim shard. A false
// result can leave `h` partly filled.
bool ReadHead(const Json& line, Head& h) {
    const auto shard = line.find("shard");
    const auto job = line.find("job");
    if (shard == line.end() || job == line.end() || !job->is_string() || !shard->is_object())
        return false;
    const auto index = shard->find("index"), count = shard->find("count");
    if (index == shard->end() || count == shard->end() || !index->is_number_integer() ||
        !count->is_number_integer())
        return false;
    h.index = index->get<long>();
    h.count = count->get<long>();
    h.job = job->get<std::string>();
    // "runs" is read only beside "cells". A sim line's own "runs" is ignored, so h.runs stays 0
    // there and MergeShards can compare it across sim shards that played different numbers of
    // battles.
    if (const auto cells = line.find("cells"); cells != line.end()) {
        const auto runs = line.find("runs");
        if (!cells->is_number_integer() || runs == line.end() || !runs->is_number_integer())
            return false;
        h.cells = cells->get<long>();
        h.runs = runs->get<long>();
    }
    return h.count >= 1 && h.index >= 1 && h.index <= h.count;
}

struct Cell {
    Json words;
    BattleTally tally;
    bool seen = false;
};

}  // namespace

std::string JobWords(const std::vector<std::string>& args, const std::vector<std::string>& drop,
                     const std::optional<int64_t>& clock) {
    std::string job;
    // A dropped word takes the next one with it: {sim, --shard, 1/4, --seed, 7} with --shard in
    // `drop` gives "sim --seed 7". Jobs are compared as text, so word order counts.
    for (size_t i = 0; i < args.size(); ++i) {
        if (std::find(drop.begin(), drop.end(), args[i]) != drop.end()) {
            ++i;  // and its value
            continue;
        }
        job += (job.empty() ? "" : " ") + args[i];
    }
    if (clock) job += " --clock " + std::to_string(*clock);
    return job;
}

bool MergeShards(const std::vector<std::string>& texts, MergeResult& out, std::string& error) {
    std::vector<Head> heads;
    std::vector<Json> sims;  // by head
    std::vector<Json> cellLines;
    for (const std::string& text : texts) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            Json j = Json::parse(line, nullptr, false);
            if (j.is_discarded() || !j.is_object()) {
                error = "a line that is not a JSON object";
                return false;
            }
            // Cell lines are set aside unchecked, since the grid size is known only once the heads
            // agree; a cell line may therefore come before its head.
            if (j.contains("cell")) {
                cellLines.push_back(std::move(j));
                continue;
            }
            Head h;
            if (!ReadHead(j, h) || (h.cells < 0 && !j.contains("kept"))) {
                error = "a line that is no shard's: run sim or study with --shard I/N";
                return false;
            }
            heads.push_back(h);
            // A study head gets a null placeholder so that sims[k] stays beside heads[k].
            sims.push_back(h.cells < 0 ? std::move(j) : Json());
        }
    }
    if (heads.empty()) {
        error = "no shard in the files";
        return false;
    }
    const Head& first = heads.front();
    // Ordered by shard number, so the battles of sim shards are joined in that order whatever
    // order the texts came in.
    std::map<long, size_t> byIndex;
    for (size_t k = 0; k < heads.size(); ++k) {
        const Head& h = heads[k];
        if (h.job != first.job || h.count != first.count || h.cells != first.cells ||
            h.runs != first.runs) {
            error = "shards of different runs: \"" + first.job + "\" and \"" + h.job + "\"";
            return false;
        }
        if (!byIndex.emplace(h.index, k).second) {
            error =
                "shard " + std::to_string(h.index) + "/" + std::to_string(h.count) + " given twice";
            return false;
        }
    }
    // ReadHead keeps each index within its count and the emplace above refuses repeats, so only
    // gaps remain to be found. Stopping at the first gap means a huge count costs at most one step
    // more than there are heads.
    for (long i = 1; i <= first.count; ++i)
        if (byIndex.count(i) == 0) {
            error =
                "shard " + std::to_string(i) + "/" + std::to_string(first.count) + " is missing";
            return false;
        }

    if (first.cells < 0) {
        if (!cellLines.empty()) {
            error = "study cells among sim shards";
            return false;
        }
        BattleTally total;
        Json battles = Json::array();
        bool listed = false;
        for (const auto& [index, k] : byIndex) {
            BattleTally t;
            if (!BattleTally::FromKept(sims[k]["kept"], t, error)) return false;
            total.Merge(t);
            // `listed` keeps an empty list apart from no list: the result has "battles" as soon as
            // one shard had the key.
            if (const auto b = sims[k].find("battles"); b != sims[k].end()) {
                listed = true;
                for (const auto& battle : *b) battles.push_back(battle);
            }
        }
        Json summary = total.Summary();
        if (listed) summary["battles"] = battles;
        out.text = summary.dump() + "\n";
        out.study = false;
        return true;
    }

    std::vector<Cell> cells(static_cast<size_t>(first.cells));
    for (const Json& line : cellLines) {
        const auto c = line.find("cell");
        if (!c->is_number_integer() || c->get<long>() < 0 || c->get<long>() >= first.cells) {
            error = "a cell outside the grid";
            return false;
        }
        BattleTally t;
        if (!BattleTally::FromKept(line.contains("kept") ? line["kept"] : Json(), t, error))
            return false;
        Cell& cell = cells[size_t(c->get<long>())];
        Json words = Json::object();
        for (const auto& item : line.items())
            if (kFigureKeys.count(item.key()) == 0) words[item.key()] = item.value();
        if (cell.seen && words != cell.words) {
            error = "one cell described two ways";
            return false;
        }
        cell.words = words;
        cell.seen = true;
        cell.tally.Merge(t);
    }
    out.text.clear();
    out.cells.clear();
    for (size_t c = 0; c < cells.size(); ++c) {
        // This catches a lost or repeated cell line. With 100 runs split 50 and 50 between two
        // shards, losing one line leaves 50 and repeating one gives 150, and both are refused.
        // `seen` also refuses a cell without lines when runs is 0.
        if (!cells[c].seen || cells[c].tally.runs() != first.runs) {
            error = "cell " + std::to_string(c) + " has " + std::to_string(cells[c].tally.runs()) +
                    " of its " + std::to_string(first.runs) + " battles";
            return false;
        }
        Json line = cells[c].words;
        const Json summary = cells[c].tally.Summary();
        for (const auto& item : summary.items()) line[item.key()] = item.value();
        out.text += line.dump() + "\n";
        out.cells.push_back(std::move(line));
    }
    out.study = true;
    return true;
}
