#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/battle_words.h"
#include "app/command_words.h"
#include "app/commands.h"
#include "app/fighter_json.h"
#include "app/options.h"
#include "content/table_sizes.h"
#include "platform/store/current_store.h"
#include "screens/battle/battle_simulation.h"
#include "state/record_rules.h"
#include "state/shortest_text.h"

namespace {

constexpr const char* kUsage =
    "usage: sim (--barcode N [--tier T] | --chapter S | --dungeon | --duel CODE) [--speed 1|2|3] "
    "[--runs K] [--seed S] [--jobs J] [--each] [--keep] [--level L] [--weapon ITEM] "
    "[--armour ITEM] [--helmet ITEM] [--mercenary LEVEL:W:A:H|none]   "
    "(ITEM = ROW[:PROPERTY[:PLUS]]; --keep needs the global --save FILE before sim)";
constexpr int kMaxRuns = 10'000'000;
constexpr int kMaxJobs = 256;

int Refuse(CommandContext& ctx, const std::string& why) {
    ctx.err << why << " (" << kUsage << ")\n";
    return kExitBadInput;
}

bool ReadMercenary(const std::string& word, MercenaryRecord& out) {
    if (word == "none") {
        out = MercenaryRecord{};
        return true;
    }
    std::vector<std::string> parts;
    std::stringstream in(word);
    for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
    if (parts.size() != 4) return false;
    MercenaryRecord m;
    if (!ReadInt(parts[0], 1, kMaxLevel, m.level) ||
        !ReadInt(parts[1], 0, content::kWeaponRows - 1, m.weapon_row) ||
        !ReadInt(parts[2], 0, content::kArmorRows - 1, m.armour_row) ||
        !ReadInt(parts[3], 0, content::kHeadRows - 1, m.helmet_row))
        return false;
    m.contracted = 1;
    out = m;
    return true;
}

constexpr const char* kNoItem = "-";

std::string Serialise(const SimulatedBattle& b) {
    return std::to_string(b.seed) + " " + b.outcome + " " + std::to_string(b.ticks) + " " +
           std::to_string(b.exp) + " " + std::to_string(b.gold) + " " + std::to_string(b.reward) +
           " " + ShortestText(b.knight_hp) + " " + std::to_string(b.reward_kind) + " " +
           std::to_string(b.reward_amount) + " " +
           (b.reward_item.empty() ? kNoItem : b.reward_item) + " " + std::to_string(b.level_after) +
           " " + std::to_string(b.exp_after) + "\n";
}

bool Deserialise(const std::string& line, SimulatedBattle& b) {
    std::istringstream in(line);
    if (!(in >> b.seed >> b.outcome >> b.ticks >> b.exp >> b.gold >> b.reward >> b.knight_hp >>
          b.reward_kind >> b.reward_amount >> b.reward_item >> b.level_after >> b.exp_after))
        return false;
    if (b.reward_item == kNoItem) b.reward_item.clear();
    return true;
}

std::vector<SimulatedBattle> RunChunk(const SimulationSetup& setup, long first, long count) {
    std::vector<SimulatedBattle> out;
    out.reserve(static_cast<size_t>(count));
    BattleSimulation sim(setup);
    for (long i = 0; i < count; ++i) out.push_back(sim.Run(first + i));
    return out;
}

// The battles one after another on one saved game; after each, what it left is written to
// the saved game's file, so every result is kept as the player's would be.
std::vector<SimulatedBattle> RunKept(const SimulationSetup& setup, long first, long count,
                                     storage::SettingsStore& file) {
    std::vector<SimulatedBattle> out;
    out.reserve(static_cast<size_t>(count));
    BattleSimulation sim(setup);
    for (long i = 0; i < count; ++i) {
        out.push_back(sim.Run(first + i));
        for (const auto& [key, value] : sim.saved_game()) {
            if (const int* v = std::get_if<int>(&value))
                file.setInt(key, *v);
            else
                file.setString(key, std::get<std::string>(value));
        }
        file.flush();
    }
    file.sync();
    return out;
}

nlohmann::ordered_json RewardJson(const SimulatedBattle& b) {
    if (b.reward_kind == 0) return nullptr;
    return {{"kind", b.reward_kind},
            {"amount", b.reward_amount},
            {"item", b.reward_item.empty() ? nlohmann::ordered_json(nullptr)
                                           : nlohmann::ordered_json(b.reward_item)}};
}

// Splits the runs over `jobs` processes; each sends its battles back through a pipe.
bool RunForked(const SimulationSetup& setup, long seed, long runs, int jobs,
               std::vector<SimulatedBattle>& out, std::string& error) {
    struct Child {
        pid_t pid;
        int fd;
    };
    std::vector<Child> children;
    std::fflush(nullptr);
    for (int j = 0; j < jobs; ++j) {
        const long first = runs * j / jobs, last = runs * (j + 1) / jobs;
        int fds[2];
        if (pipe(fds) != 0) {
            error = "cannot open a pipe";
            return false;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            error = "cannot start a process";
            return false;
        }
        if (pid == 0) {
            close(fds[0]);
            std::string text;
            for (const SimulatedBattle& b : RunChunk(setup, seed + first, last - first))
                text += Serialise(b);
            size_t sent = 0;
            while (sent < text.size()) {
                const ssize_t n = write(fds[1], text.data() + sent, text.size() - sent);
                if (n <= 0) _exit(1);
                sent += static_cast<size_t>(n);
            }
            close(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        children.push_back({pid, fds[0]});
    }
    bool ok = true;
    for (const Child& c : children) {
        std::string text;
        char buffer[65536];
        for (ssize_t n; (n = read(c.fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, size_t(n));
        close(c.fd);
        int status = 0;
        waitpid(c.pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            SimulatedBattle b;
            if (Deserialise(line, b)) out.push_back(b);
        }
    }
    std::sort(out.begin(), out.end(),
              [](const SimulatedBattle& a, const SimulatedBattle& b) { return a.seed < b.seed; });
    if (!ok || static_cast<long>(out.size()) != runs) {
        error = "a simulation process failed";
        return false;
    }
    return true;
}

double Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

int Percentile90(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t rank = static_cast<size_t>(std::ceil(0.9 * static_cast<double>(v.size())));
    return v[std::max<size_t>(rank, 1) - 1];
}

nlohmann::ordered_json Summary(const std::vector<SimulatedBattle>& battles, bool each) {
    int wins = 0, losses = 0, walkOffs = 0;
    double exp = 0, gold = 0, hp = 0;
    std::vector<int> ticks;
    for (const SimulatedBattle& b : battles) {
        wins += b.outcome == "victory";
        losses += b.outcome == "defeat";
        walkOffs += b.outcome == "walk-off";
        exp += b.exp;
        gold += b.gold;
        hp += b.knight_hp;
        ticks.push_back(b.ticks);
    }
    const double n = battles.empty() ? 1.0 : static_cast<double>(battles.size());
    nlohmann::ordered_json out = {
        {"runs", battles.size()},
        {"wins", wins},
        {"losses", losses},
        {"walk_offs", walkOffs},
        {"ticks", {{"median", Median(ticks)}, {"p90", Percentile90(ticks)}}},
        {"exp", {{"mean", exp / n}}},
        {"gold", {{"mean", gold / n}}},
        {"knight_hp_left", {{"mean", hp / n}}},
    };
    if (each) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const SimulatedBattle& b : battles)
            list.push_back({{"seed", b.seed},
                            {"outcome", b.outcome},
                            {"ticks", b.ticks},
                            {"exp", b.exp},
                            {"gold", b.gold},
                            {"reward_sum", b.reward},
                            {"knight_hp", ShortestFloat(b.knight_hp)},
                            {"reward", RewardJson(b)},
                            {"level_after", b.level_after},
                            {"exp_after", b.exp_after}});
        out["battles"] = list;
    }
    return out;
}

}  // namespace

// sim: whole battles headless at full speed, one JSON summary. Battle i is seeded with S + i.
// "wins" counts the battles won by killing every monster, "walk_offs" those won by walking
// off the field, "losses" the lost ones.
int runSimCommand(CommandContext& ctx) {
    std::string error;
    std::set<std::string> valued(std::begin(kBattleValueOptions), std::end(kBattleValueOptions));
    for (const char* o : {"--speed", "--runs", "--seed", "--jobs", "--level", "--weapon",
                          "--armour", "--helmet", "--mercenary"})
        valued.insert(o);
    const auto words =
        CommandWords::Parse(ctx.args, valued, {kBattleFlagOption, "--each", "--keep"}, error);
    if (!words) return Refuse(ctx, error);
    if (!words->positionals().empty())
        return Refuse(ctx, "unexpected word " + words->positionals()[0]);

    SimulationSetup setup;
    if (!ReadBattleRequest(*words, setup.request, error)) return Refuse(ctx, error);
    int speed = 1, runs = 1, jobs = 1;
    int64_t seed = 1;
    if (const std::string* w = words->value("--speed"); w && !ReadInt(*w, 1, 3, speed))
        return Refuse(ctx, "--speed takes 1, 2 or 3");
    if (const std::string* w = words->value("--runs"); w && !ReadInt(*w, 1, kMaxRuns, runs))
        return Refuse(ctx, "--runs takes 1-10000000");
    if (const std::string* w = words->value("--jobs"); w && !ReadInt(*w, 1, kMaxJobs, jobs))
        return Refuse(ctx, "--jobs takes 1-256");
    if (const std::string* w = words->value("--seed");
        w && (!ReadInt64(*w, seed) || seed < 0 || seed > (int64_t{1} << 40)))
        return Refuse(ctx, "--seed takes a number 0-2^40");
    setup.speed = static_cast<float>(speed);
    if (const std::string* w = words->value("--level")) {
        int level = 0;
        if (!ReadInt(*w, 1, kMaxLevel, level)) return Refuse(ctx, "--level takes 1-999");
        setup.party.level = level;
    }
    struct Place {
        const char* option;
        int rows;
        std::optional<WornItem>* target;
    };
    const Place places[] = {{"--weapon", content::kWeaponRows, &setup.party.weapon},
                            {"--armour", content::kArmorRows, &setup.party.armour},
                            {"--helmet", content::kHeadRows, &setup.party.helmet}};
    for (const Place& p : places) {
        const std::string* w = words->value(p.option);
        if (w == nullptr) continue;
        WornItem item;
        if (!ReadItemWord(*w, p.rows, item)) return Refuse(ctx, std::string("bad ") + p.option);
        *p.target = item;
    }
    if (const std::string* w = words->value("--mercenary")) {
        MercenaryRecord m;
        if (!ReadMercenary(*w, m)) return Refuse(ctx, "--mercenary takes LEVEL:W:A:H or none");
        setup.party.mercenary = m;
    }
    const bool keep = words->flag("--keep");
    const std::string savePath = ctx.options != nullptr ? ctx.options->savePath : std::string();
    if (keep && savePath.empty())
        return Refuse(ctx,
                      "--keep writes the results into a saved game: give --save FILE before sim");
    if (keep && jobs > 1) return Refuse(ctx, "--keep plays the battles in turn: no --jobs");
    if (ctx.options != nullptr) {
        if (!savePath.empty()) setup.saved_game = storage::current().snapshot();
        setup.clock = ctx.options->clockEpoch;
    }
    setup.keep = keep;
    // The battles run on copies in memory; only --keep writes what they left into the file.
    storage::setCurrent(storage::SettingsStore::inMemory());

    std::vector<SimulatedBattle> battles;
    jobs = std::min(jobs, runs);
    if (keep) {
        const std::unique_ptr<storage::SettingsStore> file = storage::SettingsStore::open(savePath);
        if (!file->persistent()) {
            ctx.err << "sim: cannot write the saved game " << savePath << "\n";
            return 1;
        }
        battles = RunKept(setup, static_cast<long>(seed), runs, *file);
    } else if (jobs == 1) {
        battles = RunChunk(setup, static_cast<long>(seed), runs);
    } else if (!RunForked(setup, static_cast<long>(seed), runs, jobs, battles, error)) {
        ctx.err << "sim: " << error << "\n";
        return 1;
    }
    ctx.out << Summary(battles, words->flag("--each")).dump() << "\n";
    return kExitOk;
}
