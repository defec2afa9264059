/*
 * Starts a fairy just off one side of the screen and moves it one step per call. LaunchFairy()
 * fills in a fresh Fairy; FlyFairy() then changes its position, speed, phase and turned flag, so
 * the same object has to be passed back each tick until the result is false.
 */
#include "screens/hub/fairy.h"

namespace {

constexpr float kSpeedLimit = 3;
constexpr float kSpeedStep = 0.1f;
constexpr float kEdge = 20;

}  // namespace

Fairy LaunchFairy(int f, long drawX, long drawY, long drawPhase) {
    constexpr float W = 568, H = 320;
    Fairy fairy;
    const float y = H - 60 - float(drawY % 100);
    if (f == 0) {
        fairy.position = {W + kEdge + float(drawX % 30), y};
        fairy.step = -1;
    } else {
        fairy.position = {-float(drawX % 30) - kEdge, y};
        fairy.step = 1;
    }
    fairy.verticalSpeed = 2;
    fairy.phase = int(drawPhase % 2);
    return fairy;
}

bool FlyFairy(Fairy& fairy, int f, float W, float H) {
    ++fairy.counter;
    fairy.position.x += float(fairy.step);
    fairy.position.y += fairy.verticalSpeed;
    // The phase changes the speed by 0.1 a tick, not the height, so the fairy overshoots the band
    // from H - 100 to H - 80 and swings around it.
    if (fairy.phase == 0) {
        if (fairy.verticalSpeed > -kSpeedLimit) fairy.verticalSpeed -= kSpeedStep;
        if (fairy.position.y < H - 100) fairy.phase = 1;
    } else {
        if (fairy.verticalSpeed < kSpeedLimit) fairy.verticalSpeed += kSpeedStep;
        if (fairy.position.y > H - 80) fairy.phase = 0;
    }
    if (f == 0) {
        // Fairy 0 starts at x 588 to 617, at or past the exit edge of a 568 wide screen, so
        // leaving counts only once turned is set.
        if (!fairy.turned && fairy.position.x < kEdge) {
            fairy.turned = true;
            fairy.step = 1;
        } else if (fairy.turned && fairy.position.x > W + kEdge) {
            return false;
        }
    } else {
        if (!fairy.turned && fairy.position.x > W - kEdge) {
            fairy.turned = true;
            fairy.step = -1;
        } else if (fairy.turned && fairy.position.x < -kEdge) {
            return false;
        }
    }
    return true;
}

engine::Rect FairyTouchRect(const Fairy& fairy) {
    return engine::Rect{
        {fairy.position.x - kFairyTouchWidth / 2, fairy.position.y - kFairyTouchHeight / 2},
        {kFairyTouchWidth, kFairyTouchHeight}};
}
