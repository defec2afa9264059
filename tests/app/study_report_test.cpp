// The study page: the neighbouring stages whose win rate jumps, and a page that stands alone.
#include "app/study_report.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

nlohmann::ordered_json Cell(const std::string& battle, int level, int runs, int wins, int walkOffs,
                            const std::string& mercenary = "none") {
    return {{"battle", battle},
            {"level", level},
            {"gear", "typical"},
            {"mercenary", mercenary},
            {"speed", 1},
            {"runs", runs},
            {"wins", wins},
            {"losses", runs - wins - walkOffs},
            {"walk_offs", walkOffs},
            {"ticks", {{"median", 100.0 + level}, {"p90", 200}}},
            {"exp", {{"mean", 10.0 * level}}},
            {"gold", {{"mean", 8.0 * level}}},
            {"knight_hp_left", {{"mean", 1.5}}}};
}

// Win rates in tenths, rows by levels 1, 11, 21.
std::vector<nlohmann::ordered_json> Grid(const std::vector<std::vector<int>>& tenths,
                                         const std::string& mercenary = "none") {
    std::vector<nlohmann::ordered_json> cells;
    for (size_t r = 0; r < tenths.size(); ++r)
        for (size_t l = 0; l < tenths[r].size(); ++l) {
            const int wins = tenths[r][l] / 2, walkOffs = tenths[r][l] - wins;
            cells.push_back(Cell("chapter " + std::to_string(r), 1 + 10 * int(l), 10, wins,
                                 walkOffs, mercenary));
        }
    return cells;
}

}  // namespace

TEST(StudyReport, CallsOutNeighboursWhoseWinRateJumpsByHalf) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> tenths;
        std::vector<std::string> to;  // the rows called out
        int level = 0;                // of the first jump's largest step
    };
    const Case cases[] = {
        {"smooth", {{0, 5, 9}, {0, 4, 9}, {0, 2, 7}}, {}},
        {"just under half", {{9, 9, 9}, {5, 5, 5}}, {}},
        {"exactly half", {{9, 9, 9}, {4, 9, 9}}, {"chapter 1"}, 1},
        {"a wall at level 11", {{2, 9, 10}, {2, 9, 10}, {0, 1, 9}}, {"chapter 2"}, 11},
        // Equal steps: the lowest level is named.
        {"down and back up",
         {{10, 10, 10}, {0, 0, 10}, {10, 10, 10}},
         {"chapter 1", "chapter 2"},
         1},
    };
    for (const Case& c : cases) {
        const std::vector<WinRateJump> jumps = FindWinRateJumps(Grid(c.tenths));
        std::vector<std::string> to;
        for (const WinRateJump& j : jumps) to.push_back(j.to);
        EXPECT_EQ(to, c.to) << c.what;
        if (!jumps.empty()) {
            EXPECT_EQ(jumps[0].level, c.level) << c.what;
        }
    }
    const auto jumps = FindWinRateJumps(Grid({{10, 10, 10}, {0, 0, 10}}));
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0].from, "chapter 0");
    EXPECT_EQ(jumps[0].levels, 2);
    EXPECT_DOUBLE_EQ(jumps[0].before, 1.0);
    EXPECT_DOUBLE_EQ(jumps[0].after, 0.0);
}

TEST(StudyReport, JumpsAreFoundWithinOneMercenaryOnly) {
    // Without a mercenary chapter 1 is lost, with one it is won: neither group jumps inside.
    auto cells = Grid({{10, 10, 10}, {10, 10, 10}});
    for (const auto& c : Grid({{0, 0, 0}, {0, 0, 0}}, "typical")) cells.push_back(c);
    EXPECT_TRUE(FindWinRateJumps(cells).empty());
}

TEST(StudyReport, APageThatNeedsNothingElseToShow) {
    auto cells = Grid({{0, 5, 10}, {0, 0, 1}});
    cells.push_back(Cell("barcode <8801>", 1, 4, 1, 0));
    const std::string html = StudyReportHtml(cells);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    // Four heat maps and five line plots for the one group.
    size_t svgs = 0;
    for (size_t at = 0; (at = html.find("<svg", at)) != std::string::npos; ++at) ++svgs;
    EXPECT_EQ(svgs, 9u);
    for (const char* outside : {"<script", "src=", "href=", "@import", "url("})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    // The only address on the page is the SVG namespace, which is never fetched.
    const std::regex address("https?://[^'\" ]*");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), address);
         it != std::sregex_iterator(); ++it)
        EXPECT_EQ(it->str(), "http://www.w3.org/2000/svg");
    EXPECT_NE(html.find("barcode &lt;8801&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<8801>"), std::string::npos);
    EXPECT_NE(html.find("<td class='hot'>chapter 1</td>"), std::string::npos);
    // A cell's value is in its tooltip: chapter 0 at level 11 wins half.
    EXPECT_NE(html.find("<title>chapter 0, level 11: 0.50</title>"), std::string::npos);
}
