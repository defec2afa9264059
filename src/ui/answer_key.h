#pragma once

#include "platform/engine/node.h"

// Gives an open message, question, share offer or tutorial picture the Return key: it presses
// the answer button (yes, or the only button) through that button's own touch, so each
// scene answers as it would the finger. Put on the popup itself, it goes with it.
void AddAnswerKey(engine::Node* popup);
