#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/desktop/desktop_host.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/frame_stats.h"
#include "platform/desktop/game_input.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/overlay.h"
#include "platform/desktop/painted_frame.h"
#include "platform/desktop/scene_drawer.h"
#include "platform/desktop/truetype_text.h"
#include "platform/desktop/window_memory.h"
#include "platform/engine/director.h"

namespace desktop {

// The game's window: the design screen scaled to fit (resizable, full screen with F11,
// letterboxed), the mouse as touches in view coordinates, Escape and Backspace as the back
// key, the game's keys as key events, Ctrl+Q as closing; minimising or losing focus as the
// background hooks, fixed 1/60 s ticks paced by an accumulator and at most one drawing per
// displayed frame. It also shows the host's camera and store overlays.
class DesktopWindow : public HostOverlays {
public:
    DesktopWindow() = default;
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Where the window's size and full-screen choice are remembered between runs; empty
    // (the default) remembers nothing. Set before open().
    void setShapeMemory(std::filesystem::path file) { shapeMemory_ = std::move(file); }
    // False (with the reason) when there is no display to open a window on. A scale of 0
    // opens the window as it was last left, else at the largest whole scale that fits the
    // display; a scale from the command line opens it at that scale, not full screen.
    bool open(int scale, std::string& error);
    bool isFullScreen() const;
    void toggleFullScreen();
    SDL_Window* handle() const { return window_; }
    // The overlays answer to this host.
    void setHost(DesktopHost* host) { host_ = host; }
    // The player's input and the ticks go through `input` (not owned; nullptr: straight to
    // the director).
    void setInput(GameInput* input) { input_ = input ? input : &directInput_; }
    // Lays labels out by the headless measure of text instead of the fonts' own, as a
    // recorded session must for its headless replay to place everything where it was.
    void setHeadlessTextLayout(bool headless) { headlessTextLayout_ = headless; }
    // Shows the frame figures over the game and logs them once a second as "frame" events
    // (F3 in the window switches them on and off).
    void setStatsShown(bool shown);
    // Frames drawn since the window opened: a frame that would look like the one on screen
    // is not drawn again.
    long framesDrawn() const { return framesDrawn_; }

    // Launches the game and plays until the window is closed or the game ends. Returns the
    // program's exit code.
    int run(engine::Application& app);

    // Text over the game for a few seconds, drawn above everything (saving stopped
    // working); "\n" starts a line. Safe to call from a tick.
    void showBanner(const std::string& text);
    // Shows `text` alone in the window until it is closed, a key is pressed or the mouse is
    // clicked, or a minute has passed: for what stops the game before it starts.
    // `hint` says how to leave, under the text.
    void showNotice(const std::string& text, const std::string& hint);

    void openCamera() override;
    void openDuelCamera() override;
    // Called after the ticks of each frame.
    void noticeSceneChange();
    void openPurchase(int pack) override;

private:
    bool makeRenderer();
    // The loop of run(), in the pieces a browser's animation frames call one at a time.
    void begin(engine::Application& app);
    bool frame();  // false once the game is over
    void finish();
    void waitForEvents(int milliseconds);
    void handle(const SDL_Event& event, engine::Application& app);
    void handleWindowEvent(const SDL_WindowEvent& event, engine::Application& app);
    void handleGameInput(const SDL_Event& event);
    // The window keys (F11, Ctrl+Q) work over overlays too; true when the key was one.
    bool handleWindowKey(const SDL_KeyboardEvent& key);
    // Minimised or without focus the game is away, as a phone game in the background.
    void setAway(bool minimised, bool unfocused, engine::Application& app);
    void cancelHeldTouch();
    void noteWindowedSize();
    void rememberShape();
    void showOverlay(std::unique_ptr<Overlay> overlay);
    void draw();
    void drawBanner();
    void drawStats();
    // Draws when anything the player would see changed; true when it drew.
    bool drawIfChanged();
    void updateView();
    engine::Vec2 viewPoint(int windowX, int windowY) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
    std::unique_ptr<PaintedFrame> painted_;  // instead of drawer_ on SDL's software renderer
    std::unique_ptr<OverlayPainter> painter_;
    ViewTransform view_;
    bool vsync_ = false;

    DirectInput directInput_;
    GameInput* input_ = &directInput_;
    bool headlessTextLayout_ = false;
    DesktopHost* host_ = nullptr;
    std::unique_ptr<Overlay> overlay_;
    const engine::Node* shownScene_ = nullptr;  // the scene of the last frame
    TrueTypeMeasurer measurer_;
    std::unique_ptr<MixerAudio> audio_;

    engine::Application* app_ = nullptr;  // while run() plays it
    FramePacer pacer_{engine::kTickSeconds};
    Uint64 lastCounter_ = 0;

    bool quit_ = false;
    bool background_ = false;
    bool minimised_ = false;
    bool unfocused_ = false;
    std::filesystem::path shapeMemory_;
    WindowShape shape_;  // the windowed size, and whether full screen
    bool shapeChanged_ = false;
    bool pressed_ = false;
    engine::Vec2 lastTouch_;
    bool dirty_ = true;

    std::string banner_;
    int bannerTicks_ = 0;  // ticks the banner stays up

    uint64_t drawnFingerprint_ = 0;  // of the scene in the frame on screen
    long framesDrawn_ = 0;
    bool statsShown_ = false;
    FrameStats stats_;
};

}  // namespace desktop
