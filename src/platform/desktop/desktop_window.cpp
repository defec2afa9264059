#include "platform/desktop/desktop_window.h"

#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/desktop/camera_overlay.h"
#include "platform/desktop/frame_fingerprint.h"
#include "platform/desktop/key_map.h"
#include "platform/desktop/purchase_overlay.h"
#include "platform/engine/audio.h"
#include "platform/engine/events.h"
#include "platform/engine/label.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"

namespace desktop {
namespace {

// Without X11 or Wayland SDL falls back on its off-screen driver, which would run the game
// in a window no one can see. That driver and the dummy one count as a screen only when
// asked for by name, as the tests and a screenshot run do.
bool OnAScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked != nullptr && driver == asked;
}

// 480 ticks at 60 a second, so about 8 seconds. Because ticks are counted rather than clock time,
// a banner does not run out while the game is minimised.
constexpr int kBannerTicks = 8 * 60;
// Counted in bytes, not characters, so text with multi-byte UTF-8 characters breaks earlier than
// its visible length suggests.
constexpr size_t kNoticeLineLength = 78;

// Breaks the text at its line ends, and long lines at spaces, so it fits the design width at
// the notice's text size.
std::vector<std::string> wrapped(const std::string& text) {
    std::vector<std::string> lines;
    size_t paragraphStart = 0;
    // The end of the text counts as a line end, and stepping past it makes the start size() + 1,
    // which stops the loop. The inner loop over words ends in the same way.
    while (paragraphStart <= text.size()) {
        size_t paragraphEnd = text.find('\n', paragraphStart);
        if (paragraphEnd == std::string::npos) paragraphEnd = text.size();
        const std::string paragraph = text.substr(paragraphStart, paragraphEnd - paragraphStart);
        std::string line;
        size_t start = 0;
        while (start <= paragraph.size()) {
            size_t end = paragraph.find(' ', start);
            if (end == std::string::npos) end = paragraph.size();
            const std::string word = paragraph.substr(start, end - start);
            // The extra 1 is the joining space: a line of 70 bytes still takes a word of 7 (78),
            // but a word of 8 (79) starts a new line. A word longer than the limit is never split
            // and gets a line to itself.
            if (!line.empty() && line.size() + 1 + word.size() > kNoticeLineLength) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
            start = end + 1;
        }
        // An empty paragraph leaves nothing to push, so blank lines in the text vanish instead of
        // taking up height.
        if (!line.empty()) lines.push_back(line);
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

void drawLines(OverlayPainter& painter, const std::vector<std::string>& lines, float top) {
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i)
        painter.text(lines[i], engine::kDesignWidth / 2, top + 12.0f * float(i), 9, white, true);
}

}  // namespace

// Only records the text; drawing happens on the loop's next pass. A second call replaces the first
// banner and starts the count again.
void DesktopWindow::showBanner(const std::string& text) {
    banner_ = text;
    bannerTicks_ = kBannerTicks;
    dirty_ = true;
}

// Runs its own small event loop and blocks the caller, so it works without run(), but it needs the
// renderer from open() and returns at once without one.
void DesktopWindow::showNotice(const std::string& text, const std::string& hint) {
    if (!renderer_) return;
    const std::vector<std::string> lines = wrapped(text);
    const Uint32 until = SDL_GetTicks() + 60'000;
    for (bool done = false; !done && SDL_GetTicks() < until;) {
        updateView();
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        painter_->setView(view_);
        // The 40 points are 10 above the text and 30 for the hint below it. Three lines give 76:
        // the last line starts 34 below the top of the box and the hint 58 below.
        const float height = 40.0f + 12.0f * float(lines.size());
        const float top = (engine::kDesignHeight - height) / 2;
        painter_->fill(24, top, engine::kDesignWidth - 48, height, SDL_Color{90, 24, 24, 255});
        painter_->frame(24, top, engine::kDesignWidth - 48, height, SDL_Color{230, 200, 200, 255});
        drawLines(*painter_, lines, top + 10);
        painter_->text(hint, engine::kDesignWidth / 2, top + height - 18, 8,
                       SDL_Color{220, 220, 220, 255}, true);
        SDL_RenderPresent(renderer_);
        SDL_Event event;
        // The wait is capped at 200 ms so that the minute's limit is checked, and the window
        // redrawn, even when no input arrives.
        if (SDL_WaitEventTimeout(&event, 200)) {
            done = event.type == SDL_QUIT || event.type == SDL_KEYDOWN ||
                   event.type == SDL_MOUSEBUTTONUP;
            // SDL hands over ownership of the dropped string, so it must be freed even though the
            // notice ignores it.
            if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) SDL_free(event.drop.file);
        }
    }
}

