// What the player sees when the save lets the game down: a notice before quitting when the
// save cannot be used, a banner over the game when saving stops working.
#include <SDL_image.h>

#include <cstring>
#include <sstream>

#include "desktop_fixture.h"
#include "platform/desktop/desktop_window.h"
#include "platform/engine/layer.h"

namespace {

// The window's picture, in the colours of its surface; saved beside the test's files so a
// person can look at it.
SDL_Color pixelAt(SDL_Window* window, int x, int y, const std::filesystem::path& shot) {
    // The surface belongs to the window and must not be freed here. Each call also writes the
    // whole picture to shot, so a later call with the same path replaces the earlier file.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    EXPECT_NE(surface, nullptr);
    if (!surface) return {};
    IMG_SavePNG(surface, shot.string().c_str());
    SDL_LockSurface(surface);
    // The pitch is the length of a row in bytes, padding included, so it can be larger than width
    // times bytes per pixel.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    // Starts at zero because the copy below may fill fewer than four bytes, and SDL_GetRGB reads
    // the whole value.
    Uint32 value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    SDL_Color c{};
    SDL_GetRGB(value, surface->format, &c.r, &c.g, &c.b);
    return c;
}

std::string rgb(SDL_Color c) {
    std::ostringstream out;
    out << int(c.r) << ", " << int(c.g) << ", " << int(c.b);
    return out.str();
}

// Red must be above 70 and more than double both others: 80, 30, 30 passes, while 80, 40, 30 fails
// because 80 is not more than 80. The floor keeps near-black pixels out.
bool reddish(SDL_Color c) {
    return c.r > 70 && c.r > 2 * c.g && c.r > 2 * c.b;
}

class SaveNoticeTest : public DesktopTest {};

TEST_F(SaveNoticeTest, ARefusedSaveIsShownUntilAKeyIsPressed) {
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(1, error)) << error;
    // The key press is queued before the notice opens, since nobody is there to press one and the
    // notice holds until it gets it.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    SDL_PushEvent(&key);
    window.showNotice(
        "the saved game \"/home/ari/save.db\" is damaged (Page 3 is never used); it "
        "was left as it is",
        "(press any key to quit)");
    EXPECT_TRUE(reddish(pixelAt(window.handle(), 284, 160, folder_ / "notice.png")))
        << rgb(pixelAt(window.handle(), 284, 160, folder_ / "notice.png"));
    // The corner must differ from the middle, so a window that is red all over does not pass.
    EXPECT_FALSE(reddish(pixelAt(window.handle(), 5, 5, folder_ / "notice.png")));
}

class EndsAfter : public engine::Layer {
public:
    explicit EndsAfter(int ticks) {
        // The count goes up before the comparison, so with 3 the director ends on the third call.
        schedule("end", [this, ticks](float) {
            if (++ran_ >= ticks) engine::Director::instance().end();
        });
    }

private:
    int ran_ = 0;
};

class BannerApp : public engine::Application {
public:
    // Keeps a reference, so the window has to outlive the app.
    explicit BannerApp(desktop::DesktopWindow& window) : window_(window) {}
    bool applicationDidFinishLaunching() override {
        engine::Director::instance().runWithScene(
            engine::Scene::withLayer(std::make_unique<EndsAfter>(3)));
        // Raised at launch, before the loop draws its few ticks, so the last picture left in the
        // window has the banner in it.
        window_.showBanner(
            "saving stopped working: saving failed (database is locked); the "
            "game keeps trying");
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    desktop::DesktopWindow& window_;
};

TEST_F(SaveNoticeTest, SavingTroubleIsABannerOverTheGame) {
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(1, error)) << error;
    BannerApp app(window);
    EXPECT_EQ(window.run(app), 0);
    const SDL_Color top = pixelAt(window.handle(), 284, 6, folder_ / "banner.png");
    EXPECT_TRUE(reddish(top)) << rgb(top);
    // A point well down the 320-pixel-high window has to stay clear: the banner may cover the top
    // but not the game.
    EXPECT_FALSE(reddish(pixelAt(window.handle(), 284, 200, folder_ / "banner.png")));
}

}  // namespace
