// The state every run of the program starts from, field by field. The fixture resets the
// state before each test, so the values a process really starts with are looked at in a
// process of their own: this test program run again for the one test below.
#include "start_values.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace statetest {
namespace {

TEST(ProgramStart, ChildLooksAtTheValuesItStartedWith) {
    if (!std::getenv("GW_START_VALUES_CHILD")) GTEST_SKIP() << "run by the test below";
    ExpectStartValues();
}

TEST(ProgramStart, EveryRecordAndFlagStartsAtItsStartValue) {
    const std::string command =
        "GW_START_VALUES_CHILD=1 /proc/" + std::to_string(getpid()) +
        "/exe --gtest_filter=ProgramStart.ChildLooksAtTheValuesItStartedWith"
        " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace statetest
