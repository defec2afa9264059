/*
 * Turns the leading words of the command line into a GlobalOptions and later puts that struct into
 * effect. Parsing looks each option up in a rule table whose entries write straight into the
 * struct; what follows the options becomes the command. applyGlobalOptions then sets process-wide
 * engine state (language, clock, asset folder, log) and opens the save when asked.
 * filesAreDistinct has to run before it, because applying the options already opens the log for
 * writing.
 */
#include "app/options.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/command_words.h"
#include "app/commands.h"
#include "app/echo_word.h"
#include "app/save_family.h"
#include "app/save_opening.h"
#include "platform/engine/clock.h"
#include "platform/engine/events.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"
#include "platform/store/settings_store.h"
#include "state/store_binding.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kOptionsHelp =
    "usage: glyphwarden [global options] [COMMAND ...]\n"
    "\n"
    "Glyphwarden: a barcode RPG. With no command the desktop game starts;\n"
    "--headless --script FILE plays a script with no window.\n"
    "\n"
    "Global options:\n"
    "  --save PATH      the saved game (default: $XDG_DATA_HOME/glyphwarden/save.db, or\n"
    "                   ~/.local/share/glyphwarden/save.db when XDG_DATA_HOME is unset,\n"
    "                   empty or relative)\n"
    "  --clock EPOCH    start the wall clock at EPOCH seconds, 0 to 253402300799 (the end\n"
    "                   of the year 9999); it then advances with the ticks, 60 a second\n"
    "  --lang LANG      ko, en or ja (default: from the locale)\n"
    "  --assets DIR     the folder of pictures, sounds and fonts\n"
    "  --log FILE       write every log line, sound, music and host call here\n"
    "  --headless       run without a window (needs --script)\n"
    "  --script FILE    the headless script to play\n"
    "  --scale N        window and screenshot scale, 1-8 (screenshots: 2; the window: as\n"
    "                   last left, else the largest that fits the screen)\n"
    "  --record FILE    write what the player does in the window as a headless script\n"
    "                   that plays the same game again\n"
    "  --camera PIPE    the GStreamer pipeline the camera reads (default: v4l2src); one\n"
    "                   with no appsink gets \"! videoconvert ! appsink\" added\n"
    "  --stats          show frames per second, draw and tick times in the window (F3\n"
    "                   switches them) and log them once a second as 'frame' lines\n"
    "  --help           this text; COMMAND --help or help COMMAND explains a command\n"
    "  --version        the program's version\n"
    "\n"
    "Keys in the window (the mouse is the finger):\n"
    "  Esc, Backspace   the back key: closes what is open, pauses a battle\n"
    "  Space, P         pause or resume a battle     1, 2, 3   the battle's speed\n"
    "  H                heal (30 AP, once a battle)  S         the knight's skill\n"
    "  Enter            the yes or only button of an open message or question\n"
    "  arrows, Page Up, Page Down   scroll the list on screen\n"
    "  F11              full screen on or off        Ctrl+Q    quit\n"
    "The window's size and full screen are kept in\n"
    "$XDG_CONFIG_HOME/glyphwarden/window.conf (default: ~/.config/glyphwarden/).\n";

// How one global option is read into the options.
struct OptionRule {
    const char* name;
    // When false, parseGlobalOptions refuses `--name=value` and hands `read` an empty string.
    bool takesValue;
    // False with `error` set when the value does not fit.
    bool (*read)(const std::string& value, GlobalOptions& out, std::string& error);
};

// An empty path in GlobalOptions means "not given", so an empty word such as `--log=` is refused
// here rather than quietly ignored. `into` keeps its old value on failure.
bool readNonEmpty(const char* what, const std::string& value, std::string& into,
                  std::string& error) {
    if (value.empty()) {
        error = std::string(what) + " needs a file name, not an empty word";
        return false;
    }
    into = value;
    return true;
}

