#include <iostream>

#include "app/commands.h"
#include "app/desktop_run.h"
#include "app/headless_run.h"
#include "app/options.h"
#include "app/save_opening.h"
#include "platform/engine/services.h"

int main(int argc, char** argv) {
    GlobalOptions options;
    if (auto code = parseGlobalOptions(argc, argv, options)) return *code;
    if (!applyGlobalOptions(options, argv[0])) return kExitBadInput;

    int code = kExitOk;
    if (!options.command.empty()) {
        const std::string& name = options.command.front();
        const CommandEntry* entry = nullptr;
        for (const auto& e : commandTable())
            if (name == e.name) entry = &e;
        if (!entry) {
            std::cerr << "unknown command '" << name << "' (see --help)\n";
            return CloseSaveAfterRun(kExitBadInput);
        }
        CommandContext ctx{
            {options.command.begin() + 1, options.command.end()}, std::cout, std::cerr, &options};
        code = entry->run(ctx);
    } else if (options.headless || !options.scriptFile.empty()) {
        code = runHeadless(options);
    } else {
        code = runDesktop(options);
    }
    return CloseSaveAfterRun(code);
}
