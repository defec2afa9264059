/*
 * Turns one sound line of the manifest into mono float samples and writes them out as a WAV or MP3
 * file. synthesise picks a generator by look, and that generator fills a buffer whose length comes
 * from the duration in milliseconds. The generators may overshoot ±1 while mixing, because
 * normalise rescales the whole buffer afterwards. The writers take those samples, convert them to
 * 16 bits, build the file in memory and hand it to writeAll. Randomness comes from a Noise object
 * passed by reference, so adding, removing or reordering a draw changes all that follows it.
 */
#include "sound.h"

#if GW_HAVE_LAME
#include <lame/lame.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;

// The whole text must be a number: "0.5" gives 0.5, while "0.5s" or "abc" leaves characters behind
// strtod's end pointer and gives the fallback.
double optionDouble(const Asset& a, const char* key, double fallback) {
    std::string text = a.option(key);
    if (text.empty()) return fallback;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' ? value : fallback;
}

// Empty items are dropped, so "60,,64" gives {60, 64}, but an item that is no number becomes 0. A
// missing option gives an empty list, which arpeggio takes as the cue for its default notes.
std::vector<int> optionInts(const Asset& a, const char* key) {
    std::vector<int> out;
    std::stringstream in(a.option(key));
    std::string item;
    while (std::getline(in, item, ',')) {
        if (!item.empty()) out.push_back(std::atoi(item.c_str()));
    }
    return out;
}

// Note 69 is 440 Hz and 12 notes double the frequency, so note 60 gives 440 * 2^(-9/12), about
// 261.6 Hz. Fractions of a note are allowed.
double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A small deterministic generator: the same manifest always gives the same files.
struct Noise {
    uint32_t state;
    // The xorshift steps in next() can never leave a state of 0. The added 1 makes seed 0 start at
    // state 1, and the multiplication spreads neighbouring line numbers far apart.
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1u) {}
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The 32-bit state is scaled to 0..2 and shifted, so results lie between -1 and 1.
        return double(state) / 2147483648.0 - 1.0;
    }
};

// Phase counts cycles, not radians, and only its fraction matters: 2.25 is a quarter of the way
// through a wave. The square swings to ±0.6, the other shapes to ±1. Only "noise" draws from the
// generator, and an unknown name gives a sine.
double waveAt(const std::string& wave, double phase, Noise& noise) {
    double p = phase - std::floor(phase);
    if (wave == "square") return p < 0.5 ? 0.6 : -0.6;
    if (wave == "saw") return 2.0 * p - 1.0;
    if (wave == "triangle") return 1.0 - 4.0 * std::fabs(p - 0.5);
    if (wave == "noise") return noise.next();
    return std::sin(2 * kPi * p);
}

// Attack, exponential decay and a short fade so every note ends at silence.
double envelope(double t, double length, double attack, double decay) {
    if (t < 0 || t >= length) return 0;
    // An attack or decay of zero or less switches that part off. Decay is a time constant: after
    // that many seconds the level has dropped to about 37%.
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    double d = decay > 0 ? std::exp(-t / decay) : 1.0;
    // The last 6 ms ramp down linearly, so 3 ms before the end the factor is 0.5. A note shorter
    // than 6 ms never reaches full level.
    double fade = std::min(1.0, (length - t) / 0.006);
    return a * d * fade;
}

// Adds to what the buffer already holds, so overlapping notes mix. A note running past the buffer
// is cut there, before its fade, so callers choose lengths that end inside.
void addNote(std::vector<float>& out, size_t start, size_t length, double hz,
             const std::string& wave, double volume, double decay, Noise& noise) {
    double len = double(length) / kSampleRate;
    for (size_t i = 0; i < length && start + i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        double v = waveAt(wave, hz * t, noise);
        out[start + i] += float(v * volume * envelope(t, len, 0.004, decay));
    }
}

