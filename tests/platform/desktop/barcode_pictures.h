#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <string>

// Writes a picture of a barcode the way a phone photo of a shelf label would hold it: dark
// bars on white with a quiet zone, scaled up, optionally turned on its side.
inline bool writeBarcodePicture(const std::string& path, ZXing::BarcodeFormat format,
                                const std::string& text, bool sideways = false, bool jpeg = false) {
    ZXing::MultiFormatWriter writer(format);
    writer.setMargin(10);
    ZXing::BitMatrix bars = writer.encode(text, 300, 100);
    int w = bars.width(), h = bars.height();
    int outW = sideways ? h : w, outH = sideways ? w : h;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    for (int y = 0; y < outH; ++y)
        for (int x = 0; x < outW; ++x) {
            bool dark = sideways ? bars.get(y, h - 1 - x) : bars.get(x, y);
            Uint8 v = dark ? 20 : 235;
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            row[x] = SDL_MapRGBA(s->format, v, v, v, 255);
        }
    bool ok = (jpeg ? IMG_SaveJPG(s, path.c_str(), 90) : IMG_SavePNG(s, path.c_str())) == 0;
    SDL_FreeSurface(s);
    return ok;
}
