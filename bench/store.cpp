// The settings store against the usual way engine settings are kept: one XML document
// rewritten on every flush (temporary file, fsync, rename). The workload is the game's
// heaviest: an inventory action saving all 200 item records, six values each, every value
// followed by a flush, inside one tick, on a save of 1,600 keys.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;
using storage::SettingsStore;
using Value = SettingsStore::Value;

constexpr int kRecords = 200;
constexpr int kSaveKeys = 1600;
constexpr int kStallTicks = 10000;

// The six fields of an inventory record; the last is decimal text, the others integers.
const char* const kRecordKeys[6] = {"NI32QOHU%dIBCM11HA",  "3n1hbhbhue%dda1hhn",
                                    "BHUOHFQBu780bad%daa", "3ioqwbcnq%dhuiq1",
                                    "JHN1h8cnn%djnhnh",    "ni321nbqq%doopqjj97cq"};

std::string recordKey(int field, int record) {
    char key[64];
    std::snprintf(key, sizeof key, kRecordKeys[field], record);
    return key;
}

// --- the baseline -------------------------------------------------------------------------

// Appends `text` to `out` with XML's special characters escaped, the runs between them whole.
void appendEscaped(std::string& out, const std::string& text) {
    size_t from = 0;
    for (size_t at; (at = text.find_first_of("&<>\"", from)) != std::string::npos; from = at + 1) {
        out.append(text, from, at - from);
        switch (text[at]) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += "&quot;";
        }
    }
    out.append(text, from, std::string::npos);
}

std::string unescapeXml(const std::string& text) {
    static const std::pair<const char*, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : kEntities) {
            if (text.compare(i, std::strlen(entity), entity) == 0) {
                out += c;
                i += std::strlen(entity);
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// Keeps every value in memory and makes a flush durable by writing the whole document.
class XmlFileStore {
public:
    explicit XmlFileStore(std::string path) : path_(std::move(path)) { load(); }

    int getInt(const std::string& key) const {
        auto found = values_.find(key);
        return found == values_.end() ? 0 : std::get<int>(found->second);
    }
    void setInt(const std::string& key, int value) { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) { values_[key] = value; }
    size_t size() const { return values_.size(); }

    // The document is written into one buffer as large as the last one, so what a flush
    // costs is the writing and the fsync, not temporary strings.
    void flush() {
        std::string document;
        document.reserve(lastSize_);
        document += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n";
        for (const auto& [key, value] : values_) {
            const int* number = std::get_if<int>(&value);
            document += number ? "<int key=\"" : "<string key=\"";
            appendEscaped(document, key);
            document += "\">";
            if (number) {
                document += std::to_string(*number);
                document += "</int>\n";
            } else {
                appendEscaped(document, std::get<std::string>(value));
                document += "</string>\n";
            }
        }
        document += "</settings>\n";
        lastSize_ = document.size();
        const std::string temporary = path_ + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, document.data(), document.size()) < 0 || ::fsync(fd) != 0) {
            std::perror("baseline flush");
        }
        ::close(fd);
        std::rename(temporary.c_str(), path_.c_str());
    }

private:
    void load() {
        std::ifstream in(path_);
        std::string line;
        while (std::getline(in, line)) {
            const bool isInt = line.starts_with("<int key=\"");
            if (!isInt && !line.starts_with("<string key=\"")) continue;
            const size_t keyStart = line.find('"') + 1;
            const size_t keyEnd = line.find('"', keyStart);
            const size_t textStart = line.find('>', keyEnd) + 1;
            const size_t textEnd = line.rfind("</");
            const std::string key = unescapeXml(line.substr(keyStart, keyEnd - keyStart));
            const std::string text = line.substr(textStart, textEnd - textStart);
            if (isInt) {
                values_[key] = std::atoi(text.c_str());
            } else {
                values_[key] = unescapeXml(text);
            }
        }
    }

    std::string path_;
    std::map<std::string, Value> values_;
    size_t lastSize_ = 0;
};

// --- shared set-up ------------------------------------------------------------------------