void DesktopWindow::drawBanner() {
    const std::vector<std::string> lines = wrapped(banner_);
    const float height = 8.0f + 12.0f * float(lines.size());
    painter_->setView(view_);
    painter_->fill(0, 0, engine::kDesignWidth, height, SDL_Color{120, 20, 20, 230});
    drawLines(*painter_, lines, 4);
}

DesktopWindow::~DesktopWindow() {
    if (overlay_) overlay_->abandon();
    overlay_.reset();
    engine::setTextMeasurer(nullptr);
    engine::setAudioSink(nullptr);
    audio_.reset();
    painter_.reset();
    painted_.reset();  // its texture belongs to the renderer
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || renderer_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::open(int scale, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (!OnAScreen()) {
        const char* driver = SDL_GetCurrentVideoDriver();
        error = std::string("no X11 or Wayland screen, only the '") + (driver ? driver : "?") +
                "' video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    std::optional<WindowShape> remembered;
    if (scale <= 0 && !shapeMemory_.empty()) remembered = LoadWindowShape(shapeMemory_);
    if (remembered) {
        shape_ = *remembered;
    } else {
        if (scale <= 0) {
            SDL_Rect usable{0, 0, 0, 0};
            SDL_GetDisplayUsableBounds(0, &usable);
            scale = LargestScaleThatFits(usable.w, usable.h);
        }
        shape_ = {int(engine::kDesignWidth) * scale, int(engine::kDesignHeight) * scale, false};
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (shape_.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Glyphwarden", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               shape_.width, shape_.height, flags);
    if (!window_) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, int(engine::kDesignWidth) / 2,
                             int(engine::kDesignHeight) / 2);
    if (!makeRenderer()) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

bool DesktopWindow::makeRenderer() {
    painter_.reset();
    painted_.reset();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    drawer_ = std::make_unique<SceneDrawer>(renderer_);
    painted_.reset();
    if (rendererDrawsInSoftware(info)) painted_ = std::make_unique<PaintedFrame>(renderer_);
    painter_ = std::make_unique<OverlayPainter>(renderer_);
    updateView();
    return true;
}

bool DesktopWindow::isFullScreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopWindow::toggleFullScreen() {
    if (!window_) return;
    const bool on = !isFullScreen();
    if (on) noteWindowedSize();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        SDL_Log("full screen: %s", SDL_GetError());
        return;
    }
    // Back from full screen the window takes the size it had, whatever the display did.
    if (!on) SDL_SetWindowSize(window_, shape_.width, shape_.height);
    shape_.fullScreen = on;
    shapeChanged_ = true;
    updateView();
    dirty_ = true;
}

void DesktopWindow::noteWindowedSize() {
    // A maximised or full-screen window's size is the display's, not one the player chose.
    if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return;
    shape_.width = std::clamp(w, kSmallestWindowWidth, kLargestWindowSide);
    shape_.height = std::clamp(h, kSmallestWindowHeight, kLargestWindowSide);
}

void DesktopWindow::rememberShape() {
    if (shapeMemory_.empty() || !shapeChanged_) return;
    noteWindowedSize();
    if (!SaveWindowShape(shapeMemory_, shape_))
        SDL_Log("the window's size could not be kept in %s", shapeMemory_.c_str());
}

void DesktopWindow::updateView() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    view_ = ViewTransform::letterbox(w, h);
    engine::setDisplayScale(view_.pixelsPerPoint);
}

engine::Vec2 DesktopWindow::viewPoint(int windowX, int windowY) const {
    // Mouse positions are in window units, which differ from output pixels on high-DPI screens.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return view_.windowToView(float(windowX), float(windowY), ww, wh, pw, ph);
}

int DesktopWindow::run(engine::Application& app) {
    if (!renderer_) return 2;
    begin(app);
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: one frame per animation frame, and this call never returns
    // (the window and the game stay alive for the page's lifetime).
    emscripten_set_main_loop_arg(
        [](void* window) {
            if (!static_cast<DesktopWindow*>(window)->frame()) emscripten_cancel_main_loop();
        },
        this, 0, 1);
#endif
    while (frame()) {
    }
    finish();
    return 0;
}

void DesktopWindow::begin(engine::Application& app) {
    app_ = &app;
    if (!headlessTextLayout_) engine::setTextMeasurer(&measurer_);
    audio_ = std::make_unique<MixerAudio>();
    engine::setAudioSink(audio_.get());
    SDL_StartTextInput();
    app.applicationDidFinishLaunching();
    pacer_.reset();
    lastCounter_ = SDL_GetPerformanceCounter();
}

bool DesktopWindow::frame() {
    auto& director = engine::Director::instance();
    if (quit_ || director.hasEnded()) return false;
    const double frequency = double(SDL_GetPerformanceFrequency());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event, *app_);
        if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) SDL_free(event.drop.file);
    }
    if (overlay_) {
        bool redraw = false;
        if (!overlay_->update(redraw)) overlay_.reset();
        dirty_ = dirty_ || redraw || !overlay_;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = double(now - lastCounter_) / frequency;
    lastCounter_ = now;
    if (background_) {
        // A minimised game is suspended, as on a phone: no ticks and no catching up later.
        pacer_.reset();
        // Without focus the window may still be seen, and uncovered: show the last frame.
        if (dirty_) {
            draw();
            dirty_ = false;
        }
        waitForEvents(100);
        return true;
    }
    int ticks = pacer_.advance(elapsed);
    for (int i = 0; i < ticks && !director.hasEnded(); ++i) {
        const Uint64 tickStart = SDL_GetPerformanceCounter();
        input_->tick();
        stats_.addTick(double(SDL_GetPerformanceCounter() - tickStart) / frequency);
    }
    noticeSceneChange();
    if (bannerTicks_ > 0 && (bannerTicks_ -= ticks) <= 0) dirty_ = true;
    if (stats_.advance(double(SDL_GetPerformanceCounter()) / frequency) && statsShown_) {
        engine::EventLog::instance().record(engine::EventKind::Frame,
                                            FrameStats::logLine(stats_.last()));
        dirty_ = true;
    }
    const bool drew = (ticks > 0 || dirty_) && drawIfChanged();
    // Nothing changes before the next tick; unless vsync held the loop in presenting a
    // frame, sleep until then (waking early for input). Rounded up: the last fraction of
    // a millisecond would otherwise be spent polling in a loop, and a tick begun up to a
    // millisecond late keeps its time in the pacer.
    if (!vsync_ || !drew) waitForEvents(int(std::ceil(pacer_.untilNextTick() * 1000)));
    return true;
}

