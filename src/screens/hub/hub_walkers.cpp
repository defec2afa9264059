/*
 * Puts two sprites on the hub's rows and moves them tick by tick. Place creates them and settles
 * where they start and which way they face; Walk then changes their pictures, steps them and turns
 * them. A walker that passes an edge goes through Put, which changes its height, depth and stored
 * row together. Walkers without a sprite are skipped, so Walk does nothing before Place or after
 * Forget.
 */
#include "screens/hub/hub_walkers.h"

#include <cstdlib>

#include "screens/hub/hub_layout.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_loading.h"

namespace {

// The lower row's walkers are drawn in front of its houses and keepers (z 1 and 2, placed
// earlier); the upper row's between the backdrop (z 0, placed first) and its houses.
struct RowPlace {
    float y;
    int z;
};
constexpr RowPlace kRows[2] = {{kLowerRow, 2}, {kUpperRow, 0}};
constexpr float kCatStep = 6;
constexpr float kChickenStep = 3;
constexpr float kWrapMargin = 20;
constexpr int kCatTurnTicks = 150;
constexpr int kChickenTurnTicks = 240;

}  // namespace

void HubWalkers::Place(engine::Layer* parent) {
    const float W = DeviceWH::WH().x;
    const char* files[2] = {"cat1.png", "chicken1.png"};
    const Row rows[2] = {kLower, kUpper};
    for (int i = 0; i < 2; ++i) {
        Walker& w = walkers_[i];
        const float x = float(lrand48() % long(W));
        const RowPlace& at = kRows[rows[i]];
        w.sprite = ImageDraw(parent, files[i], {0.5f, 0}, 255, {x, at.y}, at.z);
        w.row = rows[i];
        // The pictures face left, so walking right needs the mirror: on a width of 640, x = 100
        // gives direction 1 and a flip, x = 500 gives 0 and none.
        w.direction = x < W / 2 ? 1 : 0;
        if (w.sprite != nullptr) w.sprite->setFlipX(w.direction == 1);
    }
}

void HubWalkers::Put(Which which, Row row, float x) {
    Walker& w = walkers_[which];
    if (w.sprite == nullptr) return;
    const RowPlace& at = kRows[row];
    w.sprite->setPosition({x, at.y});
    // Depth depends on the row alone, so the reorder is needed only on a change of row; the old
    // row must still be stored here for the comparison.
    if (w.row != row && w.sprite->parent() != nullptr)
        w.sprite->parent()->reorderChild(w.sprite, at.z);
    w.row = row;
}

void HubWalkers::Walk(int frameCount, int tickCount) {
    const float W = DeviceWH::WH().x;
    // Each picture lasts six counts: 0 to 5 show the first, 6 to 11 the second, and so on round.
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
            // Noted before x is changed, because the new x lies exactly on the margin and would no
            // longer test as outside. On a width of 640 a cat at 658 steps to 664, reappears at
            // -20 on the other row and walks on to -14.
            const bool wrapped = x > W + kWrapMargin || x < -kWrapMargin;
            if (x > W + kWrapMargin)
                x = -kWrapMargin;
            else if (x < -kWrapMargin)
                x = W + kWrapMargin;
            if (wrapped)
                Put(Which(i), w.row == kLower ? kUpper : kLower, x);
            else
                w.sprite->setPositionX(x);
        }
        if (tickCount % turns[i] == 0) {
            // An odd draw walks left as drawn, an even one right, mirrored.
            w.direction = lrand48() % 2 == 1 ? 0 : 1;
            w.sprite->setFlipX(w.direction == 1);
        }
    }
}
