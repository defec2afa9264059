#include "screens/hub/hub_walkers.h"

#include <cstdlib>

#include "screens/hub/hub_layout.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_loading.h"

namespace {

constexpr int kWalkerZ = 2;
constexpr float kCatStep = 6;
constexpr float kChickenStep = 3;
constexpr float kWrapMargin = 20;
constexpr int kCatTurnTicks = 150;
constexpr int kChickenTurnTicks = 240;

}  // namespace

void HubWalkers::Place(engine::Layer* parent) {
    const float W = DeviceWH::WH().x;
    const char* files[2] = {"cat1.png", "chicken1.png"};
    const float rows[2] = {kLowerRow, kUpperWalkRow};
    for (int i = 0; i < 2; ++i) {
        Walker& w = walkers_[i];
        const float x = float(lrand48() % long(W));
        w.sprite = ImageDraw(parent, files[i], {0.5f, 0}, 255, {x, rows[i]}, kWalkerZ);
        w.direction = x < W / 2 ? 1 : 0;
        if (w.sprite != nullptr) w.sprite->setFlipX(w.direction == 1);
    }
}

void HubWalkers::Walk(int frameCount, int tickCount) {
    const float W = DeviceWH::WH().x;
    const int frame = (frameCount / 6) % ImageLoading::kKeeperFrames;
    const engine::TexturePtr* frames[2] = {ImageLoading::get_instance()->catTex,
                                           ImageLoading::get_instance()->chickenTex};
    const float steps[2] = {kCatStep, kChickenStep};
    const int turns[2] = {kCatTurnTicks, kChickenTurnTicks};
    for (int i = 0; i < 2; ++i) {
        Walker& w = walkers_[i];
        if (w.sprite == nullptr) continue;
        if (frames[i][frame]) w.sprite->setTexture(frames[i][frame]);
        if (tickCount % 5 == 0) {
            float x = w.sprite->positionX() + (w.direction == 1 ? steps[i] : -steps[i]);
            const bool wrapped = x > W + kWrapMargin || x < -kWrapMargin;
            if (x > W + kWrapMargin)
                x = -kWrapMargin;
            else if (x < -kWrapMargin)
                x = W + kWrapMargin;
            w.sprite->setPositionX(x);
            if (wrapped)
                w.sprite->setPositionY(w.sprite->positionY() == kLowerRow ? kUpperWalkRow
                                                                          : kLowerRow);
        }
        if (tickCount % turns[i] == 0) {
            // An odd draw walks left as drawn, an even one right, mirrored.
            w.direction = lrand48() % 2 == 1 ? 0 : 1;
            w.sprite->setFlipX(w.direction == 1);
        }
    }
}
