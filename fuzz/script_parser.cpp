// A headless script file of any content: it reads, or it names the line that does not.
#include <sstream>
#include <string>

#include "app/script.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const ScriptParseResult parsed = parseScript(in);
    if (parsed.badLine != 0) {
        FuzzCheck(parsed.badLine > 0, "a bad line has a line number");
        FuzzCheck(parsed.error.rfind("line " + std::to_string(parsed.badLine) + ": ", 0) == 0,
                  "the error names its line");
        return 0;
    }
    FuzzCheck(parsed.error.empty(), "a script that reads has no error");
    // Starting at 0, the strict comparison demands a first number of at least 1.
    int previous = 0;
    for (const ScriptLine& line : parsed.lines) {
        FuzzCheck(line.number > previous, "lines keep their order");
        FuzzCheck(!line.verb.empty() && line.verb[0] != '#', "every line has a verb");
        previous = line.number;
    }
    return 0;
}