std::vector<float> sfx(const Asset& a, size_t n) {
    std::vector<float> out(n, 0.0f);
    std::string wave = a.option("wave", "sine");
    // Without "to" the sweep ends where it starts, which gives a steady tone.
    double from = optionDouble(a, "from", 880), to = optionDouble(a, "to", from);
    double attack = optionDouble(a, "attack", 4) / 1000.0;
    // Decay is a fraction of the whole sound, 0.35 of one second being 0.35 s; it is divided by
    // the pulse count where the envelope is applied.
    double decay = optionDouble(a, "decay", 0.35) * double(n) / kSampleRate;
    double harm = optionDouble(a, "harm", 0);
    double noiseMix = optionDouble(a, "noise", 0);
    double vibrato = optionDouble(a, "vib", 0), vibRate = optionDouble(a, "vibrate", 10);
    int pulses = std::max(1, a.intOption("pulses", 1));
    Noise noise(uint32_t(a.line));
    double total = double(n) / kSampleRate;
    double pulseLen = total / pulses;
    double phase = 0, phase2 = 0;
    double lowpass = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate;
        double progress = t / total;
        // The sweep is geometric, so equal times cover equal musical intervals: halfway from 880
        // to 220 Hz it stands at 440, not 550.
        double hz = from * std::pow(to / from, progress);
        // Vibrato depth is in semitones: 1 swings the pitch by a factor of about 1.06 either way.
        hz *= std::pow(2.0, vibrato * std::sin(2 * kPi * vibRate * t) / 12.0);
        // Phase is summed sample by sample because the frequency keeps changing; hz * t would give
        // wrong pitches during a sweep. "harm" is a multiple of the frequency, so 2 adds a tone an
        // octave up.
        phase += hz / kSampleRate;
        phase2 += hz * harm / kSampleRate;
        double v;
        if (wave == "bell") {  // inharmonic partials ring like struck metal
            v = std::sin(2 * kPi * phase) + 0.6 * std::sin(2 * kPi * phase * 2.76) +
                0.4 * std::sin(2 * kPi * phase * 5.4);
            // The partials' weights add up to 2.0, so halving keeps the bell within ±1.
            v /= 2.0;
        } else if (wave == "noise") {
            // Noise coloured by a one-pole filter whose cut-off follows the sweep.
            double coeff = std::clamp(hz / 8000.0, 0.02, 1.0);
            // The filter moves part of the way towards each new random value: at 2000 Hz a quarter
            // of it, from 8000 Hz all of it, which leaves the noise unfiltered. Its state must
            // survive from sample to sample.
            lowpass += coeff * (noise.next() - lowpass);
            v = lowpass * 1.6;
        } else {
            v = waveAt(wave, phase, noise);
        }
        if (harm > 0) v += 0.5 * std::sin(2 * kPi * phase2);
        if (noiseMix > 0) v = v * (1 - noiseMix) + noise.next() * noiseMix;
        // The envelope restarts with each pulse while pitch and phase run on. With three pulses in
        // 300 ms, t = 250 ms is 50 ms into the third.
        double local = std::fmod(t, pulseLen);
        out[i] = float(v * envelope(local, pulseLen, attack, decay / pulses));
    }
    return out;
}

std::vector<float> arpeggio(const Asset& a, size_t n) {
    std::vector<float> out(n, 0.0f);
    std::vector<int> notes = optionInts(a, "notes");
    if (notes.empty()) notes = {60, 64, 67, 72};
    std::string wave = a.option("wave", "triangle");
    Noise noise(uint32_t(a.line));
    size_t step = n / notes.size();
    for (size_t k = 0; k < notes.size(); ++k) {
        bool last = k + 1 == notes.size();
        // Notes ring half a step into the next one, and the last takes all that remains, including
        // the division's remainder. With n = 1000 and three notes, step is 333: the first two last
        // 499 samples, the last 334.
        size_t length = last ? n - step * k : step + step / 2;
        addNote(out, step * k, length, midiToHz(notes[k]), wave, 0.6, last ? 0.25 : 0.12, noise);
        addNote(out, step * k, length, midiToHz(notes[k] + 12), "sine", 0.2, 0.08, noise);
    }
    return out;
}

// Four bars over a fixed chord progression: a lead line in eighths, a bass on the beats and
// a soft tick. Every note ends inside the loop, so the end joins the start without a click.
std::vector<float> music(const Asset& a, size_t n) {
    std::vector<float> out(n, 0.0f);
    bool minor = a.option("mode") == "minor";
    int root = a.intOption("root", 60);
    Noise noise(uint32_t(a.intOption("seed", a.line)));
    std::string lead = a.option("lead", "square");
    // Semitones above the root, one row per bar. Values past 12 continue into the next octave.
    static const int kMajor[4][3] = {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}};
    static const int kMinor[4][3] = {{0, 3, 7}, {8, 12, 15}, {3, 7, 10}, {10, 14, 17}};
    const int(*chords)[3] = minor ? kMinor : kMajor;
    // Rounding down leaves a few silent samples at the end of a bar but keeps the notes inside the
    // buffer: 88200 samples give bars of 22050, beats of 5512 and eighths of 2756.
    size_t bar = n / 4, beat = bar / 4, eighth = beat / 2;
    for (int b = 0; b < 4; ++b) {
        const int* chord = chords[b];
        for (int q = 0; q < 4; ++q) {
            size_t start = size_t(b) * bar + size_t(q) * beat;
            // The bass lies two octaves below the chord and rises a fifth on the third beat: with
            // root 60, the first bar plays 36, 36, 43, 36.
            addNote(out, start, beat, midiToHz(root - 24 + chord[0] + (q == 2 ? 7 : 0)), "triangle",
                    0.45, 0.25, noise);
            // A short noise tick on the off-beat keeps the pulse.
            for (size_t i = 0; i < eighth / 6 && start + eighth + i < n; ++i) {
                out[start + eighth + i] +=
                    float(noise.next() * 0.08 * (1.0 - double(i) / double(eighth / 6)));
            }
        }
        for (int e = 0; e < 8; ++e) {
            // Draws are spread over -1..1, so about one eighth in eight is a rest. A rest also
            // skips the draws for pitch, which shifts the later random choices.
            if (noise.next() > 0.75) continue;  // a rest now and then
            // A draw of 0.2 becomes 1.8 and picks chord tone 1. The other draw lifts about a third
            // of the notes by an octave.
            int tone = chord[int((noise.next() + 1.0) * 1.5) % 3] + (noise.next() > 0.3 ? 12 : 0);
            size_t start = size_t(b) * bar + size_t(e) * eighth;
            addNote(out, start, eighth, midiToHz(root + tone), lead, 0.22, 0.12, noise);
        }
    }
    // Silence the very last samples so the loop point is at rest whatever rang there.
    for (size_t i = 0; i < 64 && i < n; ++i) out[n - 1 - i] *= float(i) / 64.0f;
    return out;
}

