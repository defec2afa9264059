#include "state/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Vector {
    const char* bytes;
    const char* text;
};

// RFC 4648, section 10.
constexpr Vector kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, MatchesTheRfcVectorsBothWays) {
    for (const Vector& v : kRfcVectors) {
        EXPECT_EQ(base64_encode(v.bytes), v.text) << v.bytes;
        EXPECT_EQ(base64_decode(v.text), v.bytes) << v.text;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    for (size_t len : {size_t{254}, size_t{255}, size_t{256}}) {
        const std::string part = bytes.substr(256 - len);
        const std::string text = base64_encode(part);
        EXPECT_EQ(text.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(base64_decode(text), part);
    }
}

TEST(Base64, DecodingStopsAtFillOrForeignCharacter) {
    const Vector cases[] = {
        {"foo", "Zm9v=YmFy"},  // "=" ends the value even mid-text
        {"foo", "Zm9v*YmFy"},  // so does any character outside the alphabet
        {"foo", "Zm9v YmFy"}, {"foo", "Zm9v\nYmFy"},
        {"f", "Zg"},                             // a final group without fill still decodes
        {"fo", "Zm8"},        {"foo", "Zm9vY"},  // a lone final character carries no whole byte
        {"", "=Zm9v"},        {"", "%%%"},
        {"\xfb\xff", "+/8="},  // the two last alphabet characters
    };
    for (const Vector& c : cases) EXPECT_EQ(base64_decode(c.text), c.bytes) << c.text;
}

}  // namespace
