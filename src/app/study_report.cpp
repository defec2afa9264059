/*
 * Builds one self-contained HTML page, with inline SVG charts, from the result cells of a balance
 * study. GroupCells sorts the cells into one table of battle rows by knight levels for each pair
 * of mercenary and speed, and GroupSection draws that table as heat maps, line plots and a list of
 * win rate jumps. The tables hold pointers into the caller's cells, which therefore must outlive
 * them and stay unmoved. A value that is absent travels as NaN through all steps and ends as a
 * grey square or a gap in a line. Rows keep the order in which they first appear, and the jumps
 * are sought between neighbours in that order.
 */
#include "app/study_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>

namespace {

using Json = nlohmann::ordered_json;
// NaN makes every ordered comparison false, so a missing value never passes a threshold; several
// tests below are written to rely on this.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// Each character is looked at once, so the ampersands of the entities written here are not escaped
// again.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Serves for shown values and for SVG coordinates, where one decimal is fine enough. Number(0.456,
// 2) gives "0.46".
std::string Number(double v, int decimals = 1) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// With 20 runs, 11 wins and 2 walk-offs the rate is 0.65. A cell without runs is missing rather
// than 0, so it is not drawn as a lost battle.
double WinRate(const Json& cell) {
    const double runs = cell.value("runs", 0.0);
    if (runs <= 0) return kMissing;
    return (cell.value("wins", 0.0) + cell.value("walk_offs", 0.0)) / runs;
}

// Reads a nested figure such as ticks.median. It is missing when the outer key is absent, is not
// an object or lacks the inner key; an inner value that is there must be a number.
double Field(const Json& cell, const char* key, const char* inner) {
    const auto it = cell.find(key);
    if (it == cell.end() || !it->is_object() || !it->contains(inner)) return kMissing;
    return (*it)[inner].get<double>();
}

// The cells of one mercenary and speed, as a table of rows by levels.
struct Group {
    std::string mercenary;
    int speed = 1;
    // In order of first appearance, not sorted; the position here is the row number used in `at`.
    std::vector<std::string> rows;
    // Sorted once all cells are in, which the axis and the search for the lowest winning level
    // depend on.
    std::vector<int> levels;
    // Keyed by row number and by the level itself, not its index. The cells are not owned.
    std::map<std::pair<size_t, int>, const Json*> at;

    // Null when the study has no cell there, as in a run that is only partly done.
    const Json* Cell(size_t row, int level) const {
        const auto it = at.find({row, level});
        return it == at.end() ? nullptr : it->second;
    }
};

// Takes the cells by reference because the groups keep their addresses; a temporary vector must
// not be passed if the groups outlive the call.
std::vector<Group> GroupCells(const std::vector<Json>& cells) {
    std::vector<Group> groups;
    for (const Json& c : cells) {
        const std::string merc = c.value("mercenary", "none");
        const int speed = c.value("speed", 1);
        auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) {
            return x.mercenary == merc && x.speed == speed;
        });
        if (g == groups.end()) {
            groups.push_back({merc, speed, {}, {}, {}});
            // The push may move the vector's storage and leave the old iterator dangling, so it is
            // taken anew. The row insert below uses the iterator that insert returns for the same
            // reason.
            g = groups.end() - 1;
        }
        const std::string row = c.value("battle", "?");
        auto r = std::find(g->rows.begin(), g->rows.end(), row);
        if (r == g->rows.end()) r = g->rows.insert(g->rows.end(), row);
        const int level = c.value("level", 0);
        if (std::find(g->levels.begin(), g->levels.end(), level) == g->levels.end())
            g->levels.push_back(level);
        // If two cells share row and level, the later one wins.
        g->at[{size_t(r - g->rows.begin()), level}] = &c;
    }
    // Only the levels are sorted. Sorting the rows by name would put "chapter 10" before "chapter
    // 2" and spoil both the numbering in `at` and the comparison of neighbours.
    for (Group& g : groups) std::sort(g.levels.begin(), g.levels.end());
    return groups;
}

