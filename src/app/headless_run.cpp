#include "app/headless_run.h"

#include <fstream>
#include <iostream>

#include "app/first_scene.h"
#include "app/frame_capture.h"
#include "app/script.h"
#include "platform/engine/director.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"

int runHeadless(const GlobalOptions& options) {
    ScriptParseResult script;
    if (!options.scriptFile.empty()) {
        std::ifstream in(options.scriptFile);
        if (!in) {
            std::cerr << "cannot read the script " << options.scriptFile << "\n";
            return 2;
        }
        script = parseScript(in);
        if (script.badLine) {
            std::cerr << script.error << "\n";
            return 2;
        }
    }

    auto app = makeFirstApplication();
    app->applicationDidFinishLaunching();

    ScriptHooks hooks;
    hooks.background = [&] { app->applicationDidEnterBackground(); };
    hooks.foreground = [&] { app->applicationWillEnterForeground(); };
    hooks.screenshot = frameCaptureFunction(options.scale);
    addStateHostAnswers(hooks);

    std::string error;
    int code = runScript(script.lines, hooks, error);
    if (code != 0) std::cerr << error << "\n";
    storage::current().sync();
    return code;
}
