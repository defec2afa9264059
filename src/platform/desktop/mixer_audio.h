#pragma once

#include <SDL_mixer.h>

#include <string>
#include <unordered_map>

#include "platform/engine/audio.h"

namespace desktop {

// Sounds and background music through SDL2_mixer, files looked up in the asset folder.
// Without an audio device the sink stays silent: every call is accepted and does nothing,
// since a game without sound is still a game.
class MixerAudio : public engine::AudioSink {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool hasDevice() const { return open_; }

    void playEffect(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

private:
    Mix_Chunk* effect(const std::string& file);

    bool open_ = false;
    bool startedAudio_ = false;
    std::unordered_map<std::string, Mix_Chunk*> effects_;  // null: the file did not load
    Mix_Music* music_ = nullptr;
};

}  // namespace desktop
