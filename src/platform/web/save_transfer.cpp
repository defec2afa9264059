// The page's export and import buttons. The page names the files in the module's own file
// system: it reads the exported copy out for a download, and writes an uploaded save in
// before asking for it to be taken.
#include <emscripten.h>

#include <string>

#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"

namespace {

// Returned to the page, which reads it at once: empty when it worked, else why not.
const char* answer(std::string text) {
    static std::string last;
    last = std::move(text);
    return last.c_str();
}

}  // namespace

extern "C" {

// Copies the save at `savePath`, with every change the game has flushed, to `target`.
EMSCRIPTEN_KEEPALIVE const char* gw_export_save(const char* savePath, const char* target) {
    if (savePath == nullptr || target == nullptr) return answer("no file named");
    storage::current().sync();
    return answer(storage::SettingsStore::exportSave(savePath, target));
}

// Replaces the saved game by the save in `path`; a file that is not a save is refused and
// the game kept. The page reloads afterwards so the game starts from what was imported.
EMSCRIPTEN_KEEPALIVE const char* gw_import_save(const char* path) {
    if (path == nullptr) return answer("no file named");
    std::string why = storage::current().importFrom(path);
    if (why.empty()) storage::current().sync();
    return answer(why);
}

}  // extern "C"
