// The game's own Code 128 for duel cards: read back by zxing-cpp, symbol for symbol what
// zxing-cpp's writer makes where both use code set C, and nothing for what is not digits.

#include "platform/desktop/code128.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/barcode_reader.h"

namespace {

// Every pair of digits, so every value of code set C is printed once.
std::string everyPair() {
    std::string digits;
    for (int pair = 0; pair < 100; ++pair)
        digits += std::to_string(pair / 10) + std::to_string(pair % 10);
    return digits;
}

// A grey picture of the modules, `scale` pixels each, with a quiet zone of ten modules.
desktop::BarcodeReading readBack(const std::vector<bool>& modules, int scale) {
    const int quiet = 10 * scale, height = 40;
    const int width = int(modules.size()) * scale + 2 * quiet;
    std::vector<uint8_t> pixels(size_t(width) * height, 235);
    for (int y = 0; y < height; ++y)
        for (size_t m = 0; m < modules.size(); ++m)
            if (modules[m])
                for (int x = 0; x < scale; ++x)
                    pixels[size_t(y) * width + size_t(quiet) + m * size_t(scale) + size_t(x)] = 20;
    return desktop::readBarcodeGray(pixels.data(), width, height, width);
}

TEST(Code128, DigitsOfEveryLengthReadBackAsPrinted) {
    const std::string cases[] = {"0",
                                 "7",
                                 "42",
                                 "123",
                                 "0000",
                                 "00123",
                                 "1000010000400",
                                 "206590116302179",
                                 "999999999999999999",
                                 everyPair(),
                                 everyPair() + "5"};
    for (const std::string& digits : cases) {
        SCOPED_TRACE(digits);
        const std::vector<bool> modules = desktop::code128Digits(digits);
        ASSERT_FALSE(modules.empty());
        // Symbols of eleven modules and a stop of thirteen, starting and ending with a bar.
        EXPECT_EQ(modules.size() % 11, 2u);
        EXPECT_TRUE(modules.front());
        EXPECT_TRUE(modules.back());
        const desktop::BarcodeReading reading = readBack(modules, 2);
        ASSERT_EQ(reading.outcome, desktop::BarcodeReading::Outcome::Read) << reading.error;
        EXPECT_EQ(reading.format, "Code 128");
        EXPECT_EQ(reading.text, digits);
    }
}

TEST(Code128, PairsOfDigitsAreTheSymbolsOfZXingsWriter) {
    // zxing-cpp writes at most 80 characters: every pair goes in three parts.
    const std::string pairs = everyPair();
    for (const std::string& digits :
         {std::string("10000100004000"), std::string("99887766"), pairs.substr(0, 80),
          pairs.substr(80, 80), pairs.substr(160)}) {
        SCOPED_TRACE(digits);
        const ZXing::BitMatrix theirs = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code128)
                                            .setMargin(0)
                                            .encode(digits, 0, 1);
        std::vector<bool> expected;
        for (int x = 0; x < theirs.width(); ++x) expected.push_back(theirs.get(x, 0));
        EXPECT_EQ(desktop::code128Digits(digits), expected);
    }
}

TEST(Code128, AnythingButDigitsGivesNoSymbol) {
    for (const char* text : {"", "12a", "-1", " 1", "1 2", "１２"})
        EXPECT_TRUE(desktop::code128Digits(text).empty()) << text;
}

}  // namespace
