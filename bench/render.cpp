// One frame of a busy battle drawn by the software renderer at 568 × 320: a full-screen
// background and floor and 300 sprites of 32-64 points, a third of them rotated, some
// additive, some tinted. The goal is under 8 ms a frame.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/desktop/software_canvas.h"
#include "platform/engine/director.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"

namespace {

void writePicture(const std::filesystem::path& path, int w, int h, Uint8 shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            // A soft-edged picture: transparent corners, as sprites usually have.
            bool corner = (x < w / 8 || x >= w - w / 8) && (y < h / 8 || y >= h - h / 8);
            row[x] =
                SDL_MapRGBA(s->format, Uint8(shade + x), Uint8(shade + y), shade, corner ? 0 : 255);
        }
    }
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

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
        int size = 32 + 8 * int(random() % 5);
        auto* sprite =
            scene->addChild(engine::Sprite::create("actor" + std::to_string(size) + ".png"), i % 5);
        sprite->setPosition(float(random() % 568), float(random() % 320));
        if (i % 3 == 0) sprite->setRotation(float(random() % 360));
        if (i % 7 == 0) sprite->setBlendMode(engine::BlendMode::Additive);
        if (i % 5 == 0) sprite->setColor({255, 120, 120});
        if (i % 11 == 0) sprite->setFlipX(true);
        if (i % 13 == 0) sprite->setOpacity(160);
    }
    return scene;
}

void BM_SoftwareFrameOfABusyBattle(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "gw-bench-render";
    std::filesystem::create_directories(folder);
    auto scene = battleScene(folder);
    desktop::SoftwareCanvas canvas(int(state.range(0)));
    canvas.render(scene.get());  // decode and upload once, as a running game would have
    for (auto _ : state) canvas.render(scene.get());
    state.counters["sprites"] = 302;
    scene.reset();
    engine::TextureCache::instance().clear();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SoftwareFrameOfABusyBattle)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
