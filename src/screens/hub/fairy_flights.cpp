/*
 * Keeps the fairies flying and stores when each is due next. Appear() launches, Fly() moves and
 * redraws, and a fairy that has flown off or been caught goes through remove(), which empties its
 * slot and saves the new wait. A null sprite marks an empty slot, and both fly() and FairyAt()
 * rely on that.
 */
#include "screens/hub/fairy_flights.h"

#include <cstdlib>

#include "state/data_manager.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_loading.h"

namespace {

constexpr int kFairyZ = 3;

}  // namespace

void FairyFlights::Appear() {
    DataManager* data = DataManager::get_instance();
    if (data->FairyTimeCheckLoad(0) == 1) {
        launch(0);
        data->FairyTimeCheckSave(0, kFairyDueAgainMinutes);
    }
    // fairies_[0] is read after its own launch above, so a fairy 0 that has just set off holds
    // fairy 1 back and fairy 1's due time is not saved.
    if (data->FairyTimeCheckLoad(1) == 1 && fairies_[0].sprite == nullptr &&
        fairies_[1].sprite == nullptr) {
        launch(1);
        if (fairies_[1].sprite != nullptr) data->FairyTimeCheckSave(1, kFairyDueAgainMinutes);
    }
}

void FairyFlights::launch(int f) {
    // The draws are taken in a fixed order so a seeded game always flies the same way.
    const long drawX = lrand48();
    const long drawY = lrand48();
    const long drawPhase = lrand48();
    Fairy fairy = LaunchFairy(f, drawX, drawY, drawPhase);
    fairy.sprite = ImageDraw(hub_, "fairy1.png", {0.5f, 0.5f}, 255, fairy.position, kFairyZ);
    // Without a picture the slot is left untouched, so Appear() finds a null sprite and saves no
    // wait for fairy 1.
    if (fairy.sprite == nullptr) return;
    fairy.sprite->setFlipX(fairy.step > 0);
    fairies_[f] = fairy;
}

void FairyFlights::Fly() {
    fly(0);
    fly(1);
}

void FairyFlights::fly(int f) {
    Fairy& fairy = fairies_[f];
    if (fairy.sprite == nullptr) return;
    const engine::Vec2 wh = DeviceWH::WH();
    const bool flying = FlyFairy(fairy, f, wh.x, wh.y);
    // A frame lasts three ticks: counter 7 shows frame 2.
    const engine::TexturePtr& frame =
        ImageLoading::get_instance()->fairyTex[(fairy.counter / 3) % ImageLoading::kFairyFrames];
    if (frame) fairy.sprite->setTexture(frame);
    fairy.sprite->setPosition(fairy.position);
    fairy.sprite->setFlipX(fairy.step > 0);
    // Removal comes last because it clears the sprite the lines above still draw with.
    if (!flying) remove(f, f == 0 ? kFairyDueAgainMinutes : kSecondFairyDueAgainMinutes);
}

void FairyFlights::remove(int f, int dueMinutes) {
    Fairy& fairy = fairies_[f];
    fairy.sprite.remove();
    fairy = Fairy{};
    DataManager::get_instance()->FairyTimeCheckSave(f, dueMinutes);
}

int FairyFlights::FairyAt(engine::Vec2 point) const {
    for (int f = 0; f < 2; ++f) {
        const Fairy& fairy = fairies_[f];
        if (fairy.sprite != nullptr && FairyTouchRect(fairy).contains(point)) return f;
    }
    return -1;
}

void FairyFlights::Caught(int f) {
    remove(f, f == 0 ? kTouchedFairyDueAgainMinutes : kFairyDueAgainMinutes);
}

void FairyFlights::Forget() {
    for (Fairy& f : fairies_) f.sprite = nullptr;
}
