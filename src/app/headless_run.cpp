/*
 * Plays a script against the game without a window. The script is loaded first, then the hooks are
 * built, the opening lines run, the application launches and the remaining lines play. A failure
 * in the opening lines skips the launch, and the first error decides the exit code.
 */
#include "app/headless_run.h"

#include <iostream>

#include "app/first_scene.h"
#include "app/frame_capture.h"
#include "app/save_digest_log.h"
#include "app/save_opening.h"
#include "app/script.h"
#include "platform/engine/director.h"
#include "platform/engine/services.h"
#include "platform/host/recording_host.h"
#include "platform/store/current_store.h"

namespace {

// Screenshots without --scale: twice the design size, sharp enough to read every label.
constexpr int kScreenshotScale = 2;

}  // namespace

int runHeadless(const GlobalOptions& options) {
    if (options.scriptFile.empty()) {
        std::cerr << "--headless needs --script FILE: the lines to play\n";
        return 2;
    }
    ScriptParseResult script;
    std::string problem;
    if (!loadScript(options.scriptFile, script, problem)) {
        std::cerr << problem << "\n";
        return 2;
    }

    std::unique_ptr<engine::Application> app;
    ScriptHooks hooks;
    // These hooks look up `app` when called, so they can be built while it is still null, but they
    // may run only after it has been made.
    hooks.background = [&] { app->applicationDidEnterBackground(); };
    hooks.foreground = [&] { app->applicationWillEnterForeground(); };
    hooks.screenshot = frameCaptureFunction(options.scale > 0 ? options.scale : kScreenshotScale,
                                            SaveFileOf(options));
    addStateHostAnswers(hooks);
    // Another kind of host makes the cast give null, and these hooks are then not added.
    if (auto* recording = dynamic_cast<host::RecordingHost*>(&host::bridge()))
        addRecordingHostAnswers(hooks, *recording);
    const bool digests = SaveDigestsWanted();

    // The opening clock and service lines hold before the game launches, as they did when a
    // session was recorded.
    const auto opening = std::ptrdiff_t(launchSetUpLines(script.lines));
    // With 2 opening lines out of 10, `setUp` takes the first 2 and `play` the other 8.
    const std::vector<ScriptLine> setUp(script.lines.begin(), script.lines.begin() + opening);
    const std::vector<ScriptLine> play(script.lines.begin() + opening, script.lines.end());
    std::string error;
    int code = runScript(setUp, hooks, error);
    if (code == 0) {
        app = makeFirstApplication();
        app->applicationDidFinishLaunching();
        if (digests) StartSaveDigestLog(hooks);
        code = runScript(play, hooks, error);
    }
    if (code != 0) std::cerr << error << "\n";
    // Runs after a failed line too, and before the digest is logged, so that the digest describes
    // synced data.
    storage::current().sync();
    if (digests) LogSyncedSaveDigest();
    return code;
}
