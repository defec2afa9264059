// The state every run of the program starts from, field by field. The fixture resets the
// state before each test, so the values a process really starts with are looked at in a
// process of their own: this test program run again for the one test below.
#include "start_values.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace statetest {
namespace {

TEST(ProgramStart, DISABLED_ChildLooksAtTheValuesItStartedWith) {
    if (!std::getenv("GW_START_VALUES_CHILD")) GTEST_SKIP() << "run by the test below";
    ExpectStartValues();
}

TEST(ProgramStart, EveryRecordAndFlagStartsAtItsStartValue) {
    const std::string command =
        "GW_START_VALUES_CHILD=1 /proc/" + std::to_string(getpid()) +
        "/exe --gtest_also_run_disabled_tests "
        "--gtest_filter=ProgramStart.DISABLED_ChildLooksAtTheValuesItStartedWith 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, child)) output += buffer;
    EXPECT_EQ(pclose(child), 0) << output;
    // A filter that matched nothing would pass as well.
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

}  // namespace
}  // namespace statetest
