// The tally behind sim's and study's summaries: its medians and percentile, and that tallies
// of any split of a run merge into exactly the whole run's figures.
#include "app/battle_tally.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

SimulatedBattle Battle(const char* outcome, int ticks, int exp = 0, int gold = 0, float hp = 0) {
    SimulatedBattle b;
    b.outcome = outcome;
    b.ticks = ticks;
    b.exp = exp;
    b.gold = gold;
    b.knight_hp = hp;
    return b;
}

// Tallies the half-open range from first up to but not including last; equal bounds give an empty
// tally.
BattleTally TallyOf(const std::vector<SimulatedBattle>& battles, size_t first, size_t last) {
    BattleTally t;
    for (size_t i = first; i < last; ++i) t.Add(battles[i]);
    return t;
}

}  // namespace

TEST(BattleTally, MedianAndNearestRankPercentileFromTheHistogram) {
    struct Case {
        std::vector<int> ticks;
        double median;
        int p90;
    };
    // An even count averages the two middle values, so {5, 1} gives 3. The percentile is the value
    // at rank 0.9 x n rounded up: ten values take the 9th, eleven take the 10th (9.9 rounded up),
    // and four take the 4th. No battles at all give 0 for both.
    const Case cases[] = {
        {{}, 0, 0},
        {{7}, 7, 7},
        {{5, 1}, 3, 5},
        {{3, 1, 2}, 2, 3},
        {{10, 10, 10, 20}, 10, 20},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5.5, 9},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6, 10},
        {{4, 4, 4, 4, 4, 4, 4, 4, 4, 100}, 4, 4},
        {{1, 1, 2, 3}, 1.5, 3},
    };
    for (const Case& c : cases) {
        BattleTally t;
        for (int ticks : c.ticks) t.Add(Battle("defeat", ticks));
        EXPECT_DOUBLE_EQ(t.Median(), c.median) << testing::PrintToString(c.ticks);
        EXPECT_EQ(t.Percentile90(), c.p90) << testing::PrintToString(c.ticks);
    }
}

TEST(BattleTally, EverySplitMergesToTheWholeRunsSummary) {
    // Hit points of very different sizes: added in another order as plain doubles these
    // would round differently, so only an exact sum gives the same bits after a merge.
    std::vector<SimulatedBattle> battles;
    const float hp[] = {16777216.0f, 0.5f, 1.0e-6f, 3.25f, 7.1e7f, 0.1f, 12345.678f, 0.0f};
    const char* outcomes[] = {"victory", "walk-off", "defeat", "unfinished"};
    // 37 and 90 share no factor, so the 64 battles get 64 different tick counts from 100 to 189.
    for (int i = 0; i < 64; ++i)
        battles.push_back(
            Battle(outcomes[i % 4], 100 + (i * 37) % 90, i * 11, i % 5 == 0 ? 0 : 250, hp[i % 8]));
    const std::string whole = TallyOf(battles, 0, battles.size()).Summary().dump();
    // Three parts cut the 64 battles at 21 and 42, so shards differ in size; 100 parts leave some
    // shards empty, and merging those must change nothing.
    for (size_t parts : {1, 2, 3, 4, 7, 64, 100}) {
        BattleTally merged;
        // Merged last shard first: the order of merging does not matter either.
        for (size_t p = parts; p-- > 0;) {
            // One shard's end is computed exactly like the next one's start, so no battle is lost
            // or counted twice.
            BattleTally part =
                TallyOf(battles, battles.size() * p / parts, battles.size() * (p + 1) / parts);
            BattleTally copy;
            std::string error;
            // Each shard goes through its kept form before merging, so that form has to carry the
            // sums without rounding too.
            ASSERT_TRUE(BattleTally::FromKept(part.Kept(), copy, error)) << error;
            merged.Merge(copy);
        }
        EXPECT_EQ(merged.Summary().dump(), whole) << parts << " parts";
    }
}

TEST(BattleTally, CountsAndMeans) {
    BattleTally t;
    t.Add(Battle("victory", 10, 100, 80, 50.5f));
    t.Add(Battle("walk-off", 20, 50, 40, 20.25f));
    t.Add(Battle("defeat", 30, 0, 0, 0));
    t.Add(Battle("unfinished", 40, 6, 0, 1.0f));
    // The unfinished battle counts as a run but not as a win, walk-off or loss, and the means
    // still divide by all four: experience 156 / 4 = 39, gold 120 / 4 = 30. The median is (20 +
    // 30) / 2.
    const auto s = t.Summary();
    EXPECT_EQ(s["runs"], 4);
    EXPECT_EQ(s["wins"], 1);
    EXPECT_EQ(s["walk_offs"], 1);
    EXPECT_EQ(s["losses"], 1);
    EXPECT_DOUBLE_EQ(s["exp"]["mean"].get<double>(), 39.0);
    EXPECT_DOUBLE_EQ(s["gold"]["mean"].get<double>(), 30.0);
    EXPECT_DOUBLE_EQ(s["knight_hp_left"]["mean"].get<double>(), 71.75 / 4);
    EXPECT_DOUBLE_EQ(s["ticks"]["median"].get<double>(), 25.0);
}

TEST(BattleTally, DamagedKeptTalliesAreRefused) {
    BattleTally t;
    t.Add(Battle("victory", 10, 1, 2, 3.0f));
    t.Add(Battle("defeat", 12));
    const nlohmann::json good = t.Kept();
    struct Case {
        const char* what;
        nlohmann::json kept;
    };
    std::vector<Case> cases;
    cases.push_back({"not an object", nlohmann::json::array()});
    for (const char* key : {"runs", "wins", "exp_sum", "ticks", "knight_hp"}) {
        // Each case starts from a fresh copy of the good tally, so it carries a single kind of
        // damage.
        nlohmann::json k = good;
        k.erase(key);
        cases.push_back({key, k});
    }
    nlohmann::json more = good;
    more["runs"] = 3;  // the histogram holds two
    cases.push_back({"runs beyond the histogram", more});
    nlohmann::json wins = good;
    // One win more and the same one loss make 3 outcomes for 2 runs.
    wins["wins"] = 2;
    wins["losses"] = 1;
    cases.push_back({"more outcomes than runs", wins});
    nlohmann::json negative = good;
    // The counts still add up to 2, the number of runs, so the total alone would not give the
    // negative one away.
    negative["ticks"] = {{10, 1}, {12, -1}, {13, 2}};
    cases.push_back({"a negative count", negative});
    nlohmann::json text = good;
    // The text spells the right sum, 2 + 0, so its type is the one thing wrong.
    text["gold_sum"] = "2";
    cases.push_back({"a sum as text", text});
    for (const Case& c : cases) {
        BattleTally out;
        std::string error;
        EXPECT_FALSE(BattleTally::FromKept(c.kept, out, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    BattleTally back;
    std::string error;
    ASSERT_TRUE(BattleTally::FromKept(good, back, error)) << error;
    EXPECT_EQ(back.Summary().dump(), t.Summary().dump());
}
