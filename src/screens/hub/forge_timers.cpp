/*
 * Shows how long each forge job still has to run. Place() works the time out from the job's start
 * and duration, Tick() counts it down by the hub's ticks, and RefreshOnReturn() sets it right
 * again from the wall clock. The remaining field is a working copy: the job itself stays in
 * itemstr_info, which is read here but not changed.
 */
#include "screens/hub/forge_timers.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "content/numbered_text.h"
#include "platform/engine/clock.h"
#include "screens/hub/hub_layout.h"
#include "state/game_state.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/image_loading.h"

namespace {

constexpr int kTimerZ = 1;

// 3725 seconds read as 1:02:05.
std::string Countdown(int seconds) {
    return NumberedText("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

const engine::TexturePtr& FinishedTexture() {
    return ImageLoading::get_instance()->timerFinishedTex;
}

}  // namespace

bool ForgeTimers::Place(engine::Layer* parent, int slot) {
    const int64_t now = engine::WallClock::instance().now();
    Clock& t = clocks_[slot - 1];
    const engine::Vec2 b = FindHubButton(ForgeButtonOfSlot(slot))->position;
    const engine::Vec2 at{b.x, b.y + 100};
    const ForgeJob& job = itemstr_info[slot - 1];
    // A result_enhance of 0 marks an idle forge. A job begun at 1000 for 600 seconds has 400 left
    // at 1200 and counts as finished from 1600 on.
    if (job.result_enhance != 0 && now - job.start < job.duration) {
        t.remaining = int(job.duration + job.start - now);
        t.sprite = ImageDraw(parent, "timer.png", {0.5f, 0.5f}, 255, at, kTimerZ);
        t.label = ImageFont::Create(parent, Countdown(t.remaining), kFontList[kLangEnglish],
                                    {0.5f, 0.5f}, 255, {at.x, at.y + 3}, 0.5f, kTimerZ);
        return false;
    }
    if (job.result_enhance != 0) {
        t.remaining = 0;
        t.sprite = ImageDraw(parent, "timerfinished.png", {0.5f, 0.5f}, 255, at, kTimerZ);
        return false;
    }
    t.remaining = 0;
    // The idle clock is made anyway, fully transparent, so that RefreshOnReturn() and Tick() have
    // a sprite to bring up once a job has time left.
    t.sprite = ImageDraw(parent, "timer.png", {0.5f, 0.5f}, 0, at, kTimerZ);
    t.label = ImageFont::Create(parent, "", kFontList[kLangEnglish], {0.5f, 0.5f}, 255,
                                {at.x, at.y + 3}, 0.5f, kTimerZ);
    return true;
}

void ForgeTimers::Clear(int slot, bool finishedLook) {
    Clock& t = clocks_[slot - 1];
    if (t.sprite != nullptr) {
        t.sprite->setOpacity(0);
        if (finishedLook && FinishedTexture()) t.sprite->setTexture(FinishedTexture());
    }
    if (t.label != nullptr) t.label->setText("");
    t.remaining = 0;
}

void ForgeTimers::RefreshOnReturn() {
    const int64_t now = engine::WallClock::instance().now();
    for (int slot = 1; slot <= 3; ++slot) {
        Clock& t = clocks_[slot - 1];
        if (t.sprite == nullptr) continue;
        const ForgeJob& job = itemstr_info[slot - 1];
        if (job.result_enhance == 0) continue;
        // The tick count does not cover time spent away, so the value is worked out afresh; a
        // negative result means the job ended meanwhile and becomes 0 below.
        t.remaining = int(job.start + job.duration - now);
        if (t.remaining < 1) {
            t.remaining = 0;
            if (FinishedTexture()) t.sprite->setTexture(FinishedTexture());
            if (t.label != nullptr) t.label->setText("");
        }
    }
}

bool ForgeTimers::Tick(int slot, int tickCount) {
    Clock& t = clocks_[slot - 1];
    const bool running = t.remaining > 0;
    if (!running) return false;
    if (t.sprite != nullptr) t.sprite->setOpacity(255);
    // One second comes off on every 60th tick, at counts such as 0, 60 and 120.
    if (tickCount % 60 == 0) --t.remaining;
    if (t.label != nullptr) t.label->setText(Countdown(std::max(t.remaining, 0)));
    if (t.remaining < 1) {
        t.remaining = 0;
        if (t.sprite != nullptr && FinishedTexture()) t.sprite->setTexture(FinishedTexture());
        if (t.label != nullptr) t.label->setText("");
    }
    // True also on the tick that brings the clock to 0, so the caller still hears of that last
    // one.
    return true;
}