// A colour from a table of stops, t in 0 … 1.
std::string Colour(double t, const std::vector<std::array<int, 3>>& stops) {
    // Tested first, because clamping NaN would not give a usable position.
    if (std::isnan(t)) return "#dddddd";
    // The position is stretched over the gaps between the stops, of which there must be at least
    // two. With the win colours, 0.6 becomes 2.4: 40% of the way from stop 2 to stop 3, which is
    // #bdd8e7.
    t = std::clamp(t, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
    // At t = 1 the position is the last stop, which has no successor; the cap uses the last pair
    // with f = 1 instead.
    const size_t k = std::min(static_cast<size_t>(t), stops.size() - 2);
    const double f = t - static_cast<double>(k);
    // Just room for '#', six hex digits and the closing zero.
    char text[8];
    int rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = static_cast<int>(
            std::lround(stops[k][size_t(i)] * (1 - f) + stops[k + 1][size_t(i)] * f));
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return text;
}

// Red through near-white to blue, so the pale middle marks a win rate of one half.
const std::vector<std::array<int, 3>> kWinStops = {
    {178, 24, 43}, {239, 138, 98}, {247, 247, 247}, {103, 169, 207}, {33, 102, 172}};
// Dark to bright, for amounts that have no natural middle.
const std::vector<std::array<int, 3>> kAmountStops = {
    {68, 1, 84}, {59, 82, 139}, {33, 145, 140}, {94, 201, 98}, {253, 231, 37}};

struct Metric {
    const char* title;
    // A plain function pointer, so the lambdas below may not capture anything.
    double (*value)(const Json&);
    bool rate;  // 0 … 1, else scaled from the smallest to the largest value
    int decimals;
};

// GroupSection picks its line plots by position in this table, so reordering it means changing the
// indexes there.
const Metric kMetrics[] = {
    {"Win rate (wins and walk-offs)", WinRate, true, 2},
    {"Median ticks", [](const Json& c) { return Field(c, "ticks", "median"); }, false, 0},
    {"Gold per battle", [](const Json& c) { return Field(c, "gold", "mean"); }, false, 0},
    {"EXP per battle", [](const Json& c) { return Field(c, "exp", "mean"); }, false, 0},
};

// Draws one metric as a grid of squares, rows downwards and levels to the right, with a colour
// legend below. `jumps` only decides which row labels are marked.
std::string HeatMap(const Group& g, const Metric& m, const std::vector<WinRateJump>& jumps) {
    const int labelWidth = 96, top = 26, legend = 34;
    // Squares shrink as the grid grows, within limits: 20 levels give 30, cut to 28 pixels; 100
    // levels give 6; 200 give 3, raised to 4, and the picture grows wider. The max avoids dividing
    // by zero.
    const int cw = std::clamp(600 / std::max<int>(1, int(g.levels.size())), 4, 28);
    const int ch = std::clamp(640 / std::max<int>(1, int(g.rows.size())), 6, 22);
    const int width = labelWidth + cw * int(g.levels.size()) + 20;
    const int height = top + ch * int(g.rows.size()) + 30 + legend;
    // Starting from opposite infinities lets the first real value set both ends.
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const auto& [key, cell] : g.at) {
        const double v = m.value(*cell);
        if (std::isnan(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // Rates use the full 0 to 1 scale, so colours can be compared between groups; amounts are
    // scaled within their own map.
    if (m.rate) low = 0, high = 1;
    // When all values are equal the range would be 0 and the division below would fail. If every
    // cell is 120 the scale becomes 120 to 121 and all take the lowest colour.
    if (!(high > low)) high = low + 1;
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) +
                      "' height='" + std::to_string(height) + "' font-family='sans-serif'>";
    svg += "<text x='0' y='16' font-size='14' font-weight='bold'>" + Escape(m.title) + "</text>";
    const int font = std::min(11, ch);
    for (size_t r = 0; r < g.rows.size(); ++r) {
        const int y = top + int(r) * ch;
        // A row is marked when it is the later one of a jump, matched by its label.
        const bool jumped = std::any_of(jumps.begin(), jumps.end(),
                                        [&](const WinRateJump& j) { return j.to == g.rows[r]; });
        // Below 8 pixels a row is too low for its own label, so only every fifth is named, plus
        // each row that jumps.
        if (ch >= 8 || r % 5 == 0 || jumped)
            svg += "<text x='" + std::to_string(labelWidth - 4) + "' y='" +
                   std::to_string(y + ch - 1) + "' font-size='" + std::to_string(font) +
                   "' text-anchor='end'" + (jumped ? " fill='#c00' font-weight='bold'" : "") + ">" +
                   (jumped ? "&#9656; " : "") + Escape(g.rows[r]) + "</text>";
        for (size_t l = 0; l < g.levels.size(); ++l) {
            const Json* cell = g.Cell(r, g.levels[l]);
            // A missing cell and a missing value both become NaN here, then a grey square whose
            // tooltip says "-".
            const double v = cell != nullptr ? m.value(*cell) : kMissing;
            const double t = (v - low) / (high - low);
            svg += "<rect x='" + std::to_string(labelWidth + int(l) * cw) + "' y='" +
                   std::to_string(y) + "' width='" + std::to_string(cw) + "' height='" +
                   std::to_string(ch) + "' fill='" + Colour(t, m.rate ? kWinStops : kAmountStops) +
                   "'><title>" + Escape(g.rows[r]) + ", level " + std::to_string(g.levels[l]) +
                   ": " + (std::isnan(v) ? "-" : Number(v, m.decimals)) + "</title></rect>";
        }
    }
    const int axis = top + ch * int(g.rows.size());
    // Rounded up, so labels stand at least 30 pixels apart: squares of 6 pixels label every fifth
    // level, squares of 28 every second.
    const int every = std::max(1, (30 + cw - 1) / cw);  // room for three digits
    for (size_t l = 0; l < g.levels.size(); l += size_t(every))
        svg += "<text x='" + std::to_string(labelWidth + int(l) * cw + cw / 2) + "' y='" +
               std::to_string(axis + 13) + "' font-size='10' text-anchor='middle'>" +
               std::to_string(g.levels[l]) + "</text>";
    svg += "<text x='" + std::to_string(labelWidth) + "' y='" + std::to_string(axis + 26) +
           "' font-size='11'>knight level</text>";
    const int ly = axis + 34;
    // A strip of 100 bars, 2 pixels each. Dividing by 99 makes the last bar exactly 1, so both end
    // colours appear.
    for (int k = 0; k < 100; ++k)
        svg += "<rect x='" + std::to_string(labelWidth + k * 2) + "' y='" + std::to_string(ly) +
               "' width='2' height='10' fill='" +
               Colour(k / 99.0, m.rate ? kWinStops : kAmountStops) + "'/>";
    svg += "<text x='" + std::to_string(labelWidth - 4) + "' y='" + std::to_string(ly + 9) +
           "' font-size='10' text-anchor='end'>" + Number(low, m.decimals) + "</text>";
    svg += "<text x='" + std::to_string(labelWidth + 204) + "' y='" + std::to_string(ly + 9) +
           "' font-size='10'>" + Number(high, m.decimals) + "</text>";
    return svg + "</svg>";
}

struct Series {
    std::string name;
    // Joined in the order given, so x should rise along the list.
    std::vector<std::pair<double, double>> points;  // NaN y: a gap
};

const char* const kSeriesColours[] = {"#1b9e77", "#d95f02", "#7570b3", "#e7298a",
                                      "#66a61e", "#e6ab02", "#a6761d", "#444444"};

// Picks a step of 1, 2, 5 or 10 times a power of ten that splits the span into about five parts: a
// span of 37 gives 7.4 and so 10, a span of 0.8 gives 0.16 and so 0.2. The span must be above 0,
// since its logarithm is taken.
double NiceStep(double span) {
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (raw <= f * power) return f * power;
    return 10 * power;
}

// Draws the series over shared axes with a legend at the right. With `xNames` the x axis shows
// those names at their positions; without it, round numbers.
std::string LinePlot(const std::string& title, const std::string& xLabel, const std::string& yLabel,
                     const std::vector<Series>& series,
                     const std::vector<std::pair<double, std::string>>& xNames = {}) {
    const int width = 620, height = 300, left = 60, right = 150, top = 28, bottom = 44;
    // The y axis starts at 0 and not at the smallest value, so heights can be compared by eye.
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = 0, y1 = -x0;
    for (const Series& s : series)
        for (const auto& [x, y] : s.points) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            // A gap still widens the x range but not the y range, so a row that never wins keeps
            // its place on the axis.
            if (!std::isnan(y)) y1 = std::max(y1, y);
        }
    // A single x would give a range of 0 and a division by zero in `px`.
    if (!(x1 > x0)) x1 = x0 + 1;
    // Also covers a plot whose y values are all gaps, where y1 is still minus infinity: the axis
    // then runs from 0 to 1.
    if (!(y1 > y0)) y1 = y0 + 1;
    const double yStep = NiceStep(y1 - y0);
    // The top is raised to a whole step, so the highest grid line is the frame's edge: a maximum
    // of 37 with step 10 gives 40.
    y1 = std::ceil(y1 / yStep) * yStep;
    const double pw = width - left - right, ph = height - top - bottom;
    const auto px = [&](double x) { return left + (x - x0) / (x1 - x0) * pw; };
    // SVG counts y downwards, so the value is taken from the bottom edge upwards.
    const auto py = [&](double y) { return top + ph - (y - y0) / (y1 - y0) * ph; };
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) +
                      "' height='" + std::to_string(height) + "' font-family='sans-serif'>";
    svg += "<text x='0' y='16' font-size='14' font-weight='bold'>" + Escape(title) + "</text>";
    // The half step of slack keeps the top line when repeated adding has drifted slightly past y1.
    for (double y = y0; y <= y1 + yStep / 2; y += yStep)
        svg += "<line x1='" + Number(left) + "' x2='" + Number(left + pw) + "' y1='" +
               Number(py(y)) + "' y2='" + Number(py(y)) + "' stroke='#ddd'/><text x='" +
               Number(left - 4) + "' y='" + Number(py(y) + 3) +
               "' font-size='10' text-anchor='end'>" + Number(y, yStep < 1 ? 1 : 0) + "</text>";
    if (xNames.empty()) {
        const double xStep = NiceStep(x1 - x0);
        // Starts at the first multiple of the step not below x0, so levels 1 to 100 are labelled
        // 20, 40 and so on rather than 1, 21, 41.
        for (double x = std::ceil(x0 / xStep) * xStep; x <= x1; x += xStep)
            svg += "<text x='" + Number(px(x)) + "' y='" + Number(top + ph + 14) +
                   "' font-size='10' text-anchor='middle'>" + Number(x, 0) + "</text>";
    } else {
        for (const auto& [x, name] : xNames)
            svg += "<text x='" + Number(px(x)) + "' y='" + Number(top + ph + 14) +
                   "' font-size='9' text-anchor='middle'>" + Escape(name) + "</text>";
    }
    svg += "<rect x='" + Number(left) + "' y='" + Number(top) + "' width='" + Number(pw) +
           "' height='" + Number(ph) + "' fill='none' stroke='#888'/>";
    svg += "<text x='" + Number(left + pw / 2) + "' y='" + std::to_string(height - 6) +
           "' font-size='11' text-anchor='middle'>" + Escape(xLabel) + "</text>";
    svg += "<text transform='translate(12," + Number(top + ph / 2) +
           ") rotate(-90)' font-size='11' text-anchor='middle'>" + Escape(yLabel) + "</text>";
    for (size_t k = 0; k < series.size(); ++k) {
        // The colours repeat after eight series, which is also the most that SampledRows yields.
        const char* colour = kSeriesColours[k % std::size(kSeriesColours)];
        std::string path;
        // True while the line is being drawn. After a gap the next point starts a new stretch with
        // "M", so no line crosses the missing values.
        bool pen = false;
        for (const auto& [x, y] : series[k].points) {
            if (std::isnan(y)) {
                pen = false;
                continue;
            }
            path += (pen ? " L" : " M") + Number(px(x)) + " " + Number(py(y));
            pen = true;
        }
        if (!path.empty())
            svg +=
                "<path d='" + path + "' fill='none' stroke='" + colour + "' stroke-width='1.6'/>";
        // The legend entry is written even for a series without a single point, so the reader can
        // see that it was there.
        const int ly = top + 12 + int(k) * 15;
        svg += "<line x1='" + Number(left + pw + 10) + "' x2='" + Number(left + pw + 26) +
               "' y1='" + std::to_string(ly - 4) + "' y2='" + std::to_string(ly - 4) +
               "' stroke='" + colour + "' stroke-width='2'/><text x='" + Number(left + pw + 30) +
               "' y='" + std::to_string(ly) + "' font-size='10'>" + Escape(series[k].name) +
               "</text>";
    }
    return svg + "</svg>";
}

