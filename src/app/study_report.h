#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The page of a study: for each mercenary and speed of the grid, heat maps of the win rate,
// the median ticks and the gold and EXP per battle by battle row and knight level, line plots
// of the level each stage is first won at and of the pay by level, and the neighbouring
// stages whose win rate jumps. One self-contained HTML file: the plots are SVG drawn here, no
// script and nothing fetched when it is viewed.

// The rate at which two neighbouring stages' win rates at one level differ enough to be
// called out.
inline constexpr double kWinRateJump = 0.5;

struct WinRateJump {
    std::string from, to;  // the two rows, in grid order
    int level = 0;         // the level of the largest jump
    double before = 0, after = 0;
    int levels = 0;  // how many levels jump
};

// `cells`: the lines study prints (battle, level, gear, mercenary, speed and the summary).
std::string StudyReportHtml(const std::vector<nlohmann::ordered_json>& cells);
bool WriteStudyReport(const std::string& path, const std::vector<nlohmann::ordered_json>& cells,
                      std::string& error);

// The jumps among the cells of one mercenary and speed, neighbours in row order only.
std::vector<WinRateJump> FindWinRateJumps(const std::vector<nlohmann::ordered_json>& cells);
