#include "app/script.h"

// The host's answers arrive with the game-state entry points.
void addStateHostAnswers(ScriptHooks&) {}
