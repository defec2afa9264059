/*
 * Checks the script before it builds the application, then launches the game, plays the lines
 * through hooks into it and syncs the store last.
 */
#include "app/headless_run.h"

#include <iostream>

#include "app/first_scene.h"
#include "app/frame_capture.h"
#include "app/script.h"
#include "platform/engine/director.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"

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

    auto app = makeFirstApplication();
    app->applicationDidFinishLaunching();

    // The lambdas hold the local app by reference, so these hooks must not outlive this call.
    ScriptHooks hooks;
    hooks.background = [&] { app->applicationDidEnterBackground(); };
    hooks.foreground = [&] { app->applicationWillEnterForeground(); };
    hooks.screenshot = frameCaptureFunction(options.scale);
    addStateHostAnswers(hooks);

    std::string error;
    int code = runScript(script.lines, hooks, error);
    if (code != 0) std::cerr << error << "\n";
    // Reached after a failed line too, so what the script changed before it stopped is still
    // synced.
    storage::current().sync();
    return code;
}
