#pragma once

// Synthesised sound effects and music loops, written as WAV or (for ".mp3" names) MP3.

#include <cstdint>
#include <string>
#include <vector>

#include "manifest_parser.h"

namespace assetgen {

constexpr int kSampleRate = 44100;

// Looks of sound lines: "sfx" (a swept tone or noise), "arpeggio" (a run of notes) and
// "music" (a loop of four bars). True when the look is one of them.
bool isSoundLook(const std::string& look);

// Renders the sound of a manifest line; its size gives the length.
std::vector<float> synthesise(const Asset& asset);

// 16-bit mono files. False (with errno-style message in *error) when writing fails.
bool writeWav(const std::string& path, const std::vector<float>& samples, std::string* error);
// CBR MP3 with the encoder's delay and padding recorded, so decoders that honour it (mpg123,
// hence SDL_mixer) play exactly the samples given and loops stay seamless. Built without
// LAME, the file holds WAV data instead.
bool writeMp3(const std::string& path, const std::vector<float>& samples, std::string* error);

}  // namespace assetgen
