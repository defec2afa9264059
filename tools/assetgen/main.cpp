// assetgen: writes every picture, sound and font file of the manifest into the asset folder,
// and the list of what it wrote (manifest.txt) for the tests.
//
//   assetgen --manifest FILE --out DIR --latin TTF --korean TTF --japanese TTF [--jobs N]

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "font_writer.h"
#include "looks.h"
#include "manifest_parser.h"
#include "sound.h"
#include "text.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Command-line settings, filled by parseArgs and then only read, so the worker threads share one
// instance without a lock. A jobs value of 0 means the option was not given, and main then asks
// usableCores.
struct Options {
    std::string manifest;
    std::string out;
    FontFiles fonts;
    unsigned jobs = 0;
};

// Returns false for an unknown argument, an option without its value or a missing required path,
// and main answers each of these with the usage text. A repeated option overwrites the earlier
// value.
bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read that value as an option.
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) return false;
            target = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--manifest") {
            ok = value(o.manifest);
        } else if (arg == "--out") {
            ok = value(o.out);
        } else if (arg == "--latin") {
            ok = value(o.fonts.latin);
        } else if (arg == "--korean") {
            ok = value(o.fonts.korean);
        } else if (arg == "--japanese") {
            ok = value(o.fonts.japanese);
        } else if (arg == "--jobs") {
            std::string n;
            ok = value(n);
            // atoi gives 0 for text that is not a number, so "--jobs 0" and "--jobs abc" both end
            // up as one thread. The 0 that stands for "not given" can't come from here.
            o.jobs = unsigned(std::max(1, std::atoi(n.c_str())));
        } else {
            ok = false;
        }
        if (!ok) return false;
    }
    return !o.manifest.empty() && !o.out.empty() && !o.fonts.latin.empty() &&
           !o.fonts.korean.empty() && !o.fonts.japanese.empty();
}

// The cores this process may run on (a build limited with taskset gets that many threads).
unsigned usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return unsigned(CPU_COUNT(&set));
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    return std::max(1u, std::thread::hardware_concurrency());
}

// Has the signature writeBitmapFont takes as its page saver, so font pages and pictures are
// written the same way. A null error pointer is allowed and drops the message.
bool savePng(const Canvas& canvas, const std::string& path, std::string* error) {
    // The surface borrows the canvas's pixels instead of copying them, so the canvas must outlive
    // it. The cast is there because SDL takes a non-const pointer. Rows are packed without gaps, 4
    // bytes a pixel: a canvas 64 wide has a pitch of 256.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(canvas.pixels().data()), canvas.width(), canvas.height(), 32,
        canvas.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        if (error) *error = path + ": " + SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok && error) *error = path + ": " + IMG_GetError();
    // Frees only the surface's own record. The pixels still belong to the canvas.
    SDL_FreeSurface(surface);
    return ok;
}

// What one file is, after checking that the line makes sense for its kind.
enum class Kind { Picture, Sound, BitmapFont, FontCopy };

// The asset pointer refers into the parsed list in main, so that list must not grow or go away
// while jobs exist. The draw function is set only for pictures.
struct Job {
    const Asset* asset = nullptr;
    Kind kind = Kind::Picture;
    DrawFn draw = nullptr;
};

// Puts the manifest line in front of a message, as in "manifest:12: a.png: unknown look 'x'".
std::string describe(const Asset& a, const std::string& message) {
    return "manifest:" + std::to_string(a.line) + ": " + a.name + ": " + message;
}

// The length test comes first because the unsigned subtraction would wrap around for a text
// shorter than the suffix.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Decides the kind from the look alone, then checks that the size unit and file extension fit it.
// The fixed font looks are tried first, then sounds, and whatever is left must be a known picture
// look. run relies on these checks and does not repeat them.
bool classify(const Asset& a, Job& job, std::string& error) {
    job.asset = &a;
    if (a.look == "bmfont") {
        job.kind = Kind::BitmapFont;
        if (a.size.unit != AssetSize::Unit::FontPixels || !endsWith(a.name, ".fnt")) {
            error = describe(a, "a bitmap font is a .fnt file with a size in px");
            return false;
        }
        return true;
    }
    // A font copy uses neither size nor extension, so neither is checked.
    if (a.look == "fontcopy") {
        job.kind = Kind::FontCopy;
        return true;
    }
    if (isSoundLook(a.look)) {
        job.kind = Kind::Sound;
        if (a.size.unit != AssetSize::Unit::Milliseconds ||
            !(endsWith(a.name, ".wav") || endsWith(a.name, ".mp3"))) {
            error = describe(a, "a sound is a .wav or .mp3 file with a length in ms or s");
            return false;
        }
        return true;
    }
    job.kind = Kind::Picture;
    job.draw = findPictureLook(a.look);
    if (!job.draw) {
        error = describe(a, "unknown look '" + a.look + "'");
        return false;
    }
    if (a.size.unit != AssetSize::Unit::Pixels || !endsWith(a.name, ".png")) {
        error = describe(a, "a picture is a .png file with a size WxH");
        return false;
    }
    return true;
}

