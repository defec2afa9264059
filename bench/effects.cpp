// A busy battle's effects: 100 live effects of every family (swings, marks, dust, hit bursts,
// droplets, status auras on an actor) driven the way the battle tick drives them, headless.
// Each iteration is one whole tick: the director advances every action, then the effect
// list updates and drops its finished effects, and new ones replace them, so 100 effects are
// running in every tick and the cost of making and deleting effects is part of the figure.
// (A battle drops one finished effect per tick; here every one is dropped at once, so none
// of the 100 is a finished one waiting.) Goal: under 50 µs a tick in a Release build.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "effects/blood_effect.h"
#include "effects/effect_manager.h"
#include "effects/hit_burst_effects.h"
#include "effects/mark_effects.h"
#include "effects/status_effects.h"
#include "effects/swing_effects.h"
#include "platform/engine/director.h"
#include "platform/engine/texture.h"
#include "state/game_state.h"

namespace {

// Only the PNG header: the headless engine reads nothing else.
void writePngHeader(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    const unsigned char png[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,  0, 0,
                                   13,   'I', 'H', 'D', 'R',  0,    0,    0,    32, 0, 0,
                                   0,    32,  8,   6,   0,    0,    0,    0,    0,  0, 0};
    out.write(reinterpret_cast<const char*>(png), sizeof png);
}

class EffectPictures {
public:
    EffectPictures() {
        char pattern[] = "/tmp/gw-bench-effects-XXXXXX";
        if (mkdtemp(pattern)) path_ = pattern;
        std::vector<std::string> names = {"freezefx.png",  "disguardfx.png", "criticalfx.png",
                                          "blockfx.png",   "dustfx.png",     "accelfx.png",
                                          "bowattack.png", "bowattack1.png", "bowattack2.png"};
        for (const char* stem : {"swordfx", "clawfx", "hitfx"})
            for (int k = 1; k <= 8; ++k) names.push_back(stem + std::to_string(k) + ".png");
        for (const char* stem : {"healfx_", "firefx_"})
            for (int i = 1; i <= 4; ++i) names.push_back(stem + std::to_string(i) + ".png");
        for (int a = 1; a <= 5; ++a)
            for (int i = 1; i <= 4; ++i)
                names.push_back("swordattack" + std::to_string(a) + "_" + std::to_string(i) +
                                ".png");
        for (const std::string& n : names) writePngHeader(path_ / n);
        engine::TextureCache::instance().setAssetFolder(path_.string());
    }
    ~EffectPictures() {
        engine::TextureCache::instance().clear();
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path path_;
};

using Maker = std::function<CEffect*(engine::Node* scene, engine::Node* actor, int n)>;

// A battle's mix: mostly strikes, numbers and dust, some bursts and droplets, a few auras.
const std::vector<Maker>& mix() {
    static const std::vector<Maker> makers = {
        [](engine::Node* s, engine::Node*, int n) {
            return new CSwordEffect(s, kFacingRight, n % 8, {100, 80});
        },
        [](engine::Node* s, engine::Node*, int n) {
            return new CClawEffect(s, kFacingLeft, n % 8, {400, 80});
        },
        [](engine::Node* s, engine::Node*, int n) {
            return new CPysicsEffect(s, kFacingLeft, n % 8, {380, 80});
        },
        [](engine::Node* s, engine::Node*, int n) {
            return new C_Df_Font(s, {120, 150}, n);
        },
        [](engine::Node* s, engine::Node*, int) {
            return new C_Df_Critical(s, {120, 150}, 1);
        },
        [](engine::Node* s, engine::Node*, int) {
            return new C_MoveEffect(s, kFacingRight, {90, 60});
        },
        [](engine::Node* s, engine::Node*, int) {
            return new C_AccelEffect(s, kFacingLeft, {420, 60});
        },
        [](engine::Node* s, engine::Node*, int n) {
            return new C_SwordAttackedEffect(s, n % 5 + 1, {300, 60});
        },
        [](engine::Node* s, engine::Node*, int) {
            return new C_BowAttackedEffect(s, 1, {300, 60});
        },
        [](engine::Node* s, engine::Node*, int) {
            return new C_RangeBloodEffect(s, {300, 60});
        },
        [](engine::Node* s, engine::Node*, int) {
            return new C_RangeBloodEffect(s, {310, 60});
        },
        [](engine::Node*, engine::Node* a, int) {
            return new C_st_HealEffect(a, {0, 0}, 5);
        },
        [](engine::Node*, engine::Node* a, int) {
            return new C_st_FireMagicEffect(a, {0, 0}, 11);
        },
        [](engine::Node*, engine::Node* a, int) {
            return new C_st_IceMagicEffect(a, {0, 0}, 12);
        },
        [](engine::Node*, engine::Node* a, int) {
            return new C_st_BiteEffect(a, {0, 0}, 8);
        },
    };
    return makers;
}

void BM_HundredLiveEffectsPerTick(benchmark::State& state) {
    EffectPictures pictures;
    ResetGameState();
    d_BtGameSpeed = float(state.range(0));
    srand48(1);
    engine::Director& director = engine::Director::instance();
    director.reset();
    auto owned = engine::Scene::create();
    engine::Scene* scene = owned.get();
    director.runWithScene(std::move(owned));
    engine::Node* actor = scene->addChild(engine::Node::create(), 5);
    actor->setPosition(200, 40);
    CEffectManager* effects = CEffectManager::get_instance();
    int made = 0;
    auto topUp = [&] {
        while (effects->EffectCount() < 100) {
            effects->AddEffect(mix()[made % mix().size()](scene, actor, made));
            ++made;
        }
    };
    auto anyFinished = [&] {
        for (size_t i = 0; i < effects->EffectCount(); ++i)
            if (effects->EffectAt(i)->isDestroyEffect()) return true;
        return false;
    };
    scene->schedule("battle", [&](float) {
        effects->UpdateCheck();
        while (anyFinished()) effects->DestoryCheck(scene);
        topUp();
    });
    topUp();
    for (int i = 0; i < 120; ++i) director.tick();  // past the first wave's start-up

    const int madeBefore = made;
    for (auto _ : state) director.tick();
    state.counters["made_per_tick"] =
        benchmark::Counter(double(made - madeBefore) / double(state.iterations()));

    CEffectManager::releaseinstance();
    director.reset();
    d_BtGameSpeed = 1;
}
BENCHMARK(BM_HundredLiveEffectsPerTick)
    ->Arg(1)
    ->Arg(3)
    ->ArgName("speed")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
