/*
 * Plays sound effects and one piece of music through SDL_mixer. The constructor sets open_ only
 * once the device is open, and the playing and volume methods check it first, so without a device
 * they do nothing. Effects are loaded on first use and kept until destruction, while music is
 * loaded anew for each playMusic.
 */
#include "platform/desktop/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/texture.h"

namespace desktop {
namespace {

std::string assetPath(const std::string& file) {
    return engine::TextureCache::instance().pathFor(file);
}

}  // namespace

MixerAudio::MixerAudio() {
    // Audio may already be running; startedAudio_ records whether this object started it, so the
    // destructor stops only what it began.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SDL_LogInfo(SDL_LOG_CATEGORY_AUDIO, "no audio: %s", SDL_GetError());
            return;
        }
        startedAudio_ = true;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_AUDIO, "no audio device: %s", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(16);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    // Playback is halted before the chunks and music are freed, and both are freed before the
    // device closes.
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        if (music_) Mix_FreeMusic(music_);
        for (auto& [name, chunk] : effects_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::effect(const std::string& file) {
    auto it = effects_.find(file);
    if (it != effects_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(assetPath(file).c_str());
    if (!chunk)
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "cannot load sound %s: %s", file.c_str(),
                    Mix_GetError());
    // A failed load is stored as null too, so a bad file is tried and logged once, not at every
    // play.
    effects_.emplace(file, chunk);
    return chunk;
}

void MixerAudio::playEffect(const std::string& file) {
    if (!open_) return;
    if (Mix_Chunk* chunk = effect(file)) Mix_PlayChannel(-1, chunk, 0);
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    // Loaded by its contents, not its name: a sound named ".mp3" may hold any format.
    SDL_RWops* source = SDL_RWFromFile(assetPath(file).c_str(), "rb");
    // The 1 hands `source` over to the mixer, which closes it even when loading fails.
    music_ = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (!music_) {
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "cannot load music %s: %s", file.c_str(),
                    Mix_GetError());
        return;
    }
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void MixerAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    // Volume 0.5 becomes 64 of the mixer's 128; values outside 0 to 1 are clamped.
    if (open_) Mix_VolumeMusic(int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace desktop