void DesktopWindow::waitForEvents(int milliseconds) {
#ifdef __EMSCRIPTEN__
    // The browser calls the next frame itself; blocking here would freeze the page.
    (void)milliseconds;
#else
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
#endif
}

void DesktopWindow::finish() {
    if (overlay_) {
        overlay_->abandon();
        overlay_.reset();
    }
    SDL_StopTextInput();
    rememberShape();
    engine::setAudioSink(nullptr);
    audio_.reset();
    engine::setTextMeasurer(nullptr);
    app_ = nullptr;
}

void DesktopWindow::setStatsShown(bool shown) {
    statsShown_ = shown;
    dirty_ = true;
}

void DesktopWindow::handle(const SDL_Event& event, engine::Application& app) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat) {
        setStatsShown(!statsShown_);
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window, app);
            return;
        case SDL_RENDER_DEVICE_RESET:
            // The graphics context is gone with every texture in it: rebuild, and let every
            // engine texture decode again on its next draw.
            engine::TextureCache::instance().reloadAll();
            makeRenderer();
            dirty_ = true;
            return;
        case SDL_KEYDOWN:
            if (handleWindowKey(event.key)) return;
            break;
        default:
            break;
    }
    if (overlay_) {
        if (!overlay_->handle(event, view_)) overlay_.reset();
        dirty_ = true;
        return;
    }
    handleGameInput(event);
}

void DesktopWindow::handleWindowEvent(const SDL_WindowEvent& event, engine::Application& app) {
    switch (event.event) {
        // Minimising and losing focus count; hiding does not: a window can be hidden and
        // shown again in passing (while it is mapped, by some window managers), and that is
        // no trip to the background.
        case SDL_WINDOWEVENT_MINIMIZED:
            setAway(true, unfocused_, app);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            setAway(false, unfocused_, app);
            dirty_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setAway(minimised_, true, app);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setAway(minimised_, false, app);
            dirty_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (!isFullScreen()) shapeChanged_ = true;
            updateView();
            dirty_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            updateView();
            dirty_ = true;
            break;
        default:
            break;
    }
}

void DesktopWindow::setAway(bool minimised, bool unfocused, engine::Application& app) {
    minimised_ = minimised;
    unfocused_ = unfocused;
    const bool away = minimised_ || unfocused_;
    if (away == background_) return;
    background_ = away;
    if (away) {
        // A finger cannot stay on a game that is put away; nor can the mouse button.
        cancelHeldTouch();
        input_->enteringBackground();
        app.applicationDidEnterBackground();
    } else {
        input_->enteringForeground();
        app.applicationWillEnterForeground();
    }
}

void DesktopWindow::cancelHeldTouch() {
    if (!pressed_) return;
    pressed_ = false;
    SDL_CaptureMouse(SDL_FALSE);
    input_->touch(engine::TouchPhase::Cancelled, lastTouch_);
}

