/*
 * Looks the word up on each call, so it follows the current language.
 */
#include "ui/nameless_player.h"

#include "content/messages.h"
#include "ui/device_wh.h"

namespace {

constexpr int kHeroMessage = 33;

}  // namespace

std::string NamelessPlayerName() {
    return MessageText(kHeroMessage, DeviceWH::WhatLang());
}
