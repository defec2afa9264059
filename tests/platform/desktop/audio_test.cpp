/*
 * Checks the SDL_mixer sound output behind the engine's audio calls, once with a device and once
 * without. A test makes a MixerAudio, installs it as the engine's sink, calls the engine's free
 * functions and looks at the effect in SDL_mixer or in the event log. The sink is a pointer to a
 * local object, so it is set back to null before that object goes away.
 */
#include "platform/engine/audio.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <fstream>

#include "desktop_fixture.h"
#include "platform/desktop/mixer_audio.h"

namespace {

// A short 8-bit mono WAV: a square wave, enough for the mixer to load and play.
void writeWav(const std::filesystem::path& path, int samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) {
        out.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24));
    };
    auto u16 = [&](uint16_t v) { out.put(char(v)).put(char(v >> 8)); };
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the data:
    // 22050 samples give 22086.
    u32(36 + uint32_t(samples));
    out << "WAVEfmt ";
    u32(16);
    u16(1);      // PCM
    u16(1);      // mono
    u32(22050);  // sample rate
    u32(22050);  // bytes a second
    u16(1);      // block size
    u16(8);      // bits
    out << "data";
    u32(uint32_t(samples));
    // Each level lasts 25 samples, so a full wave takes 50, or 441 waves a second at 22050 Hz. 200
    // and 56 lie 72 to either side of 128, the silent level of unsigned 8-bit sound.
    for (int i = 0; i < samples; ++i) out.put(char((i / 25) % 2 ? 200 : 56));
}

class AudioTest : public DesktopTest {};

TEST_F(AudioTest, MusicPlaysPausesResumesAndStopsOnTheDummyDevice) {
    writeWav(folder_ / "bgm1.mp3", 22050);  // the game's names; the mixer goes by the contents
    writeWav(folder_ / "button1.wav", 2000);
    desktop::MixerAudio audio;
    if (!audio.hasDevice()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
    engine::setAudioSink(&audio);
    engine::audio::playEffect("button1.wav");
    engine::audio::playEffect("missing.wav");  // a missing sound is skipped
    engine::audio::playBackgroundMusic("bgm1.mp3");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    engine::audio::setBackgroundMusicVolume(0.5f);
    // Passing -1 only asks for the volume without changing it; half of SDL_mixer's maximum of 128
    // is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    engine::audio::pauseBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    engine::audio::resumeBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    engine::audio::stopBackgroundMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    engine::audio::playBackgroundMusic("missing.mp3");
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    engine::setAudioSink(nullptr);
}

TEST_F(AudioTest, WithoutAnAudioDeviceEveryCallIsSilent) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    // Afterwards that pointer is only tested for null.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        desktop::MixerAudio audio;
        EXPECT_FALSE(audio.hasDevice());
        engine::setAudioSink(&audio);
        engine::audio::playEffect("button1.wav");
        engine::audio::playBackgroundMusic("bgm1.mp3");
        engine::audio::pauseBackgroundMusic();
        engine::audio::resumeBackgroundMusic();
        engine::audio::setBackgroundMusicVolume(0.2f);
        engine::audio::stopBackgroundMusic();
        engine::setAudioSink(nullptr);
    }
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    // The calls still reach the event log, as in a headless run.
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Music, "play bgm1.mp3"));
}

}  // namespace
