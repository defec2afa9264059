/*
 * Writes each playback call and volume change to the event log first, then passes it to the
 * installed sink if there is one, so the log reads the same with or without sound. The sink is
 * borrowed: it must stay alive until another one or null is set. The volume is kept here and can
 * be read back without a sink.
 */
#include "platform/engine/audio.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/events.h"

namespace engine {
namespace {
AudioSink* sink = nullptr;
float musicVolume = 1.0f;

void recordMusic(const std::string& what) {
    EventLog::instance().record(EventKind::Music, what);
}
}  // namespace

void setAudioSink(AudioSink* s) {
    sink = s;
}

namespace audio {

void playEffect(const std::string& file) {
    EventLog::instance().record(EventKind::Sound, file);
    if (sink) sink->playEffect(file);
}

void playBackgroundMusic(const std::string& file, bool loop) {
    recordMusic("play " + file);
    if (sink) sink->playMusic(file, loop);
}

void stopBackgroundMusic() {
    recordMusic("stop");
    if (sink) sink->stopMusic();
}

void pauseBackgroundMusic() {
    recordMusic("pause");
    if (sink) sink->pauseMusic();
}

void resumeBackgroundMusic() {
    recordMusic("resume");
    if (sink) sink->resumeMusic();
}

void setBackgroundMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    char text[32];
    // Two decimals are logged, so 0.456 is recorded as "volume 0.46" while the sink gets the
    // unrounded value.
    std::snprintf(text, sizeof text, "volume %.2f", double(musicVolume));
    recordMusic(text);
    if (sink) sink->setMusicVolume(musicVolume);
}

float backgroundMusicVolume() {
    return musicVolume;
}

}  // namespace audio
}  // namespace engine
