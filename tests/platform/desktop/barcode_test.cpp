/*
 * Draws barcode pictures, reads them back through the desktop reader and the barcode command, and
 * checks what each kind of input leads to. Readable codes must return their text and the name of
 * their symbology; for the rest, a picture without a code must be told apart from a file that is
 * no usable picture. The size tests use handmade headers, since the reader judges a picture's size
 * before decoding it. Each test works in a folder of its own, made in SetUp and removed in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "app/echo_word.h"
#include "barcode_pictures.h"
#include "platform/desktop/barcode_reader.h"
#include "platform/desktop/picture_header.h"
#include "support/picture_folder.h"

namespace {

class BarcodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test runs that overlap out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("gw-barcode-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

TEST_F(BarcodeTest, ReadsEveryShopSymbologyBackFromAPicture) {
    struct Case {
        ZXing::BarcodeFormat format;
        const char* text;
        const char* name;
        bool sideways;
        bool jpeg;
    };
    // EAN-13 comes three times to cover an upright PNG, a picture turned on its side and a lossy
    // JPEG. A UPC-A code is drawn like an EAN-13 with a leading zero, so its case also checks that
    // 12 digits come back under the name UPC-A and not 13 under EAN-13.
    const Case cases[] = {
        {ZXing::BarcodeFormat::EAN13, "4006381333931", "EAN-13", false, false},
        {ZXing::BarcodeFormat::EAN13, "8801234567893", "EAN-13", true, false},
        {ZXing::BarcodeFormat::EAN13, "9780201379624", "EAN-13", false, true},
        {ZXing::BarcodeFormat::EAN8, "96385074", "EAN-8", false, false},
        {ZXing::BarcodeFormat::UPCA, "036000291452", "UPC-A", false, false},
        {ZXing::BarcodeFormat::UPCE, "01234565", "UPC-E", false, false},
        {ZXing::BarcodeFormat::Code128, "GW-2048-x", "Code 128", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.text);
        // The ending has to match the format written. Cases with the same ending overwrite one
        // file, which works because each is read back before the next is drawn.
        std::string path = file(std::string("code") + (c.jpeg ? ".jpg" : ".png"));
        ASSERT_TRUE(writeBarcodePicture(path, c.format, c.text, c.sideways, c.jpeg));
        desktop::BarcodeReading reading = desktop::readBarcodeFile(path);
        // An ASSERT, because text and format mean something only after a successful read.
        ASSERT_EQ(reading.outcome, desktop::BarcodeReading::Outcome::Read);
        EXPECT_EQ(reading.text, c.text);
        EXPECT_EQ(reading.format, c.name);
    }
}

TEST_F(BarcodeTest, TellsAPictureWithoutABarcodeFromAFileThatIsNoPicture) {
    SDL_Surface* blank = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(blank, nullptr, SDL_MapRGB(blank->format, 240, 240, 240));
    ASSERT_EQ(IMG_SavePNG(blank, file("blank.png").c_str()), 0);
    SDL_FreeSurface(blank);
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // reader opens the file.
    std::ofstream(file("notes.png")) << "not a picture";

    EXPECT_EQ(desktop::readBarcodeFile(file("blank.png")).outcome,
              desktop::BarcodeReading::Outcome::NoBarcode);
    auto bad = desktop::readBarcodeFile(file("notes.png"));
    EXPECT_EQ(bad.outcome, desktop::BarcodeReading::Outcome::BadPicture);
    // The error names the file, so a user who passed several pictures can tell which one failed.
    EXPECT_NE(bad.error.find("notes.png"), std::string::npos);
    EXPECT_EQ(desktop::readBarcodeFile(file("missing.png")).outcome,
              desktop::BarcodeReading::Outcome::BadPicture);
}

TEST_F(BarcodeTest, ABmpReadsLikeAPngWhileADrawingIsRefused) {
    // SDL_image would decode a drawing too, and its drawing decoder leaks on damaged files.
    ASSERT_TRUE(
        writeBarcodePicture(file("code.png"), ZXing::BarcodeFormat::EAN13, "4006381333931"));
    // The BMP is made from the decoded PNG, so both files hold the same pixels and a different
    // result could only come from the file format.
    SDL_Surface* photo = IMG_Load(file("code.png").c_str());
    ASSERT_NE(photo, nullptr);
    ASSERT_EQ(SDL_SaveBMP(photo, file("code.bmp").c_str()), 0);
    SDL_FreeSurface(photo);
    const desktop::BarcodeReading bmp = desktop::readBarcodeFile(file("code.bmp"));
    EXPECT_EQ(bmp.outcome, desktop::BarcodeReading::Outcome::Read);
    EXPECT_EQ(bmp.text, "4006381333931");

    std::ofstream(file("drawing.svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
           "<rect x='5' y='0' width='3' height='20'/></svg>";
    const desktop::BarcodeReading drawing = desktop::readBarcodeFile(file("drawing.svg"));
    // The refusal must come from the format check: the message lists the accepted formats, where a
    // failed decode would say that the picture does not decode.
    EXPECT_EQ(drawing.outcome, desktop::BarcodeReading::Outcome::BadPicture);
    EXPECT_EQ(drawing.problem, "not a PNG, JPEG, BMP or GIF picture");

    // A GIF header of 40 x 20 in front of the drawing: it is decoded as the GIF it claims to
    // be, and fails, instead of reaching the drawing's decoder by its contents.
    std::ofstream(file("disguised.gif"), std::ios::binary)
        << std::string("GIF000\x28\x00\x14\x00", 10)
        << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'/>";
    // The explicit length of 10 above keeps the zero bytes of the header, which would otherwise
    // end the string early. The sizes are stored low byte first: 0x28, 0x00 is 40 and 0x14, 0x00
    // is 20.
    const desktop::BarcodeReading disguised = desktop::readBarcodeFile(file("disguised.gif"));
    EXPECT_EQ(disguised.outcome, desktop::BarcodeReading::Outcome::BadPicture);
    EXPECT_EQ(disguised.problem, "the picture does not decode");
}

TEST_F(BarcodeTest, CommandPrintsTextAndFormatOrExitsTwo) {
    ASSERT_TRUE(writeBarcodePicture(file("ean.png"), ZXing::BarcodeFormat::EAN13, "4006381333931"));
    SDL_Surface* blank = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(blank, nullptr, SDL_MapRGB(blank->format, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(blank, file("blank.png").c_str()), 0);
    SDL_FreeSurface(blank);

    struct Case {
        std::vector<std::string> args;
        int code;
        std::string out;
        std::string err;
    };
    // In each case only one of the two outputs gets text: the JSON line on success, or a single
    // message with exit code 2. The last case has a readable picture first and still gets the
    // usage line, so surplus arguments are rejected and not ignored.
    const Case cases[] = {
        {{file("ean.png")}, 0, "{\"text\":\"4006381333931\",\"format\":\"EAN-13\"}\n", ""},
        {{file("blank.png")}, 2, "", "no barcode found\n"},
        {{file("missing.png")},
         2,
         "",
         "cannot read the picture " + EchoWord(file("missing.png")) +
             ": the file cannot be opened\n"},
        {{}, 2, "", "usage: barcode FILE\n"},
        {{file("ean.png"), "extra"}, 2, "", "usage: barcode FILE\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no file" : c.args[0]);
        // New streams for each case, so that text from one round cannot satisfy or spoil the next
        // comparison.
        std::ostringstream out, err;
        CommandContext ctx{c.args, out, err};
        EXPECT_EQ(runBarcodeCommand(ctx), c.code);
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace

namespace {

// Writes the bytes unchanged and closes the file before returning, so a caller can read it back at
// once.
void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A JPEG's opening markers up to a baseline frame header of w × h; nothing decodable after.
std::vector<unsigned char> jpegHead(int w, int h) {
    // Both segment lengths count their own two bytes: 6 is 2 plus the four letters, 11 is 2 plus
    // precision, four size bytes, the component count and three bytes for one component. Height
    // comes before width, high byte first, so a width of 9000 is written as 0x23, 0x28.
    return {0xFF,
            0xD8,  // start of image
            0xFF,
            0xE0,
            0x00,
            0x06,
            'J',
            'F',
            'I',
            'F',  // an APP0 segment to step over
            0xFF,
            0xC0,
            0x00,
            0x0B,
            0x08,  // frame: length, precision
            static_cast<unsigned char>(h >> 8),
            static_cast<unsigned char>(h),
            static_cast<unsigned char>(w >> 8),
            static_cast<unsigned char>(w),
            0x01,
            0x01,
            0x11,
            0x00};
}

}  // namespace

TEST_F(BarcodeTest, PictureSizesComeFromTheHeaderOfEveryFormatItReads) {
    // The two sides differ, so a parser that swapped width and height would fail.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 123, 45, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(picture, file("a.png").c_str()), 0);
    ASSERT_EQ(SDL_SaveBMP(picture, file("a.bmp").c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(picture, file("a.jpg").c_str(), 90), 0);
    SDL_FreeSurface(picture);
    // GIF puts the width first and the low byte first, the opposite of the JPEG header on both
    // counts.
    writeBytes(file("a.gif"), {'G', 'I', 'F', '8', '9', 'a', 123, 0, 45, 0, 0, 0, 0});
    writeBytes(file("b.jpg"), jpegHead(123, 45));
    for (const char* name : {"a.png", "a.bmp", "a.jpg", "a.gif", "b.jpg"}) {
        SCOPED_TRACE(name);
        long w = 0, h = 0;
        std::string problem;
        ASSERT_TRUE(desktop::ReadPictureSize(file(name), w, h, problem)) << problem;
        EXPECT_EQ(w, 123);
        EXPECT_EQ(h, 45);
    }
    std::ofstream(file("notes.txt")) << "not a picture at all";
    long w = 0, h = 0;
    std::string problem;
    EXPECT_FALSE(desktop::ReadPictureSize(file("notes.txt"), w, h, problem));
    EXPECT_EQ(problem, "not a PNG, JPEG, BMP or GIF picture");
}

TEST_F(BarcodeTest, APictureLargerThan8192SquareIsRefusedBeforeItIsDecoded) {
    // Headers only: a decoder would fail on these files at once, so the refusal can only
    // come from the size check before it.
    testsupport::writePngHeader(file("huge.png"), 16000, 16000);
    // One row over the limit, with the width exactly on it: each side is held to 8192 by itself,
    // and 8192 still passes.
    testsupport::writePngHeader(file("tall.png"), 8192, 8193);
    writeBytes(file("wide.jpg"), jpegHead(9000, 10));
    // The width bytes 0x01, 0x24 are low byte first and make 0x2401, which is 9217.
    writeBytes(file("wide.gif"), {'G', 'I', 'F', '8', '7', 'a', 0x01, 0x24, 1, 0, 0, 0, 0});
    struct Case {
        const char* name;
        const char* size;
    };
    for (const Case& c : {Case{"huge.png", "16000 x 16000"}, Case{"tall.png", "8192 x 8193"},
                          Case{"wide.jpg", "9000 x 10"}, Case{"wide.gif", "9217 x 1"}}) {
        SCOPED_TRACE(c.name);
        const desktop::BarcodeReading reading = desktop::readBarcodeFile(file(c.name));
        EXPECT_EQ(reading.outcome, desktop::BarcodeReading::Outcome::BadPicture);
        EXPECT_EQ(reading.problem, std::string("it is ") + c.size +
                                       " pixels; pictures larger than 8192 x 8192 are refused");
    }
    // At the limit the size passes and the (missing) pixels are what fails.
    testsupport::writePngHeader(file("edge.png"), 8192, 8192);
    EXPECT_EQ(desktop::readBarcodeFile(file("edge.png")).problem, "the picture does not decode");

    std::ostringstream out, err;
    CommandContext ctx{{file("huge.png")}, out, err};
    // The command passes the refusal on as bad input and leaves standard output empty. Only the
    // end of the message is searched for, because the text before it holds the folder's changing
    // path.
    EXPECT_EQ(runBarcodeCommand(ctx), kExitBadInput);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("pictures larger than 8192 x 8192 are refused\n"), std::string::npos);
}
