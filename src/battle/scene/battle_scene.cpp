#include "battle/scene/battle_scene.h"

#include "platform/engine/events.h"

// Only the entry point for now: the fight itself is being built on its own branch.
std::unique_ptr<engine::Scene> BattleScene::scene() {
    return engine::Scene::withLayer(std::make_unique<BattleScene>());
}

BattleScene::BattleScene() {
    engine::log("BattleScene");
}

BattleScene::~BattleScene() {
    engine::log("~BattleScene");
}