// The size must match the number of entries: one entry too many does not compile, and one too few
// leaves a zeroed rule whose null name findRule would compare against. --help and --version are
// not in the table because parseGlobalOptions answers them before it looks up a rule.
const std::array<OptionRule, 11> kOptionRules{{
    {"--save", true,
     [](const std::string& v, GlobalOptions& o, std::string& e) {
         return readNonEmpty("--save", v, o.savePath, e);
     }},
    {"--clock", true,
     [](const std::string& v, GlobalOptions& o, std::string& e) {
         // Read into a local first, so clockEpoch stays unset unless the whole value was accepted.
         int64_t epoch = 0;
         if (!ReadEpoch(v, epoch)) {
             e = "--clock takes seconds from 0 to 253402300799 (the end of the year 9999), not " +
                 EchoWord(v);
             return false;
         }
         o.clockEpoch = epoch;
         return true;
     }},
    {"--lang", true,
     [](const std::string& v, GlobalOptions& o, std::string& e) {
         if (v != "ko" && v != "en" && v != "ja") {
             e = "--lang takes ko, en or ja, not " + EchoWord(v);
             return false;
         }
         o.language = v;
         return true;
     }},
    {"--assets", true,
     [](const std::string& v, GlobalOptions& o, std::string& e) {
         return readNonEmpty("--assets", v, o.assetFolder, e);
     }},
    {"--log", true,
     [](const std::string& v, GlobalOptions& o, std::string& e) {
         return readNonEmpty("--log", v, o.logFile, e);
     }},
    {"--headless", false,
     [](const std::string&, GlobalOptions& o, std::string&) {
         o.headless = true;
         return true;
     }},
    {"--script", true,
     [](const std::string& v, GlobalOptions& o, std::string& e) {
         return readNonEmpty("--script", v, o.scriptFile, e);
     }},
    {"--scale", true,
     [](const std::string& v, GlobalOptions& o, std::string& e) {
         // The lower bound of 1 matters: a scale of 0 in the options stands for "not given".
         if (!ReadInt(v, 1, 8, o.scale)) {
             e = "--scale takes 1-8, not " + EchoWord(v);
             return false;
         }
         return true;
     }},
    {"--stats", false,
     [](const std::string&, GlobalOptions& o, std::string&) {
         o.stats = true;
         return true;
     }},
    {"--record", true,
     [](const std::string& v, GlobalOptions& o, std::string& e) {
         return readNonEmpty("--record", v, o.recordFile, e);
     }},
    {"--camera", true,
     [](const std::string& v, GlobalOptions& o, std::string& e) {
         // A value of only spaces and tabs counts as empty here, which is stricter than
         // readNonEmpty.
         if (v.find_first_not_of(" \t") == std::string::npos) {
             e = "--camera needs a GStreamer pipeline, not an empty word";
             return false;
         }
         o.cameraPipeline = v;
         return true;
     }},
}};

// The result points into the static table, so it stays valid for the whole run; null means no such
// option. Names must match in full, with no abbreviations.
const OptionRule* findRule(const std::string& name) {
    for (const OptionRule& rule : kOptionRules)
        if (name == rule.name) return &rule;
    return nullptr;
}

// Existing files are compared by identity, so two hard links or a symbolic link and its target
// count as one file. When either is missing, the resolved paths are compared instead: a log that
// is yet to be created matches whether it is written `run.log` or `./run.log`.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        // A false result means "different" only when ec is clear; on an error the path comparison
        // below decides.
        bool same = fs::equivalent(a, b, ec);
        if (!ec) return same;
    }
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return ca == cb;
}

}  // namespace

std::string globalHelp() {
    std::string text = kOptionsHelp;
    text +=
        "\nCommands (each prints one JSON object, the galleries aside; COMMAND --help explains "
        "it):\n";
    for (const auto& entry : commandTable()) text += "  " + std::string(entry.usage) + "\n";
    return text;
}

// Works through the words from left to right and returns at the first problem, so `out` may be
// partly filled when a code comes back. For example, `--scale=4 --log run.log save dump` sets
// scale to 4 and logFile to run.log, and leaves {save, dump} as the command.
std::optional<int> parseGlobalOptions(const std::vector<std::string>& words, GlobalOptions& out,
                                      std::ostream& info, std::ostream& err) {
    std::vector<std::string> seen;
    size_t i = 0;
    for (; i < words.size(); ++i) {
        const std::string& word = words[i];
        // An empty word also ends the options and becomes the command name, while a lone `-` goes
        // on to be refused as an unknown option.
        if (word.empty() || word[0] != '-') break;  // the command starts here
        // Answered on the spot, so words after it are not checked, though a bad option before it
        // has already stopped the run.
        if (word == "--help" || word == "-h") {
            info << globalHelp();
            return kExitOk;
        }
        if (word == "--version") {
            info << "glyphwarden " << GW_VERSION << "\n";
            return kExitOk;
        }
        const size_t equals = word.find('=');
        // With no equals sign, `equals` is npos and substr yields the whole word. Only the first
        // sign splits, so a camera pipeline given after `--camera=` keeps its own `key=value`
        // parts.
        const std::string name = word.substr(0, equals);
        const OptionRule* rule = findRule(name);
        if (rule == nullptr) {
            err << "unknown option " << EchoWord(name) << " (see --help)\n";
            return kExitBadInput;
        }
        // Only names are compared, so `--scale=2 --scale 3` is refused although the two are
        // spelled differently.
        for (const std::string& earlier : seen) {
            if (earlier == name) {
                err << name << " given twice\n";
                return kExitBadInput;
            }
        }
        seen.push_back(name);
        std::string value;
        if (equals != std::string::npos) {
            if (!rule->takesValue) {
                err << name << " takes no value\n";
                return kExitBadInput;
            }
            value = word.substr(equals + 1);
        } else if (rule->takesValue) {
            if (i + 1 >= words.size()) {
                err << name << " needs a value (see --help)\n";
                return kExitBadInput;
            }
            // Advancing i consumes the value, so the loop does not read it as an option. The next
            // word is taken whatever it looks like: `--log --stats` logs to a file named
            // `--stats`.
            value = words[++i];
        }
        std::string error;
        if (!rule->read(value, out, error)) {
            err << error << "\n";
            return kExitBadInput;
        }
    }
    // i is now the index of the first command word, or words.size() when there were only options;
    // the command is then empty, which RunProgram takes as a request for the game.
    out.command.assign(words.begin() + std::ptrdiff_t(i), words.end());
    return std::nullopt;
}