// A folder for the bench's files, removed when the run ends.
class BenchFolder {
public:
    BenchFolder() {
        const char* chosen = std::getenv("GW_BENCH_DIR");
        std::string pattern =
            ((chosen ? fs::path(chosen) : fs::temp_directory_path()) / "gw-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::perror("mkdtemp");
        path_ = pattern;
    }
    ~BenchFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& benchFolder() {
    static const BenchFolder folder;
    return folder.path();
}

// One inventory action: every record saved, each value followed by a flush. `stamp` changes
// between calls so no save is a no-op.
template <class Store>
void saveAllRecords(Store& store, int stamp) {
    for (int record = 0; record < kRecords; ++record) {
        for (int field = 0; field < 5; ++field) {
            store.setInt(recordKey(field, record), stamp + field);
            store.flush();
        }
        store.setString(recordKey(5, record), std::to_string(1700000000 + stamp));
        store.flush();
    }
}

// Fills a store up to the size of a real save: the records plus the other values.
template <class Store>
void fillSave(Store& store) {
    saveAllRecords(store, 0);
    for (int i = kRecords * 6; i < kSaveKeys; ++i) {
        store.setInt("misc" + std::to_string(i), i);
    }
    store.flush();
}

std::unique_ptr<SettingsStore> openFilledSqlite(const std::string& name) {
    const std::string path = (benchFolder() / name).string();
    fs::remove(path);
    auto store = SettingsStore::open(path);
    if (!store->persistent())
        std::fprintf(stderr, "bench: store at %s not persistent\n", path.c_str());
    store->beginTick();
    fillSave(*store);
    store->endTick();
    store->sync();
    return store;
}

// --- (a) one inventory action in a tick ----------------------------------------------------

// What the tick itself pays: the 1,200 sets and flushes and the hand-over at endTick.
void BM_ActionTick_Sqlite(benchmark::State& state) {
    auto store = openFilledSqlite("action.db");
    int stamp = 1;
    for (auto _ : state) {
        store->beginTick();
        saveAllRecords(*store, ++stamp);
        store->endTick();
        state.PauseTiming();
        store->sync();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords * 6);
}
BENCHMARK(BM_ActionTick_Sqlite)->Unit(benchmark::kMicrosecond);

// From the start of the tick until the action is committed.
void BM_ActionUntilDurable_Sqlite(benchmark::State& state) {
    auto store = openFilledSqlite("durable.db");
    int stamp = 1;
    for (auto _ : state) {
        store->beginTick();
        saveAllRecords(*store, ++stamp);
        store->endTick();
        store->sync();
    }
    state.SetItemsProcessed(state.iterations() * kRecords * 6);
}
BENCHMARK(BM_ActionUntilDurable_Sqlite)->Unit(benchmark::kMicrosecond);

// The baseline has no ticks: every flush is a whole durable rewrite, inside the tick.
void BM_ActionTick_XmlBaseline(benchmark::State& state) {
    const std::string path = (benchFolder() / "action.xml").string();
    fs::remove(path);
    XmlFileStore store(path);
    fillSave(store);
    int stamp = 1;
    for (auto _ : state) saveAllRecords(store, ++stamp);
    state.SetItemsProcessed(state.iterations() * kRecords * 6);
}
BENCHMARK(BM_ActionTick_XmlBaseline)->Unit(benchmark::kMillisecond)->Iterations(2);

// --- (b) start-up read -------------------------------------------------------------------

void BM_Startup_Sqlite(benchmark::State& state) {
    const std::string path = (benchFolder() / "startup.db").string();
    openFilledSqlite("startup.db").reset();
    size_t keys = 0;
    for (auto _ : state) {
        auto store = SettingsStore::open(path);
        benchmark::DoNotOptimize(store.get());
        state.PauseTiming();
        keys = store->snapshot().size();
        store.reset();  // closing (the checkpoint, the WAL removed) is not part of start-up
        state.ResumeTiming();
    }
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_Startup_Sqlite)->Unit(benchmark::kMicrosecond);

void BM_Startup_XmlBaseline(benchmark::State& state) {
    const std::string path = (benchFolder() / "startup.xml").string();
    {
        XmlFileStore store(path);
        fillSave(store);
    }
    size_t keys = 0;
    for (auto _ : state) {
        XmlFileStore store(path);
        keys = store.size();
        benchmark::DoNotOptimize(keys);
    }
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_Startup_XmlBaseline)->Unit(benchmark::kMicrosecond);

// --- (c) the longest tick over many action ticks ----------------------------------------

// Time this thread ran, to tell a tick that worked long from one the system preempted.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// 10,000 action ticks back to back, the writer committing and checkpointing behind them;
// the slowest tick is what a player would see as a stutter.
void BM_LongestActionTick_Sqlite(benchmark::State& state) {
    auto store = openFilledSqlite("stall.db");
    using Clock = std::chrono::steady_clock;
    double longestMs = 0;
    double longestCpuMs = 0;
    double totalMs = 0;
    int over2ms = 0;
    int stamp = 1;
    for (auto _ : state) {
        for (int tick = 0; tick < kStallTicks; ++tick) {
            const auto start = Clock::now();
            const double cpuStart = threadCpuMs();
            store->beginTick();
            saveAllRecords(*store, ++stamp);
            store->endTick();
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            longestMs = std::max(longestMs, ms);
            longestCpuMs = std::max(longestCpuMs, threadCpuMs() - cpuStart);
            totalMs += ms;
            if (ms > 2.0) ++over2ms;
        }
        store->sync();
    }
    state.counters["ticks"] = kStallTicks;
    state.counters["max_tick_ms"] = longestMs;
    state.counters["max_tick_cpu_ms"] = longestCpuMs;
    state.counters["mean_tick_ms"] = totalMs / kStallTicks;
    state.counters["ticks_over_2ms"] = over2ms;
}
BENCHMARK(BM_LongestActionTick_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