// Up to eight rows spread evenly over the grid, for the plots by level.
std::vector<size_t> SampledRows(const Group& g) {
    std::vector<size_t> rows;
    const size_t n = g.rows.size(), want = std::min<size_t>(8, n);
    for (size_t k = 0; k < want; ++k) {
        // Spreads the picks from first to last row: 30 rows give 0, 4, 8, 12, 16, 20, 24, 29. A
        // single row is handled apart because want - 1 would be 0.
        const size_t r = want == 1 ? 0 : k * (n - 1) / (want - 1);
        if (rows.empty() || rows.back() != r) rows.push_back(r);
    }
    return rows;
}

// `groupCells` must hold the cells of `g` and no others, since the jumps found in them are marked
// on this group's maps and listed in its table.
std::string GroupSection(const Group& g, const std::vector<Json>& groupCells) {
    const std::vector<WinRateJump> jumps = FindWinRateJumps(groupCells);
    std::string html =
        "<h2>Mercenary " + Escape(g.mercenary) + ", speed " + std::to_string(g.speed) + "</h2>";
    html += "<div class='maps'>";
    for (const Metric& m : kMetrics) html += "<figure>" + HeatMap(g, m, jumps) + "</figure>";
    html += "</div><div class='plots'>";
    // The first level at which each row is won at least half the time.
    Series first{"win rate at least 0.5", {}};
    std::vector<std::pair<double, std::string>> names;
    // Thins the names under the axis: 30 rows name every third, and fewer than 16 rows name each
    // one.
    const size_t every = std::max<size_t>(1, g.rows.size() / 8);
    for (size_t r = 0; r < g.rows.size(); ++r) {
        double level = kMissing;
        // Levels rise, so the first hit is the lowest. A row that wins too seldom at every level
        // keeps NaN and leaves a gap in the line.
        for (int l : g.levels)
            if (const Json* c = g.Cell(r, l); c != nullptr && WinRate(*c) >= 0.5) {
                level = l;
                break;
            }
        first.points.push_back({double(r), level});
        // Chapter rows are named by their stage number alone, so the names do not collide.
        const std::string name =
            g.rows[r].rfind("chapter ", 0) == 0 ? g.rows[r].substr(8) : g.rows[r];
        if (r % every == 0) names.push_back({double(r), name});
    }
    html += "<figure>" +
            LinePlot("Lowest level that wins at least half", "battle row", "knight level", {first},
                     names) +
            "</figure>";
    const struct {
        const char* title;
        const char* axis;
        // Index into kMetrics: 0 win rate, 1 ticks, 2 gold, 3 EXP.
        int metric;
    } byLevel[] = {{"Win rate by level", "win rate", 0},
                   {"Gold per battle by level", "gold", 2},
                   {"EXP per battle by level", "EXP", 3},
                   {"Median ticks by level", "ticks", 1}};
    for (const auto& plot : byLevel) {
        std::vector<Series> series;
        for (size_t r : SampledRows(g)) {
            Series s{g.rows[r], {}};
            for (int l : g.levels) {
                const Json* c = g.Cell(r, l);
                // A level without a cell is kept as a gap, so the line breaks there instead of
                // joining its neighbours.
                s.points.push_back({double(l), c ? kMetrics[plot.metric].value(*c) : kMissing});
            }
            series.push_back(s);
        }
        html += "<figure>" + LinePlot(plot.title, "knight level", plot.axis, series) + "</figure>";
    }
    html += "</div>";
    html += "<h3>Stages whose win rate jumps from the one before</h3>";
    if (jumps.empty()) {
        html += "<p>No neighbouring rows differ by " + Number(kWinRateJump * 100, 0) +
                " points of win rate or more at any level.</p>";
    } else {
        html +=
            "<table><tr><th>from</th><th>to</th><th>largest at level</th><th>win rate</th>"
            "<th>levels that jump</th></tr>";
        for (const WinRateJump& j : jumps)
            html += "<tr><td>" + Escape(j.from) + "</td><td class='hot'>" + Escape(j.to) +
                    "</td><td>" + std::to_string(j.level) + "</td><td>" + Number(j.before, 2) +
                    " &rarr; " + Number(j.after, 2) + "</td><td>" + std::to_string(j.levels) +
                    "</td></tr>";
        html += "</table>";
    }
    return html;
}

}  // namespace

