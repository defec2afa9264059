// soak: a long career played on one saved game, its invariants checked throughout
// (app/soak_career.h). One JSON object; exit 1 when an invariant broke, naming it.

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "app/command_words.h"
#include "app/commands.h"
#include "app/options.h"
#include "app/progress_meter.h"
#include "app/soak_career.h"
#include "platform/store/current_store.h"

namespace {

constexpr const char* kUsage =
    "usage: soak [--battles N] [--seed S] [--check-every K]   (needs the global --save FILE "
    "before soak)";
// Bounds both --battles and --check-every. Their two refusal messages spell the number out as
// text, so a new limit has to be written there as well.
constexpr int kMaxBattles = 10'000'000;
constexpr int kExitInvariantBroken = 1;

// Puts the reason first and the usage behind it in parentheses, and hands back the bad-input exit
// code, so a failed check can report and leave in one return statement.
int Refuse(CommandContext& ctx, const std::string& why) {
    ctx.err << why << " (" << kUsage << ")\n";
    return kExitBadInput;
}

// Pads to 16 hex digits: 255 becomes 00000000000000ff. With the closing NUL that is 17 characters,
// within the 20 of the buffer. As text, all 64 bits also survive JSON readers that hold numbers as
// doubles, which are exact only up to 2^53.
std::string Hex(uint64_t v) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

nlohmann::ordered_json ReportJson(const SoakSetup& setup, const SoakReport& r) {
    nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
    long done = 0, refused = 0;
    // Relies on the SoakAction values running from 0 to kSoakActions - 1 without gaps, since one
    // number picks the name and the slot in both arrays. Two kinds with 3 and 1 done and 0 and 2
    // refused give done 4, refused 2, total 6.
    for (int a = 0; a < kSoakActions; ++a) {
        kinds[SoakActionName(static_cast<SoakAction>(a))] = {{"done", r.done[size_t(a)]},
                                                             {"refused", r.refused[size_t(a)]}};
        done += r.done[size_t(a)];
        refused += r.refused[size_t(a)];
    }
    // Stays JSON null while the invariants hold, so the key is present in either case.
    nlohmann::ordered_json broken = nullptr;
    if (!r.broken.empty()) {
        // Splits at the first colon: "a: b: c" gives invariant "a" and detail "b: c", the 2
        // stepping over the colon and the blank. With no colon, npos makes the first substr take
        // the whole text and the detail is empty.
        const size_t colon = r.broken.find(':');
        broken = {{"invariant", r.broken.substr(0, colon)},
                  {"detail", colon == std::string::npos ? "" : r.broken.substr(colon + 2)},
                  {"after", r.broken_after}};
    }
    return {
        {"seed", setup.seed},
        {"battles", r.battles},
        {"outcomes",
         {{"victory", r.victories},
          {"walk_off", r.walk_offs},
          {"defeat", r.defeats},
          {"unfinished", r.unfinished}}},
        {"modes", {{"scan", r.scans}, {"chapter", r.chapters}, {"dungeon", r.dungeons}}},
        {"actions",
         {{"total", done + refused}, {"done", done}, {"refused", refused}, {"kinds", kinds}}},
        {"items",
         {{"rewards", r.reward_items},
          {"expired", r.expired},
          {"owned", r.items},
          {"boxed", r.boxed}}},
        {"checks", {{"invariants", r.checks}, {"file_reads", r.file_checks}}},
        {"career",
         {{"level", r.level},
          {"gold", r.gold},
          {"potions", r.potions},
          {"chapter", r.chapter},
          {"days", static_cast<double>(r.seconds) / 86400.0},
          {"clock_set_back", r.clock_set_back}}},
        {"invariants", r.broken.empty() ? "held" : "broken"},
        {"broken", broken},
        {"save_digest", Hex(r.save_digest)},
    };
}

}  // namespace

int runSoakCommand(CommandContext& ctx) {
    std::string error;
    const auto words =
        CommandWords::Parse(ctx.args, {"--battles", "--seed", "--check-every"}, {}, error);
    if (!words) return Refuse(ctx, error);
    if (!words->positionals().empty())
        return Refuse(ctx, "unexpected word " + words->positionals()[0]);
    SoakSetup setup;
    int battles = 300, every = 100;
    if (const std::string* w = words->value("--battles");
        w && !ReadInt(*w, 1, kMaxBattles, battles))
        return Refuse(ctx, "--battles takes 1-10000000");
    if (const std::string* w = words->value("--check-every");
        w && !ReadInt(*w, 1, kMaxBattles, every))
        return Refuse(ctx, "--check-every takes 1-10000000");
    if (const std::string* w = words->value("--seed");
        w && (!ReadInt64(*w, setup.seed) || setup.seed < 0 || setup.seed > (int64_t{1} << 40)))
        return Refuse(ctx, "--seed takes a number 0-2^40");
    setup.battles = battles;
    setup.file_check_every = every;
    setup.save_path = ctx.options != nullptr ? ctx.options->savePath : std::string();
    if (setup.save_path.empty())
        return Refuse(ctx, "the career is played on a saved game: give --save FILE before soak");
    // options cannot be null here: a null one left save_path empty and was refused just above.
    if (ctx.options->clockEpoch) setup.clock = *ctx.options->clockEpoch;
    // Taken before releaseCurrent, while the store is still the current one.
    setup.saved_game = storage::current().snapshot();
    // The career runs in memory; what it leaves is written into the file after each battle,
    // through the store that read it, so the save stays this process's throughout.
    std::unique_ptr<storage::SettingsStore> file = storage::releaseCurrent();
    // The store now belongs to this function, and each way out from here passes it to
    // closeReleased by move; file must not be used after that.
    if (!file->persistent()) {
        storage::closeReleased(std::move(file));
        ctx.err << "soak: cannot write the saved game " << setup.save_path << "\n";
        return kExitNotSaved;
    }
    ProgressMeter progress =
        ProgressMeter::ForStandardError("soak", "battles", setup.battles, ctx.err);
    // Holds progress by reference, so the meter has to outlive the RunSoak call.
    setup.battles_done = [&progress](long done) { progress.Update(done); };
    const SoakReport report = RunSoak(setup, *file);
    progress.Finish();
    // An empty answer means the store closed well. A failure is reported ahead of the career: no
    // JSON is printed and the exit code is kExitNotSaved, even if an invariant broke too.
    if (const std::string failure = storage::closeReleased(std::move(file)); !failure.empty()) {
        ctx.err << "soak: the career was not saved: " << failure << "\n";
        return kExitNotSaved;
    }
    ctx.out << ReportJson(setup, report).dump() << "\n";
    if (report.broken.empty()) return kExitOk;
    ctx.err << "soak: invariant broken after " << report.broken_after << ": " << report.broken
            << "\n";
    return kExitInvariantBroken;
}
