/*
 * Resets the shared engine objects one after another through their own calls, beginning with the
 * director and ending with the event log. Screen DPI and display scale are not set here, though
 * language is.
 */
#include "platform/engine/process_state.h"

#include "platform/engine/audio.h"
#include "platform/engine/bitmap_font.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"

namespace engine {

void ResetEngineState() {
    Director& director = Director::instance();
    director.reset();
    director.setTickHooks({}, {});
    TextureCache::instance().clear();
    TextureCache::instance().forgetRequests();
    BitmapFont::clearCache();
    WallClock::instance().useSystemTime();
    setLanguage(Language::English);
    audio::setBackgroundMusicVolume(1.0f);
    EventLog::instance().clear();  // last: the steps above may have logged
}

}  // namespace engine