// Compares each row with the one before it in the same group, level by level, and returns one
// entry for each pair that jumps at one level or more. The entry keeps the level of the largest
// step and the number of levels that jump.
std::vector<WinRateJump> FindWinRateJumps(const std::vector<Json>& cells) {
    std::vector<WinRateJump> jumps;
    for (const Group& g : GroupCells(cells)) {
        // Starts at the second row, so a group with a single row yields nothing.
        for (size_t r = 1; r < g.rows.size(); ++r) {
            WinRateJump j;
            j.from = g.rows[r - 1];
            j.to = g.rows[r];
            double largest = 0;
            for (int l : g.levels) {
                const Json *a = g.Cell(r - 1, l), *b = g.Cell(r, l);
                if (a == nullptr || b == nullptr) continue;
                const double before = WinRate(*a), after = WinRate(*b);
                // The size alone counts, so a stage that is suddenly easier is reported as well as
                // one that is harder: 0.90 to 0.40 and 0.40 to 0.90 are both steps of 0.50.
                const double step = std::abs(after - before);
                // Written as a negation so that a NaN step, from a cell without runs, is skipped
                // too.
                if (!(step >= kWinRateJump)) continue;
                ++j.levels;
                // Strictly larger, so among equal steps the lowest level is kept.
                if (step > largest) {
                    largest = step;
                    j.level = l;
                    j.before = before;
                    j.after = after;
                }
            }
            if (j.levels > 0) jumps.push_back(j);
        }
    }
    return jumps;
}

