#pragma once

namespace host {

// Back to how a process starts: the built-in recording host answers, with nothing recorded
// and no answers set, host strings are read as plain NUL-terminated text, and no scan
// picture is on offer.
void ResetHostState();

}  // namespace host
