#pragma once

#include <memory>

#include "platform/engine/layer.h"

// The home hub, the village every scene returns to. For now it is an empty layer that only
// announces itself; the title hands over to it.
class HomeScene : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();

    HomeScene();
    ~HomeScene() override;
};
