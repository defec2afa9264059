/*
 * Plays the button click, but only while the saved sound state is 0.
 */
#include "ui/button_sound.h"

#include "platform/engine/audio.h"
#include "state/data_manager.h"

void PlayButtonSound() {
    if (DataManager::get_instance()->SoundStateLoad() == 0)
        engine::audio::playEffect("button1.wav");
}
