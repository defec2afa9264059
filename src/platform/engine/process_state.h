#pragma once

namespace engine {

// Puts the engine's process-wide state back to how a process starts: no scene, actions,
// callbacks or tick hooks; an empty event log; no textures, no record of pictures asked for,
// no parsed fonts; the system clock; English; full music volume. What a backend installs for
// as long as its window is open (the audio sink, the text measurer) and the asset folder the
// program was pointed at stay as they are.
void ResetEngineState();

}  // namespace engine