void normalise(std::vector<float>& samples, double peakTarget) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // A silent buffer has no peak to divide by and stays as it is.
    if (peak <= 0) return;
    float gain = float(peakTarget / peak);
    for (float& s : samples) s *= gain;
}

std::vector<int16_t> toPcm(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Clamping comes first, since a value beyond the 16-bit range would not survive the cast.
        // -1 maps to -32767.
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

bool writeAll(const std::string& path, const void* data, size_t size, std::string* error) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        if (error) *error = path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(data, 1, size, f) == size;
    // fclose can report a failure of data still buffered, so its result counts too. It stands
    // first in the condition so that the file is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok && error) *error = path + ": write failed";
    return ok;
}

// Writes the lowest byte first whatever the machine's own order: 44100 in four bytes is 44 AC 00
// 00 in hex.
void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

}  // namespace

bool isSoundLook(const std::string& look) {
    return look == "sfx" || look == "arpeggio" || look == "music";
}

std::vector<float> synthesise(const Asset& asset) {
    // At least 1 ms, or 44 samples, is rendered, so the generators never divide by a zero length.
    // Converting to size_t before multiplying keeps long durations from overflowing an int.
    size_t n = size_t(std::max(1, asset.size.width)) * kSampleRate / 1000;
    std::vector<float> samples = asset.look == "music"      ? music(asset, n)
                                 : asset.look == "arpeggio" ? arpeggio(asset, n)
                                                            : sfx(asset, n);
    normalise(samples, std::clamp(optionDouble(asset, "vol", 0.7), 0.05, 0.95));
    return samples;
}

bool writeWav(const std::string& path, const std::vector<float>& samples, std::string* error) {
    std::vector<int16_t> pcm = toPcm(samples);
    uint32_t dataBytes = uint32_t(pcm.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: the 44-byte header less 8, plus the
    // data.
    putLe(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, kSampleRate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must change
    // together with the sample format.
    putLe(out, kSampleRate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    tag("data");
    putLe(out, dataBytes, 4);
    for (int16_t s : pcm) putLe(out, uint16_t(s), 2);
    return writeAll(path, out.data(), out.size(), error);
}

#if GW_HAVE_LAME
bool writeMp3(const std::string& path, const std::vector<float>& samples, std::string* error) {
    std::vector<int16_t> pcm = toPcm(samples);
    lame_t lame = lame_init();
    if (!lame) {
        if (error) *error = "the MP3 encoder could not start";
        return false;
    }
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 96);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);  // the Info frame carries delay and padding
    // The settings above take effect here, so they must come before this call and encoding after
    // it.
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        if (error) *error = "the MP3 encoder refused its settings";
        return false;
    }
    // LAME's worst case is 1.25 bytes per sample plus 7200; the remainder is extra room for the
    // flush, which writes into the same buffer.
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 8192);
    int written = lame_encode_buffer(lame, pcm.data(), pcm.data(), int(pcm.size()), mp3.data(),
                                     int(mp3.size()));
    // Flushing pushes out the frames the encoder still holds and appends them right behind the
    // first part. It is skipped after a failed encode, when there is no valid offset.
    int flushed = written >= 0
                      ? lame_encode_flush(lame, mp3.data() + written, int(mp3.size()) - written)
                      : -1;
    if (written < 0 || flushed < 0) {
        lame_close(lame);
        if (error) *error = "the MP3 encoder failed";
        return false;
    }
    size_t total = size_t(written) + size_t(flushed);
    // LAME left room for the Info frame at the start; fill it in now that the counts are known.
    unsigned char tag[4096];
    size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    if (tagSize > 0 && tagSize <= total) std::memcpy(mp3.data(), tag, tagSize);
    lame_close(lame);
    return writeAll(path, mp3.data(), total, error);
}
#else
bool writeMp3(const std::string& path, const std::vector<float>& samples, std::string* error) {
    return writeWav(path, samples, error);
}
#endif

}  // namespace assetgen
