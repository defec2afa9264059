#pragma once

namespace host {

// Back to how a process starts: the built-in recording host answers, with nothing recorded
// and no answers set, and host strings are read as plain NUL-terminated text.
void ResetHostState();

}  // namespace host
