// Frames painted in software at the window's scale: a busy battle (a full-screen background
// and floor and 300 sprites of 32-64 points, a third of them turned, some additive, some
// tinted), goal under 1 ms at scale 1 and 4 ms at scale 2; and the battle's opening, whose
// full-screen picture grows to 3.5 times the screen, within the same budget. Each reports the
// memory allocations a frame makes once everything is decoded (the goal is none).
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/desktop/software_canvas.h"
#include "platform/engine/director.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every allocation of the program, SDL's included, is counted on its way to the C library's
// own allocator. A sanitizer brings an allocator of its own, so its builds count nothing.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define GW_COUNTS_ALLOCATIONS 1
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);

void* malloc(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
void free(void* pointer) noexcept {
    __libc_free(pointer);
}
}
#endif

namespace {

void writePicture(const std::filesystem::path& path, int w, int h, Uint8 shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        // The pitch counts bytes and may exceed w * 4, so the row is found on a byte pointer
        // before the cast to pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            // A soft-edged picture: transparent corners, as sprites usually have.
            bool corner = (x < w / 8 || x >= w - w / 8) && (y < h / 8 || y >= h - h / 8);
            // The Uint8 casts wrap, so a wide picture repeats its gradient: with shade 40, red
            // falls back to 0 at x = 216.
            row[x] =
                SDL_MapRGBA(s->format, Uint8(shade + x), Uint8(shade + y), shade, corner ? 0 : 255);
        }
    }
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

// Writes the pictures first, then points the texture cache at the folder, so the sprites can be
// created by bare file name.
std::unique_ptr<engine::Scene> battleScene(const std::filesystem::path& folder) {
    writePicture(folder / "background.png", 568, 320, 40);
    writePicture(folder / "floor.png", 568, 90, 90);
    for (int size = 32; size <= 64; size += 8)
        writePicture(folder / ("actor" + std::to_string(size) + ".png"), size, size, Uint8(size));
    engine::TextureCache::instance().setAssetFolder(folder.string());

    auto scene = engine::Scene::create();
    auto* background = scene->addChild(engine::Sprite::create("background.png"), -2);
    background->setPosition(284, 160);
    auto* floor = scene->addChild(engine::Sprite::create("floor.png"), -1);
    floor->setAnchorPoint(0, 0);
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        // The remainder 0 to 4 gives 32, 40, 48, 56 or 64, exactly the sizes written above; change
        // both together.
        int size = 32 + 8 * int(random() % 5);
        auto* sprite =
            scene->addChild(engine::Sprite::create("actor" + std::to_string(size) + ".png"), i % 5);
        sprite->setPosition(float(random() % 568), float(random() % 320));
        // The traits overlap because each has its own period: sprite 0 gets all five, sprite 21 is
        // rotated and additive. Of 300 sprites, 100 are rotated, 43 additive and 60 tinted. The
        // tint shares its period with the z order, so every tinted sprite lies in layer 0.
        if (i % 3 == 0) sprite->setRotation(float(random() % 360));
        if (i % 7 == 0) sprite->setBlendMode(engine::BlendMode::Additive);
        if (i % 5 == 0) sprite->setColor({255, 120, 120});
        if (i % 11 == 0) sprite->setFlipX(true);
        if (i % 13 == 0) sprite->setOpacity(160);
    }
    return scene;
}

// The battle's opening: its picture over the whole screen grows from 1 to 3.5 times its size
// over the first half second; the last, largest frame is the dearest.
std::unique_ptr<engine::Scene> introScene(const std::filesystem::path& folder) {
    writePicture(folder / "background.png", 568, 320, 40);
    writePicture(folder / "middleland.png", 568, 320, 120);
    engine::TextureCache::instance().setAssetFolder(folder.string());
    auto scene = engine::Scene::create();
    scene->addChild(engine::Sprite::create("background.png"), -2)->setPosition(284, 160);
    auto* intro = scene->addChild(engine::Sprite::create("middleland.png"), 10);
    intro->setPosition(284, 160);
    intro->setScale(3.5f);
    return scene;
}

void measureFrames(benchmark::State& state,
                   std::unique_ptr<engine::Scene> (*build)(const std::filesystem::path&),
                   const char* name) {
    auto folder = std::filesystem::temp_directory_path() /
                  (std::string("gw-bench-render-") + name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    auto scene = build(folder);
    desktop::SoftwareCanvas canvas(int(state.range(0)));
    canvas.render(scene.get());  // decode once, as a running game would have
    long before = allocations.load();
    for (auto _ : state) canvas.render(scene.get());
#ifdef GW_COUNTS_ALLOCATIONS
    state.counters["allocations_per_frame"] =
        double(allocations.load() - before) / double(std::max<int64_t>(state.iterations(), 1));
#else
    (void)before;
#endif
    scene.reset();
    engine::TextureCache::instance().clear();
    std::filesystem::remove_all(folder);
}

void BM_SoftwareFrameOfABusyBattle(benchmark::State& state) {
    measureFrames(state, battleScene, "battle");
    state.counters["sprites"] = 302;
}
BENCHMARK(BM_SoftwareFrameOfABusyBattle)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("scale")
    ->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameOfTheBattleOpening(benchmark::State& state) {
    measureFrames(state, introScene, "opening");
}
BENCHMARK(BM_SoftwareFrameOfTheBattleOpening)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("scale")
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Stands outside the #ifdef, so a build without GW_HAVE_DESKTOP still has a main, with no
// benchmark registered.
BENCHMARK_MAIN();
