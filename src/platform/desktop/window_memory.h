#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>

namespace desktop {

// How the player last left the window: its size when not full screen (in window units) and
// whether it was full screen. Kept apart from the saved game, as a desktop setting.
struct WindowShape {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
};

// Sizes outside these are not the player's choice but a damaged file.
inline constexpr int kSmallestWindowWidth = 284;
inline constexpr int kSmallestWindowHeight = 160;
inline constexpr int kLargestWindowSide = 16384;

// "width=W", "height=H", "fullscreen=0|1" lines; unknown lines are skipped. Nothing when the
// size is missing or out of range.
std::optional<WindowShape> ReadWindowShape(std::istream& in);
std::string WindowShapeText(const WindowShape& shape);

// $XDG_CONFIG_HOME/glyphwarden/window.conf (by default ~/.config/glyphwarden/window.conf).
std::filesystem::path WindowMemoryPath();
std::optional<WindowShape> LoadWindowShape(const std::filesystem::path& file);
// Writes a whole new file in place of the old, so a crash leaves one or the other. False when
// it cannot be written.
bool SaveWindowShape(const std::filesystem::path& file, const WindowShape& shape);

// The largest whole scale of the design screen, 1 to 8, whose window fits inside a usable
// display area of this size (at least 1, even on a display smaller than the design screen).
int LargestScaleThatFits(int usableWidth, int usableHeight);

}  // namespace desktop
