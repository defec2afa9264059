#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace {

using storage::SettingsStore;
using storetest::TempFolder;

constexpr int kKeys = 50;

std::string keyOf(int k) {
    return "record" + std::to_string(k);
}

// The child: picks up where the last run stopped and runs action ticks as fast as it can,
// each setting every key to the tick's number, until it is killed.
[[noreturn]] void runTicksUntilKilled(const std::string& path) {
    alarm(30);  // never outlive a parent that died
    auto s = SettingsStore::open(path);
    if (!s->persistent()) _exit(3);
    for (int tick = s->getInt(keyOf(0)) + 1;; ++tick) {
        s->beginTick();
        for (int k = 0; k < kKeys; ++k) {
            s->setInt(keyOf(k), tick);
            s->flush();
        }
        s->endTick();
    }
}

TEST(StoreCrash, AKilledProcessLeavesTheLastCompletedTick) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> delayMs(40, 250);

    int lastTick = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) runTicksUntilKilled(path);

        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(generator)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;

        auto s = SettingsStore::open(path);
        ASSERT_TRUE(s->persistent());
        const auto values = s->snapshot();
        if (values.empty()) continue;  // killed before its first commit
        ASSERT_EQ(values.size(), static_cast<size_t>(kKeys));
        const int tick = s->getInt(keyOf(0));
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(s->getInt(keyOf(k)), tick) << keyOf(k);
        EXPECT_GE(tick, lastTick) << "a committed tick was lost";
        lastTick = tick;
    }
    // Otherwise the rounds above checked nothing but empty files.
    EXPECT_GT(lastTick, 0);
}

}  // namespace
