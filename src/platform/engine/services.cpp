/*
 * Holds the process-wide language and screen measures in plain variables behind getters and
 * setters, with usable defaults before anyone sets them.
 */
#include "platform/engine/services.h"

#include <cstring>

#include "platform/engine/events.h"

namespace engine {
namespace {

Language currentLanguage = Language::English;
float currentDpi = 160.0f;
float currentDisplayScale = 1.0f;

}  // namespace

Language language() {
    return currentLanguage;
}
void setLanguage(Language lang) {
    currentLanguage = lang;
}

Language languageFromLocale(const char* locale) {
    if (!locale) return Language::English;
    // Only the first two characters count, so "ja" and "ja_JP.UTF-8" give the same result.
    if (std::strncmp(locale, "ko", 2) == 0) return Language::Korean;
    if (std::strncmp(locale, "ja", 2) == 0) return Language::Japanese;
    return Language::English;
}

float screenDpi() {
    return currentDpi;
}
void setScreenDpi(float dpi) {
    // Zero or a negative value restores the default, so readers can divide by the DPI.
    currentDpi = dpi > 0 ? dpi : 160.0f;
}

float displayScale() {
    return currentDisplayScale;
}
void setDisplayScale(float pixelsPerPoint) {
    currentDisplayScale = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
}

void postNotification(const std::string& name) {
    // Posting writes a log line and calls no listener.
    log("notification " + name);
}

}  // namespace engine
