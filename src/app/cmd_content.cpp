#include "app/commands.h"
#include "app/content_json.h"

int runContentCommand(CommandContext& ctx) {
    if (!ctx.args.empty()) {
        ctx.err << "content: takes no arguments\n";
        return kExitBadInput;
    }
    // Replace rather than throw on a bad byte, so a broken text cell cannot abort the command.
    ctx.out << BuildContentJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
            << '\n';
    return kExitOk;
}
