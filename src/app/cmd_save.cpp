/*
 * Reads and edits the saved game from the command line: dumps its keys, sets one of them, or
 * copies the whole save out or in. runSaveCommand matches the verb together with the exact number
 * of words, and whatever matches nothing falls through to the usage line. Dump, the two setters
 * and import work on the current store, while export goes by the path of the save file. Success
 * prints one JSON line on ctx.out, failure a message on ctx.err.
 */
#include <charconv>
#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "app/echo_word.h"
#include "app/options.h"
#include "app/save_family.h"
#include "app/save_opening.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"

namespace {

// The whole word must be the number: "12x" stops at the x, so ptr is not end, and "3000000000"
// fails as out of range. from_chars takes a leading minus but no plus sign or blanks.
bool readInt(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

nlohmann::json dump() {
    // Starts as an object so that a store without keys prints {} and not null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : storage::current().snapshot()) {
        // A value is an int or a string, and its JSON type follows; with a third alternative in
        // the variant the std::get below would throw.
        if (const int* i = std::get_if<int>(&value))
            out[key] = *i;
        else
            out[key] = std::get<std::string>(value);
    }
    return out;
}

// Export and import copy whole files; naming the save itself (or its WAL or index) would
// copy it onto itself.
bool isTheSave(const std::string& file, const GlobalOptions* options) {
    // Without options there is no path to compare with, so the answer is false.
    return options && IsPartOfTheSave(file, SaveFileOf(*options));
}

int exportSave(CommandContext& ctx, const std::string& file) {
    if (!ctx.options) return kExitBadInput;
    if (isTheSave(file, ctx.options)) {
        ctx.err << "\"" << file << "\" is the saved game itself\n";
        return kExitBadInput;
    }
    // Tells two kinds of failure apart: when it is set the exit code is kExitNotSaved, otherwise
    // kExitBadInput.
    bool notWritten = false;
    const std::string failure =
        storage::SettingsStore::exportSave(SaveFileOf(*ctx.options), file, &notWritten);
    if (!failure.empty()) {
        ctx.err << "the saved game was not exported: " << failure << "\n";
        return notWritten ? kExitNotSaved : kExitBadInput;
    }
    ctx.out << nlohmann::json{{"exported", file}}.dump(-1, ' ', false,
                                                       nlohmann::json::error_handler_t::replace)
            << "\n";
    return kExitOk;
}

int importSave(CommandContext& ctx, const std::string& file) {
    if (isTheSave(file, ctx.options)) {
        ctx.err << "\"" << file << "\" is the saved game itself\n";
        return kExitBadInput;
    }
    const std::string failure = storage::current().importFrom(file);
    if (!failure.empty()) {
        ctx.err << "the saved game was kept, nothing was imported: " << failure << "\n";
        return kExitBadInput;
    }
    // The keys are counted after the import, so the figure is that of the new content.
    ctx.out << nlohmann::json{{"imported", file}, {"keys", storage::current().snapshot().size()}}
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
    return kExitOk;
}

}  // namespace

int runSaveCommand(CommandContext& ctx) {
    const auto& a = ctx.args;
    auto usage = [&] {
        ctx.err << "usage: save dump | save set-int KEY N | save set-string KEY TEXT | save "
                   "export FILE | save import FILE\n";
        return kExitBadInput;
    };
    if (a.empty()) return usage();
    if (a[0].rfind("--", 0) == 0) {  // keys and texts may start so; the verb never does
        ctx.err << "unknown option " << EchoWord(a[0])
                << " (usage: save dump | save set-int KEY N | save set-string KEY TEXT)\n";
        return kExitBadInput;
    }
    auto& store = storage::current();
    if (a[0] == "dump" && a.size() == 1) {
        // Invalid UTF-8 in an edited save must not abort the dump.
        ctx.out << dump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return kExitOk;
    }
    // Needing exactly three words means a text with blanks must arrive as one quoted argument.
    if (a[0] == "set-int" && a.size() == 3) {
        int value = 0;
        if (a[1].empty() || !readInt(a[2], value)) {
            ctx.err << "set-int needs a key and a 32-bit integer\n";
            return kExitBadInput;
        }
        store.setInt(a[1], value);
        store.flush();
        ctx.out << nlohmann::json{{a[1], value}}.dump(-1, ' ', false,
                                                      nlohmann::json::error_handler_t::replace)
                << "\n";
        return kExitOk;
    }
    if (a[0] == "set-string" && a.size() == 3) {
        // The key must not be empty, but an empty text is accepted as a value.
        if (a[1].empty()) return usage();
        store.setString(a[1], a[2]);
        store.flush();
        ctx.out << nlohmann::json{{a[1], a[2]}}.dump(-1, ' ', false,
                                                     nlohmann::json::error_handler_t::replace)
                << "\n";
        return kExitOk;
    }
    if (a[0] == "export" && a.size() == 2 && !a[1].empty()) return exportSave(ctx, a[1]);
    if (a[0] == "import" && a.size() == 2 && !a[1].empty()) return importSave(ctx, a[1]);
    return usage();
}
