#pragma once

#include <memory>

#include "platform/engine/layer.h"

// The side-view fight. The hub's battle popup and the duel lobby set up the encounter (or
// the duel code) before they replace the running scene with BattleScene::scene().
class BattleScene : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();

    BattleScene();
    ~BattleScene() override;
};
