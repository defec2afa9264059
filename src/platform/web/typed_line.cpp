// The page's digits field, for a phone with no keyboard: what the player typed there reaches
// the game as typing followed by Enter, so the camera panel takes it exactly as keys.
#include <SDL.h>
#include <emscripten.h>

#include <cstring>
#include <string>

extern "C" {

EMSCRIPTEN_KEEPALIVE void gw_type_line(const char* text) {
    if (text == nullptr) return;
    const std::string line = text;
    // A text event holds a few bytes: the line goes in pieces, digits being one byte each.
    constexpr size_t kPiece = sizeof(SDL_TextInputEvent::text) - 1;
    for (size_t at = 0; at < line.size(); at += kPiece) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        const std::string piece = line.substr(at, kPiece);
        std::memcpy(typed.text.text, piece.data(), piece.size());
        SDL_PushEvent(&typed);
    }
    for (const Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event enter{};
        enter.type = type;
        enter.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        enter.key.keysym.sym = SDLK_RETURN;
        enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
        SDL_PushEvent(&enter);
    }
}

}  // extern "C"
