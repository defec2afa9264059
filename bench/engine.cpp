// One tick of a busy scene: 1,000 nodes each running a sequence of actions.
#include <benchmark/benchmark.h>

#include "platform/engine/actions.h"
#include "platform/engine/director.h"

using namespace engine;

static void BM_TickThousandNodesWithSequences(benchmark::State& state) {
    auto& director = Director::instance();
    director.reset();
    auto scene = Scene::create();
    for (int i = 0; i < 1000; ++i) {
        Node* n = scene->addChild(Node::create(), i % 7);
        n->setPosition(float(i % 568), float(i % 320));
        // One lap lasts 2.5 s: 0.5 + 0.25 + 0.25 + 0.5 + 0 + 0.5 + 0.25 + 0.25. The two moves
        // cancel and scale and opacity end at 1 and 255, so nodes do not drift however many ticks
        // run; only the rotation adds up, 90 degrees a lap.
        n->runAction(RepeatForever(Seq(MoveBy(0.5, {10, 0}), ScaleTo(0.25, 1.5f), FadeTo(0.25, 100),
                                       RotateBy(0.5, 90), CallFunc([] {}), MoveBy(0.5, {-10, 0}),
                                       ScaleTo(0.25, 1.0f), FadeTo(0.25, 255))));
    }
    director.runWithScene(std::move(scene));
    for (auto _ : state) director.tick();
    state.counters["nodes"] = 1000;
    director.reset();
}
BENCHMARK(BM_TickThousandNodesWithSequences)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
