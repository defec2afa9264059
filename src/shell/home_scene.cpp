/*
 * Wraps a new hub layer in a scene the caller owns and logs its lifetime.
 */
#include "shell/home_scene.h"

#include "platform/engine/events.h"

std::unique_ptr<engine::Scene> HomeScene::scene() {
    return engine::Scene::withLayer(std::make_unique<HomeScene>());
}

HomeScene::HomeScene() {
    engine::log("HomeScene");
}

HomeScene::~HomeScene() {
    engine::log("~HomeScene");
}
