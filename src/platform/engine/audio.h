#pragma once

#include <string>

namespace engine {

// What plays the sounds; the desktop backend installs one, headless runs record only.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void playEffect(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};
void setAudioSink(AudioSink* sink);  // not owned

// The game's audio calls; each one is also recorded in the event log.
namespace audio {
void playEffect(const std::string& file);
void playBackgroundMusic(const std::string& file, bool loop = true);
void stopBackgroundMusic();
void pauseBackgroundMusic();
void resumeBackgroundMusic();
void setBackgroundMusicVolume(float volume);  // 0.0 – 1.0, clamped
float backgroundMusicVolume();
}  // namespace audio

}  // namespace engine
