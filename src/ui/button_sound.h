#pragma once

// The click every button press makes, unless the player switched sound effects off.
void PlayButtonSound();
