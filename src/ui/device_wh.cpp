/*
 * Asks the engine for the window size and language on every call and keeps no copy; the font file
 * follows from the language index.
 */
#include "ui/device_wh.h"

#include "platform/engine/director.h"
#include "platform/engine/services.h"

engine::Vec2 DeviceWH::WH() {
    engine::Size size = engine::Director::instance().winSize();
    return {size.width, size.height};
}

int DeviceWH::WhatLang() {
    switch (engine::language()) {
        case engine::Language::Korean:
            return kLangKorean;
        case engine::Language::Japanese:
            return kLangJapanese;
        default:
            return kLangEnglish;
    }
}

const char* DeviceWH::FontFile() {
    return kFontList[WhatLang()];
}
