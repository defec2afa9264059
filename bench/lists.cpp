// A list of 200 equipment rows (a full inventory) being dragged, headless: each iteration is
// one whole tick in which a finger moves 10 points over the list, so the view takes the
// drag, moves its container and tells its listener, and the director runs the tick's
// actions and callbacks over the 200 rows (about 3 000 nodes). Goal: under 50 µs a tick in a
// Release build.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "economy/item_manager.h"
#include "platform/engine/director.h"
#include "platform/engine/texture.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/list_scroll_view.h"
#include "ui/scroll_view_manager.h"

namespace {

constexpr int kRows = 200;
constexpr float kPitch = 108;
constexpr engine::Size kView{340, 236};

// A PNG signature and header: the headless engine reads nothing else of a picture.
void writePngHeader(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    const unsigned char png[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,  0, 0,
                                   13,   'I', 'H', 'D', 'R',  0,    0,    0,    64, 0, 0,
                                   0,    40,  8,   6,   0,    0,    0,    0,    0,  0, 0};
    out.write(reinterpret_cast<const char*>(png), sizeof png);
}

class Scrolled : public ListScrollViewListener {
public:
    void scrollViewDidScroll(ListScrollView*) override { ++calls; }
    long calls = 0;
};

// A full inventory of every kind, the rows built on it inside a vertical list, and stand-in
// pictures for every name the rows ask for.
class ListScene {
public:
    ListScene() {
        char pattern[] = "/tmp/gw-bench-lists-XXXXXX";
        if (mkdtemp(pattern)) folder_ = pattern;
        engine::TextureCache::instance().setAssetFolder(folder_.string());
        engine::Director::instance().reset();
        ResetGameState();
        DataManager::get_instance()->SlotSave(kInventoryRecords);
        DataManager::get_instance()->GSave(100000);
        for (int i = 0; i < kInventoryRecords; ++i)
            itemi_info[i] = {0, 1 + i % 3, i % 40, 0, i % 8, i % 5};
        // The first build only learns the picture names; the second finds them all.
        build();
        for (const auto& [name, found] : engine::TextureCache::instance().requested())
            if (!found) writePngHeader(folder_ / name);
        engine::TextureCache::instance().clear();
        engine::Director::instance().reset();
        build();
    }
    ~ListScene() {
        engine::Director::instance().reset();
        engine::TextureCache::instance().clear();
        ItemManager::releaseinstance();
        DataManager::releaseinstance();
        std::filesystem::remove_all(folder_);
    }

    ListScrollView* list() const { return list_; }
    const Scrolled& listener() const { return listener_; }

private:
    void build() {
        auto scene = engine::Scene::create();
        auto container = engine::Node::create();
        for (int i = 0; i < kRows; ++i) {
            auto* row = container->addChild(std::make_unique<ScrollViewManager>());
            const int tab = itemi_info[i].kind == 1 ? 1 : itemi_info[i].kind + 2;
            row->CreateInvenScrollImage(tab, {0, kView.height - kPitch * float(i)}, i);
        }
        auto view = ListScrollView::create(kView, std::move(container));
        view->setContentSize({0, -kPitch * kRows});
        view->setAnchorPoint({0, 0});
        view->setPosition({223, 10});
        view->setDirection(ListScrollView::kVertical);
        view->setContentOffset({0, 0});
        view->setListener(&listener_);
        list_ = scene->addChild(std::move(view));
        engine::Director::instance().runWithScene(std::move(scene));
    }

    std::filesystem::path folder_;
    ListScrollView* list_ = nullptr;
    Scrolled listener_;
};

void BM_ScrollingListTick(benchmark::State& state) {
    ListScene scene;
    auto& director = engine::Director::instance();
    // The finger goes down in the middle of the list and sweeps up and down over it; y is
    // in view coordinates (origin top-left).
    director.queueTouch(engine::TouchPhase::Began, {390, 200});
    director.tick();
    float y = 200;
    float step = -10;
    for (auto _ : state) {
        y += step;
        if (y < 90 || y > 300) step = -step;
        director.queueTouch(engine::TouchPhase::Moved, {390, y});
        director.tick();
    }
    benchmark::DoNotOptimize(scene.list()->getContentOffset());
    state.counters["rows"] = kRows;
    state.counters["offset_changes"] = double(scene.listener().calls);
}
BENCHMARK(BM_ScrollingListTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