// Every face other than Korean and Japanese falls back to the Latin file.
const std::string& facePath(const FontFiles& fonts, Face face) {
    return face == Face::Korean     ? fonts.korean
           : face == Face::Japanese ? fonts.japanese
                                    : fonts.latin;
}

// Runs one job; the returned lines go into manifest.txt, and into words.txt one line per line
// of text a picture carries ("words NAME x y w h", pixels from the top left) and the part
// inside its frame where it has one ("inside NAME x y w h").
bool run(const Job& job, const Options& o, std::vector<std::string>& listed,
         std::vector<std::string>& worded, std::string& error) {
    const Asset& a = *job.asset;
    fs::path target = fs::path(o.out) / a.name;
    std::error_code ec;
    // The result is not looked at here: if the folder can't be made, writing the file below fails
    // and reports it. Several threads may ask for the same folder, and one that already exists is
    // no error.
    fs::create_directories(target.parent_path(), ec);
    switch (job.kind) {
        case Kind::Picture: {
            Canvas canvas(a.size.width, a.size.height);
            TextRecord text;
            // The record is a local variable, so the recorder is detached straight after drawing,
            // before a return can end the record's life.
            recordText(&text);
            job.draw(canvas, a);
            recordText(nullptr);
            // Checked before saving, so a picture with a missing glyph is not written. Only the
            // first missing character is named, for example U+AC00.
            if (!text.missing.empty()) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "U+%04X", unsigned(text.missing.front()));
                error = describe(a, std::string("the caption's face has no glyph for ") + hex);
                return false;
            }
            if (!savePng(canvas, target.string(), &error)) return false;
            listed.push_back(a.name + " " + std::to_string(a.size.width) + "x" +
                             std::to_string(a.size.height));
            auto line = [&](const char* what, const TextBox& b) {
                return std::string(what) + " " + a.name + " " + std::to_string(b.x) + " " +
                       std::to_string(b.y) + " " + std::to_string(b.w) + " " + std::to_string(b.h);
            };
            for (const TextBox& b : text.words) worded.push_back(line("words", b));
            for (const TextBox& b : text.areas) worded.push_back(line("inside", b));
            return true;
        }
        case Kind::Sound: {
            std::vector<float> samples = synthesise(a);
            // classify lets through only .mp3 and .wav, so a name that is not .mp3 is a .wav here.
            bool ok = endsWith(a.name, ".mp3") ? writeMp3(target.string(), samples, &error)
                                               : writeWav(target.string(), samples, &error);
            if (ok) listed.push_back(a.name + " -");
            return ok;
        }
        case Kind::BitmapFont: {
            BitmapFontJob font;
            font.face = faceNamed(a.option("face", "latin"));
            // For an "Npx" size the parser stores N in width, so 24px arrives as width 24.
            font.pixelSize = a.size.width;
            font.outline = a.intOption("outline", 2);
            font.fntPath = target.string();
            // The page picture lies beside the .fnt file under the same stem: fonts/a.fnt gets the
            // page a.png, saved as fonts/a.png in the output folder.
            font.pageName = target.stem().string() + ".png";
            font.pagePath = (target.parent_path() / font.pageName).string();
            int w = 0, h = 0;
            if (!writeBitmapFont(font, savePng, &error, &w, &h)) return false;
            listed.push_back(a.name + " -");
            // One manifest line makes two files here, so two lines are listed. The page's path is
            // built from the asset name, not from the target, to keep the output folder out of the
            // list.
            fs::path page = fs::path(a.name).parent_path() / font.pageName;
            listed.push_back(page.generic_string() + " " + std::to_string(w) + "x" +
                             std::to_string(h));
            return true;
        }
        case Kind::FontCopy: {
            const std::string& source = facePath(o.fonts, faceNamed(a.option("face", "latin")));
            fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                error = describe(a, "cannot copy " + source + ": " + ec.message());
                return false;
            }
            listed.push_back(a.name + " -");
            return true;
        }
    }
    // Each case above returns, so only a value outside the enum would get here.
    return false;
}

}  // namespace

