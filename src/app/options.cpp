#include "app/options.h"

#include <CLI/CLI.hpp>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/commands.h"
#include "platform/engine/clock.h"
#include "platform/engine/events.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"
#include "platform/store/current_store.h"
#include "state/store_binding.h"

namespace {

std::string commandList() {
    std::string text = "\nCommands (each prints one JSON object):\n";
    for (const auto& entry : commandTable()) text += "  " + std::string(entry.usage) + "\n";
    text += "\nWith no command the desktop game starts; --headless --script FILE plays a script.\n";
    return text;
}

}  // namespace

std::optional<int> parseGlobalOptions(int argc, char** argv, GlobalOptions& out) {
    CLI::App app{"Glyphwarden: a barcode RPG", "glyphwarden"};
    app.footer(commandList());
    app.set_version_flag("--version", std::string("glyphwarden ") + GW_VERSION);
    app.prefix_command();  // everything from the first command word on is the command's
    int64_t clock = 0;
    auto* clockOption = app.add_option("--clock", clock, "start the wall clock at EPOCH seconds");
    app.add_option("--save", out.savePath, "saved-game file (default: the data folder)");
    app.add_option("--lang", out.language, "language of the texts")
        ->check(CLI::IsMember({"ko", "en", "ja"}));
    app.add_option("--assets", out.assetFolder, "folder of pictures, sounds and fonts");
    app.add_option("--log", out.logFile, "write every log line, sound, music and host call here");
    app.add_flag("--headless", out.headless, "run without a window");
    app.add_option("--script", out.scriptFile, "headless script to play");
    app.add_option("--scale", out.scale, "window and screenshot scale")->check(CLI::Range(1, 8));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? kExitOk : kExitBadInput;
    }
    if (clockOption->count() > 0) out.clockEpoch = clock;
    out.command = app.remaining();
    return std::nullopt;
}

std::string findAssetFolder(const char* argv0) {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("GW_ASSETS"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    // An installed program (PREFIX/bin) keeps its assets in PREFIX/share/glyphwarden/assets;
    // a program in the build tree finds the build's assets folder above it.
    const fs::path installed = exe.parent_path().parent_path() / "share" / "glyphwarden" / "assets";
    if (fs::exists(installed / "manifest.txt", ec)) return installed.string();
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::exists(dir / "assets" / "manifest.txt", ec)) return (dir / "assets").string();
        if (dir == dir.root_path()) break;
    }
    return "assets";
}

bool applyGlobalOptions(const GlobalOptions& options, const char* argv0) {
    using engine::Language;
    if (options.language == "ko")
        engine::setLanguage(Language::Korean);
    else if (options.language == "ja")
        engine::setLanguage(Language::Japanese);
    else if (options.language == "en")
        engine::setLanguage(Language::English);
    else {
        const char* locale = std::getenv("LC_ALL");
        if (!locale || !*locale) locale = std::getenv("LANG");
        engine::setLanguage(engine::languageFromLocale(locale));
    }

    if (options.clockEpoch) engine::WallClock::instance().setFixed(*options.clockEpoch);

    engine::TextureCache::instance().setAssetFolder(
        options.assetFolder.empty() ? findAssetFolder(argv0) : options.assetFolder);

    if (!options.logFile.empty() && !engine::EventLog::instance().streamTo(options.logFile)) {
        std::cerr << "cannot write the log file " << options.logFile << "\n";
        return false;
    }

    std::string path = options.savePath.empty() ? storage::defaultSavePath() : options.savePath;
    ConnectStoreToEngine();
    storage::setCurrent(storage::SettingsStore::open(path));
    return true;
}