bool DesktopWindow::handleWindowKey(const SDL_KeyboardEvent& key) {
    const KeyAction action = KeyActionFor(key.keysym.sym, key.keysym.mod, key.repeat != 0);
    if (action.kind == KeyAction::FullScreen) {
        toggleFullScreen();
        return true;
    }
    if (action.kind == KeyAction::Quit) {
        // As closing the window: the run ends and the program closes the saved game.
        quit_ = true;
        return true;
    }
    return false;
}

void DesktopWindow::handleGameInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || pressed_) break;
            pressed_ = true;
            SDL_CaptureMouse(SDL_TRUE);
            lastTouch_ = viewPoint(event.button.x, event.button.y);
            input_->touch(engine::TouchPhase::Began, lastTouch_);
            break;
        case SDL_MOUSEMOTION:
            if (!pressed_) break;
            lastTouch_ = viewPoint(event.motion.x, event.motion.y);
            input_->touch(engine::TouchPhase::Moved, lastTouch_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            pressed_ = false;
            SDL_CaptureMouse(SDL_FALSE);
            lastTouch_ = viewPoint(event.button.x, event.button.y);
            input_->touch(engine::TouchPhase::Ended, lastTouch_);
            break;
        case SDL_DROPFILE:
            // A picture dropped on the game itself is scanned as if the scan button had been
            // pressed; the hub decides whether a scan can start now.
            if (event.drop.file != nullptr && !input_->offerScanPicture(event.drop.file))
                SDL_Log("the picture %s was not taken: open the camera and drop it there",
                        event.drop.file);
            break;
        case SDL_MOUSEWHEEL: {
            // The wheel scrolls the list under the pointer, as a drag would.
            float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            input_->scrollWheel(viewPoint(x, y),
                                {sign * float(event.wheel.x), sign * float(event.wheel.y)});
            break;
        }
        case SDL_KEYDOWN: {
            const KeyAction action =
                KeyActionFor(event.key.keysym.sym, event.key.keysym.mod, event.key.repeat != 0);
            if (action.kind == KeyAction::Back) input_->backKey();
            if (action.kind == KeyAction::GameKey) input_->key(action.key);
            break;
        }
        default:
            break;
    }
}

void DesktopWindow::showOverlay(std::unique_ptr<Overlay> overlay) {
    // A touch held when the overlay takes over will never end in the game: cancel it.
    cancelHeldTouch();
    // Only one question at a time: an earlier one is answered as closed.
    if (overlay_) overlay_->abandon();
    overlay_ = std::move(overlay);
    dirty_ = true;
}

void DesktopWindow::openCamera() {
    if (!host_) return;
    showOverlay(std::make_unique<CameraOverlay>(*host_));
}

void DesktopWindow::openDuelCamera() {
    if (!host_) return;
    showOverlay(std::make_unique<CameraOverlay>(*host_, CameraOverlay::Purpose::DuelCard));
}

void DesktopWindow::noticeSceneChange() {
    const engine::Node* scene = engine::Director::instance().runningScene();
    if (scene == shownScene_) return;
    shownScene_ = scene;
    if (host_) host_->sceneChanged();
}

void DesktopWindow::openPurchase(int pack) {
    if (!host_) return;
    showOverlay(std::make_unique<PurchaseOverlay>(*host_, pack));
}

bool DesktopWindow::drawIfChanged() {
    const engine::Node* scene = engine::Director::instance().runningScene();
    const uint64_t fingerprint = scene ? frameFingerprint(*scene) : 0;
    const bool changed = dirty_ || fingerprint != drawnFingerprint_;
    dirty_ = false;
    if (!changed) return false;
    drawnFingerprint_ = fingerprint;
    draw();
    return true;
}

void DesktopWindow::drawStats() {
    const std::string line = FrameStats::shownLine(stats_.last());
    painter_->setView(view_);
    painter_->fill(2, engine::kDesignHeight - 14, 7.0f + 4.2f * float(line.size()), 12,
                   SDL_Color{0, 0, 0, 170});
    painter_->text(line, 6, engine::kDesignHeight - 12, 8, SDL_Color{255, 255, 160, 255});
}

void DesktopWindow::draw() {
    const Uint64 start = SDL_GetPerformanceCounter();
    ++framesDrawn_;
    updateView();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const engine::Node* scene = engine::Director::instance().runningScene();
    if (painted_)
        painted_->show(scene, view_);
    else if (scene)
        drawer_->draw(*scene, view_);
    if (overlay_) {
        painter_->setView(view_);
        overlay_->draw(*painter_);
    }
    if (bannerTicks_ > 0) drawBanner();
    if (statsShown_) drawStats();
    // Presenting waits for the display where vsync is on: the figure is the drawing's own.
    stats_.addDraw(double(SDL_GetPerformanceCounter() - start) /
                   double(SDL_GetPerformanceFrequency()));
    SDL_RenderPresent(renderer_);
}

}  // namespace desktop
