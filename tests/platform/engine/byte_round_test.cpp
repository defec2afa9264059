#include "platform/engine/byte_round.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::roundToByte;

// Fades and tints once called std::lround; every opacity a fade sets must stay the same byte.
TEST(ByteRound, RoundsHalvesAwayFromZeroExactlyAsTheLibraryDid) {
    struct Case {
        float v;
        int expected;
    };
    const Case cases[] = {
        {0.0f, 0},
        {0.5f, 1},
        {std::nextafter(0.5f, 0.0f), 0},  // adding a half in float would round this up
        {1.5f, 2},
        {2.5f, 3},  // not to even
        {127.5f, 128},
        {std::nextafter(127.5f, 0.0f), 127},
        {254.5f, 255},
        {std::nextafter(254.5f, 0.0f), 254},
        {255.0f, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(int(roundToByte(c.v)), c.expected);
    }
}

TEST(ByteRound, AgreesWithTheLibraryAcrossTheRangeAndAroundEveryHalf) {
    ASSERT_EQ(int(roundToByte(255.0f)), 255);
    for (int n = 0; n < 255; ++n) {
        for (int j = 0; j < 256; ++j) {
            const float v = float(n) + float(j) / 256.0f;
            ASSERT_EQ(int(roundToByte(v)), int(std::lround(v))) << v;
        }
        const float half = float(n) + 0.5f;
        for (float v : {std::nextafter(half, 0.0f), half, std::nextafter(half, 256.0f)})
            ASSERT_EQ(int(roundToByte(v)), int(std::lround(v))) << v;
    }
}