// Checks the whole manifest first, then makes the files on several threads, then writes the two
// lists. Exit code 2 means wrong arguments, 1 any other failure and 0 success.
int main(int argc, char** argv) {
    Options options;
    if (!parseArgs(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: assetgen --manifest FILE --out DIR --latin TTF --korean TTF --japanese TTF "
            "[--jobs N]\n");
        return 2;
    }
    auto started = std::chrono::steady_clock::now();

    std::ifstream in(options.manifest, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "assetgen: cannot read %s\n", options.manifest.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    ParseResult parsed = parseManifest(text.str());
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s:%s\n", options.manifest.c_str(), parsed.error.c_str());
        return 1;
    }
    // Sized once, with one job per asset at the same index. A line that classify refuses ends the
    // program here, before anything is written or deleted.
    std::vector<Job> jobs(parsed.assets.size());
    for (size_t i = 0; i < parsed.assets.size(); ++i) {
        std::string error;
        if (!classify(parsed.assets[i], jobs[i], error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }

    if (TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: %s\n", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);  // before the threads: the first call sets the PNG writer up
    setFontFiles(options.fonts);
    std::error_code ec;
    fs::create_directories(options.out, ec);
    // The language folders hold only captioned copies, all of them made here: a caption taken
    // out of the manifest must not leave its old copy for the game to find.
    for (const char* language : {"ko", "ja"}) fs::remove_all(fs::path(options.out) / language, ec);

    // Bigger pictures first, so no thread is left with one large job at the end.
    std::vector<size_t> order(jobs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto cost = [&](size_t i) {
        const Asset& a = *jobs[i].asset;
        // A picture costs its area, anything else counts like one of 1000x1000. So a 2048x1024
        // picture (2097152) starts before the sounds, and a 512x512 one (262144) after them.
        return jobs[i].kind == Kind::Picture ? long(a.size.width) * a.size.height : 1000000L;
    };
    // The stable sort keeps manifest order among jobs of equal cost.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return cost(x) > cost(y); });

    // Each job has its own slot, written only by the worker that runs it, so no lock is needed. It
    // also keeps the lists in manifest order whatever order the threads finish in.
    std::vector<std::vector<std::string>> listed(jobs.size());
    std::vector<std::vector<std::string>> worded(jobs.size());
    std::vector<std::string> errors;
    std::mutex errorMutex;
    std::atomic<size_t> next{0};
    unsigned threadCount = options.jobs ? options.jobs : usableCores();
    // No more threads than jobs. An empty manifest starts none and still gets its two, empty,
    // lists.
    threadCount = unsigned(std::min<size_t>(threadCount, jobs.size()));
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threadCount; ++t) {
        workers.emplace_back([&] {
            // fetch_add hands each position to exactly one worker. A worker stops when its number
            // is past the end.
            for (size_t k; (k = next.fetch_add(1)) < order.size();) {
                size_t i = order[k];
                std::string error;
                // A failed job does not stop the others, so one run reports the failures of all
                // jobs. The error list is shared, unlike the slots, and needs the mutex.
                if (!run(jobs[i], options, listed[i], worded[i], error)) {
                    std::lock_guard<std::mutex> lock(errorMutex);
                    errors.push_back(error.empty() ? describe(*jobs[i].asset, "failed") : error);
                }
            }
            // Runs on the worker's own thread as its last step, and so before the join and
            // TTF_Quit below.
            releaseThreadFonts();
        });
    }
    for (auto& w : workers) w.join();
    IMG_Quit();
    TTF_Quit();

    // After a failure neither list is written, though files from the jobs that succeeded stay in
    // the folder.
    if (!errors.empty()) {
        for (const auto& e : errors) std::fprintf(stderr, "assetgen: %s\n", e.c_str());
        return 1;
    }
    std::ofstream list(fs::path(options.out) / "manifest.txt", std::ios::binary);
    size_t files = 0;
    for (const auto& lines : listed) {
        for (const auto& line : lines) {
            list << line << "\n";
            ++files;
        }
    }
    // Closing flushes what is still buffered, so a write that fails only at the end, as on a full
    // disk, shows in the test below.
    list.close();
    if (!list) {
        std::fprintf(stderr, "assetgen: cannot write manifest.txt\n");
        return 1;
    }
    std::ofstream words(fs::path(options.out) / "words.txt", std::ios::binary);
    for (const auto& lines : worded) {
        for (const auto& line : lines) words << line << "\n";
    }
    words.close();
    if (!words) {
        std::fprintf(stderr, "assetgen: cannot write words.txt\n");
        return 1;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assetgen: %zu files in %.2f s with %u threads\n", files, seconds, threadCount);
    return 0;
}
