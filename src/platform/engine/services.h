#pragma once

#include <memory>
#include <string>

namespace engine {

// 0 Korean, 1 English, 2 Japanese.
enum class Language { Korean = 0, English = 1, Japanese = 2 };
Language language();
void setLanguage(Language lang);
Language languageFromLocale(const char* locale);  // "ko_KR.UTF-8" -> Korean; else English

float screenDpi();
void setScreenDpi(float dpi);
// Screen pixels per design point (1 headless; the window's factor on the desktop). With the
// DPI it turns a distance in points into inches on the glass, as drag thresholds need.
float displayScale();
void setDisplayScale(float pixelsPerPoint);

// Notifications posted to engine-side listeners ("event_come_to_foreground").
void postNotification(const std::string& name);

}  // namespace engine
