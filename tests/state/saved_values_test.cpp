/*
 * Checks how saved numbers turn into text and back. DecimalTextValue reads as many leading digits
 * as it finds and holds the result within int; the Base64 pair wraps the same decimal form, so
 * damaged or foreign text still yields a number.
 */
#include "state/saved_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "state/base64.h"

namespace {

TEST(SavedValues, DecimalTextReadsLikeTheCLibraryWithin32Bits) {
    struct Case {
        std::string text;
        int value;
    };
    // The NUL case passes its length, 5, because a plain literal would end at the NUL. It is split
    // since "\034" would be one octal escape.
    const Case cases[] = {
        {"1234", 1234},
        {"-5", -5},
        {"+7", 7},
        {"  42", 42},
        {"42abc", 42},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN},
        {std::string("12\0"
                     "34",
                     5),
         12},  // an embedded NUL ends the number
    };
    for (const Case& c : cases) EXPECT_EQ(DecimalTextValue(c.text), c.value) << c.text;
}

TEST(SavedValues, TimeStampsAreWrittenAsPlainDecimalText) {
    EXPECT_EQ(DecimalText(1700000000), "1700000000");
    EXPECT_EQ(DecimalText(-5), "-5");
    EXPECT_EQ(DecimalText(5000000000LL), "5000000000");
}

TEST(SavedValues, MoneyIsBase64OfDecimalText) {
    EXPECT_EQ(Base64Decimal(1234), base64_encode("1234"));
    EXPECT_EQ(Base64Decimal(-5), base64_encode("-5"));
    EXPECT_EQ(Base64DecimalValue(Base64Decimal(1234)), 1234);
    EXPECT_EQ(Base64DecimalValue(Base64Decimal(INT_MIN)), INT_MIN);
    EXPECT_EQ(Base64DecimalValue(""), 0);
    EXPECT_EQ(Base64DecimalValue(base64_encode("gold")), 0);  // no digits
    EXPECT_EQ(Base64DecimalValue(base64_encode("77x")), 77);  // digits first
    // "MTIz" decodes to "123"; the "!" is outside the Base64 alphabet and ends the text there.
    EXPECT_EQ(Base64DecimalValue("MTIz!NA=="), 123);          // damage cuts the text
    EXPECT_EQ(Base64DecimalValue(base64_encode("99999999999")), INT_MAX);
}

}  // namespace