std::string StudyReportHtml(const std::vector<Json>& cells) {
    std::string html =
        "<!DOCTYPE html><html lang='en'><head><meta charset='utf-8'><title>Glyphwarden balance "
        "study</title><style>body{font-family:sans-serif;margin:16px;color:#222}"
        "figure{display:inline-block;margin:6px 12px 12px 0;vertical-align:top}"
        "table{border-collapse:collapse;font-size:13px}td,th{border:1px solid #ccc;"
        "padding:2px 8px}td.hot{color:#c00;font-weight:bold}</style></head><body>"
        "<h1>Balance study</h1>";
    long battles = 0;
    for (const Json& c : cells) battles += c.value("runs", 0L);
    // Taken from the first cell and shown for the whole page, so the cells are expected to come
    // from a study with one gear rule.
    const std::string gear = cells.empty() ? "-" : cells.front().value("gear", "-");
    html += "<p>" + std::to_string(cells.size()) + " cells, " + std::to_string(battles) +
            " battles; gear " + Escape(gear) +
            ". Win rate counts wins and walk-offs. Hover a cell for its value.</p>";
    const std::vector<Group> groups = GroupCells(cells);
    for (const Group& g : groups) {
        // Copies this group's cells in their original order, which keeps the rows in the same
        // order as in `g`. The defaults "none" and 1 must match those in GroupCells, or a cell
        // without these keys would be missing from its section.
        std::vector<Json> mine;
        for (const Json& c : cells)
            if (c.value("mercenary", "none") == g.mercenary && c.value("speed", 1) == g.speed)
                mine.push_back(c);
        html += GroupSection(g, mine);
    }
    return html + "</body></html>\n";
}

bool WriteStudyReport(const std::string& path, const std::vector<Json>& cells, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << StudyReportHtml(cells);
    // Closed before the test, because the last buffered bytes are written only then and a full
    // disk may show only here. A file that could not be opened fails the same test.
    out.close();
    if (!out) {
        error = "cannot write the report " + path;
        return false;
    }
    return true;
}
