/*
 * Remembers the window's size and full-screen state in a small text file in the user's
 * configuration folder. Loading parses the file line by line and gives nothing when either side is
 * unusable; saving writes a temporary file and renames it over the old one. LargestScaleThatFits()
 * stands apart and only compares display and design sizes.
 */
#include "platform/desktop/window_memory.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/engine/director.h"

namespace desktop {
namespace {

constexpr int kLargestScale = 8;

bool ReadSide(const std::string& text, int smallest, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number: "800px", " 800" and an overflowing value all fail, and
    // `out` then keeps its old value.
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    if (value < smallest || value > kLargestWindowSide) return false;
    out = value;
    return true;
}

// A relative path would depend on the working directory, so callers treat it as unset.
bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home)) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing user entry also returns 0 but leaves `found` null, so both are checked. pw_dir
    // points into `buffer`; returning it builds the path before the buffer is gone.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        IsAbsolute(found->pw_dir))
        return found->pw_dir;
    return ".";
}

}  // namespace

std::optional<WindowShape> ReadWindowShape(std::istream& in) {
    WindowShape shape;
    bool width = false, height = false;
    for (std::string line; std::getline(in, line);) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
        // The last line of a name decides: a valid width followed by a bad one leaves the size
        // missing.
        if (name == "width") width = ReadSide(value, kSmallestWindowWidth, shape.width);
        if (name == "height") height = ReadSide(value, kSmallestWindowHeight, shape.height);
        if (name == "fullscreen") shape.fullScreen = value == "1";
    }
    if (!width || !height) return std::nullopt;
    return shape;
}

std::string WindowShapeText(const WindowShape& shape) {
    std::ostringstream out;
    out << "width=" << shape.width << "\nheight=" << shape.height
        << "\nfullscreen=" << (shape.fullScreen ? 1 : 0) << "\n";
    return out.str();
}

std::filesystem::path WindowMemoryPath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path base =
        IsAbsolute(configHome) ? std::filesystem::path(configHome) : HomeFolder() / ".config";
    return base / "glyphwarden" / "window.conf";
}

std::optional<WindowShape> LoadWindowShape(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    return ReadWindowShape(in);
}

bool SaveWindowShape(const std::filesystem::path& file, const WindowShape& shape) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path fresh = file.string() + ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        out << WindowShapeText(shape);
        // Flushing first brings write errors of buffered text to light before the check. On
        // failure the old file has not been touched.
        out.flush();
        if (!out) return false;
    }
    // The stream is closed by the end of its block, so the complete file is what gets renamed. It
    // lies in the same folder, which lets the rename replace the old file in one step.
    std::filesystem::rename(fresh, file, ec);
    return !ec;
}

int LargestScaleThatFits(int usableWidth, int usableHeight) {
    int scale = 1;
    // Tests the next scale before taking it: on 1920 × 1080, 3 needs 1704 × 960 and fits, 4 needs
    // 2272 and does not, so the result is 3.
    while (scale < kLargestScale && float(scale + 1) * engine::kDesignWidth <= float(usableWidth) &&
           float(scale + 1) * engine::kDesignHeight <= float(usableHeight))
        ++scale;
    return scale;
}

}  // namespace desktop
