#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "app/script.h"

namespace testsupport {

// Presses keys the way a headless script does: a `key NAME` line for each, then `wait` for
// what they start. For test targets that link the app.
inline void ScriptKeys(std::initializer_list<const char*> names, int waitTicks = 2) {
    std::string script;
    for (const char* name : names) script += std::string("key ") + name + "\n";
    script += "wait " + std::to_string(waitTicks) + "\n";
    std::istringstream in(script);
    const ScriptParseResult parsed = parseScript(in);
    ASSERT_EQ(parsed.badLine, 0) << parsed.error;
    std::string error;
    ASSERT_EQ(runScript(parsed.lines, ScriptHooks{}, error), 0) << error;
}

}  // namespace testsupport
