#pragma once

#include <string>

#include "platform/engine/services.h"

namespace desktop {

// What the desktop's own panels (the camera and the simulated store) say, in the player's
// language. Key names (Enter, Esc) stay as printed on the keyboard.
struct OverlayWords {
    const char* cameraTitle;
    const char* cardTitle;
    const char* noPicture;
    const char* starting;
    const char* holdUp;
    const char* noCamera;  // empty: the camera's own words are shown
    const char* scanHow[2];
    const char* cardHow[2];
    // A page in a browser cannot open a typed path: it offers its own picture button instead.
    const char* scanHowInBrowser[2];
    const char* cardHowInBrowser[2];
    const char* scanKeys;
    const char* cardKeys;
    const char* readPrefix;  // followed by what the camera read
    const char* notProduct;
    const char* notCard;
    const char* tooManyDigits;
    const char* storeTitle;
    const char* storeQuestion;  // %d potions, %s price
    const char* storeNote;
    const char* buy;
    const char* cancel;
};

const OverlayWords& overlayWords(engine::Language language);

// The camera panel's two lines on how to scan without the camera, for this build.
const char* const* scanHow(const OverlayWords& words, bool card);
inline const OverlayWords& overlayWords() {
    return overlayWords(engine::language());
}

// The store's question for a pack of `potions` at `price`.
std::string storeQuestion(const OverlayWords& words, int potions, const char* price);

}  // namespace desktop
