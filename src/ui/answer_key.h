#pragma once

#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

// Gives an open message, question, share offer or tutorial picture the Return key: it presses
// the answer button (yes, or the only button) through that button's own touch, so each
// scene answers as it would the finger. Put on the popup itself, it goes with it.
void AddAnswerKey(engine::Node* popup);
// The same for a screen's own message with one button, `ok`, on `popup`: Return presses it
// while none of the shared messages above is open.
void AddAnswerKey(engine::Node* popup, engine::Sprite* ok);