// Starts at 1 because argv[0] is the program's own name.
std::optional<int> parseGlobalOptions(int argc, char** argv, GlobalOptions& out) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
    return parseGlobalOptions(words, out, std::cout, std::cerr);
}

// Asking for the default path can create its folders, so call this only when the run may really
// use the save; SaveFileOf finds the path without making them.
std::string savePathOf(const GlobalOptions& options) {
    return options.savePath.empty() ? storage::defaultSavePath() : options.savePath;
}

// An empty `savePath` switches off the comparisons with the save, since IsPartOfTheSave then
// answers false; the log, script and recording are still compared with each other. A recording is
// not compared with the script because RunProgram has already refused that pair.
bool filesAreDistinct(const GlobalOptions& options, const std::string& savePath,
                      std::string& error) {
    const auto refuse = [&](const std::string& a, const std::string& b) {
        error = a + " and " + b + " name the same file";
        return false;
    };
    if (!options.logFile.empty()) {
        if (IsPartOfTheSave(options.logFile, savePath)) return refuse("--log", "the saved game");
        if (!options.scriptFile.empty() && sameFile(options.logFile, options.scriptFile))
            return refuse("--log", "--script");
    }
    // Needs no check for an empty script name: IsPartOfTheSave answers false for one.
    if (IsPartOfTheSave(options.scriptFile, savePath)) return refuse("--script", "the saved game");
    if (!options.recordFile.empty()) {
        if (IsPartOfTheSave(options.recordFile, savePath))
            return refuse("--record", "the saved game");
        if (!options.logFile.empty() && sameFile(options.recordFile, options.logFile))
            return refuse("--record", "--log");
    }
    return true;
}

// The first match wins: GW_ASSETS, the installed folder, the nearest `assets` folder upward from
// the binary, then plain `assets`. The middle two count only if they hold a manifest.txt; the
// first and last are returned unchecked, and AssetFolderComplete judges them later.
std::string findAssetFolder(const char* argv0) {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("GW_ASSETS"); env && *env) return env;
    std::error_code ec;
    // This link names the running binary even when the shell found it through PATH, where a bare
    // argv[0] would resolve against the current directory. argv[0] is the fallback when the link
    // cannot be read.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    // An installed program (PREFIX/bin) keeps its assets in PREFIX/share/glyphwarden/assets;
    // a program in the build tree finds the build's assets folder above it.
    const fs::path installed = exe.parent_path().parent_path() / "share" / "glyphwarden" / "assets";
    if (fs::exists(installed / "manifest.txt", ec)) return installed.string();
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::exists(dir / "assets" / "manifest.txt", ec)) return (dir / "assets").string();
        // The parent of the root is the root itself, so without this stop the loop would never
        // end.
        if (dir == dir.root_path()) break;
    }
    return "assets";
}

// The order matters: the log is opened before the save, so a log that cannot be written stops the
// run while the save is still untouched. What was set before a failure stays set, and the caller
// is expected to exit.
bool applyGlobalOptions(const GlobalOptions& options, const char* argv0, bool openSave) {
    using engine::Language;
    if (options.language == "ko")
        engine::setLanguage(Language::Korean);
    else if (options.language == "ja")
        engine::setLanguage(Language::Japanese);
    else if (options.language == "en")
        engine::setLanguage(Language::English);
    else {
        const char* locale = std::getenv("LC_ALL");
        // An LC_ALL that is set but empty counts as unset. `locale` can still be null after this
        // when LANG is missing too.
        if (!locale || !*locale) locale = std::getenv("LANG");
        engine::setLanguage(engine::languageFromLocale(locale));
    }

    // Tests whether a value is present, not its size, so `--clock 0` does set the clock.
    if (options.clockEpoch) engine::WallClock::instance().setFixed(*options.clockEpoch);

    engine::TextureCache::instance().setAssetFolder(
        options.assetFolder.empty() ? findAssetFolder(argv0) : options.assetFolder);

    if (!options.logFile.empty() && !engine::EventLog::instance().streamTo(options.logFile)) {
        std::cerr << "cannot write the log file " << EchoWord(options.logFile) << "\n";
        return false;
    }

    ConnectStoreToEngine();
    if (!openSave) return true;
    // The exit code shrinks to a bool here; RunProgram turns false back into kExitBadInput, the
    // one failure code OpenSaveForRun returns.
    return OpenSaveForRun(options) == kExitOk;
}
