/*
 * Builds the opening bytes of PNG, JPEG and BMP files by hand and checks the format and size read
 * from them, then checks which sizes are accepted. The byte-order helpers feed the three file
 * builders, whose results are used whole for the good cases and cut short for the bad ones. No
 * pixel data is ever present, so the size must come from the header alone.
 */
#include "platform/desktop/photo_header.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using desktop::PhotoFormat;

// Puts the highest of the wanted bytes first: 300 in 4 bytes becomes 00 00 01 2C.
std::string bigEndian(uint32_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// Puts the lowest byte first: 40 in 4 bytes becomes 28 00 00 00.
std::string littleEndian(uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// The chunk length 13 counts two 4-byte sizes and five more bytes. No checksum follows, so the
// reader must manage without one.
std::string png(uint32_t w, uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(w, 4) +
           bigEndian(h, 4) + std::string(5, '\0');
}

// A start of image, an APP0 segment to step over, a fill byte, then the frame (SOF0 or SOF2).
std::string jpeg(uint16_t w, uint16_t h, char frame = '\xC0') {
    return std::string("\xFF\xD8", 2) + "\xFF\xE0" + bigEndian(6, 2) + "JFIF" + "\xFF\xFF" + frame +
           bigEndian(11, 2) + '\x08' + bigEndian(h, 2) + bigEndian(w, 2) + '\x01';
}

std::string bmp(int32_t w, int32_t h) {
    // A negative height keeps its two's complement bits through the cast, so -5 is written as FB
    // FF FF FF.
    return "BM" + std::string(12, '\0') + littleEndian(40, 4) + littleEndian(uint32_t(w), 4) +
           littleEndian(uint32_t(h), 4);
}

TEST(PhotoHeader, ReadsTheDeclaredSizeOfEachFormat) {
    struct Case {
        const char* name;
        std::string bytes;
        PhotoFormat format;
        int64_t width, height;
    };
    // A BMP stored top-down has a negative height, reported here as its absolute value. The header
    // length decides the field width: 40 means 32-bit sizes, 12 means 16-bit ones.
    const Case cases[] = {
        {"png", png(300, 120), PhotoFormat::Png, 300, 120},
        {"jpeg baseline", jpeg(640, 480), PhotoFormat::Jpeg, 640, 480},
        {"jpeg progressive", jpeg(65535, 2, '\xC2'), PhotoFormat::Jpeg, 65535, 2},
        {"bmp", bmp(2, 3), PhotoFormat::Bmp, 2, 3},
        {"bmp top-down", bmp(7, -5), PhotoFormat::Bmp, 7, 5},
        {"bmp os/2",
         "BM" + std::string(12, '\0') + littleEndian(12, 4) + littleEndian(9, 2) +
             littleEndian(4, 2),
         PhotoFormat::Bmp, 9, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto header = desktop::readPhotoHeader(c.bytes);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->format, c.format);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
    }
}

TEST(PhotoHeader, KnowsNoSizeForOtherOrCutOffFiles) {
    // The scan marker DA arrives before any frame, so there is no size left to find.
    const std::string jpegWithoutFrame = std::string("\xFF\xD8\xFF\xDA", 4) + bigEndian(8, 2);
    // A length of 1 is impossible, as the field itself takes two bytes. A reader trusting it would
    // step to the wrong place.
    const std::string jpegLengthTooShort = std::string("\xFF\xD8\xFF\xE0", 4) + bigEndian(1, 2);
    // The cuts fall inside the size fields: the PNG and BMP lose their whole height, and the JPEG
    // keeps its height but only one byte of its width.
    const std::string cases[] = {
        "",
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>",
        "GIF89a\x10\x00\x10\x00",
        png(300, 120).substr(0, 20),
        jpeg(640, 480).substr(0, 19),
        jpegWithoutFrame,
        jpegLengthTooShort,
        bmp(2, 3).substr(0, 22),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(desktop::readPhotoHeader(bytes).has_value());
    }
}

TEST(PhotoHeader, AcceptsSizesUpToAPhoneCamerasLargestPhoto) {
    struct Case {
        int64_t width, height;
        bool accepted;
    };
    // The limit is on the area, whichever way the photo is turned: 8000 x 6000 is 48,000,000
    // pixels and passes, one more row does not. The product of 65535 x 65535 exceeds a signed
    // 32-bit integer, so it has to be worked out in 64 bits.
    const Case cases[] = {
        {1, 1, true},        {8000, 6000, true},     {6000, 8000, true},
        {8000, 6001, false}, {0, 10, false},         {10, 0, false},
        {-3, 10, false},     {4294967295, 1, false}, {65535, 65535, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(desktop::photoSizeAccepted({PhotoFormat::Png, c.width, c.height}), c.accepted);
    }
}

}  // namespace
