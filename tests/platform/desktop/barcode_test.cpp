#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "barcode_pictures.h"
#include "platform/desktop/barcode_reader.h"

namespace {

class BarcodeTest : public ::testing::Test {
protected:
    void SetUp() override {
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
        std::string path = file(std::string("code") + (c.jpeg ? ".jpg" : ".png"));
        ASSERT_TRUE(writeBarcodePicture(path, c.format, c.text, c.sideways, c.jpeg));
        desktop::BarcodeReading reading = desktop::readBarcodeFile(path);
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
    std::ofstream(file("notes.png")) << "not a picture";

    EXPECT_EQ(desktop::readBarcodeFile(file("blank.png")).outcome,
              desktop::BarcodeReading::Outcome::NoBarcode);
    auto bad = desktop::readBarcodeFile(file("notes.png"));
    EXPECT_EQ(bad.outcome, desktop::BarcodeReading::Outcome::BadPicture);
    EXPECT_NE(bad.error.find("notes.png"), std::string::npos);
    EXPECT_EQ(desktop::readBarcodeFile(file("missing.png")).outcome,
              desktop::BarcodeReading::Outcome::BadPicture);
}

TEST_F(BarcodeTest, ReadsOnlyPhotoFormatsOfACamerasSize) {
    // A BMP holds the same barcode as a PNG; a drawing, or a header asking for more pixels
    // than any camera makes, is refused before anything is decoded.
    ASSERT_TRUE(
        writeBarcodePicture(file("code.png"), ZXing::BarcodeFormat::EAN13, "4006381333931"));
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
    // 100,000 x 100,000 pixels declared in 30 bytes.
    std::string huge("BM\0\0\0\0\0\0\0\0\0\0\0\0\x28\0\0\0\xA0\x86\x01\0\xA0\x86\x01\0\x01\0\x18\0",
                     30);
    std::ofstream(file("huge.bmp"), std::ios::binary) << huge;
    for (const char* name : {"drawing.svg", "huge.bmp"}) {
        SCOPED_TRACE(name);
        const desktop::BarcodeReading bad = desktop::readBarcodeFile(file(name));
        EXPECT_EQ(bad.outcome, desktop::BarcodeReading::Outcome::BadPicture);
        EXPECT_NE(bad.error.find(name), std::string::npos);
    }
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
    const Case cases[] = {
        {{file("ean.png")}, 0, "{\"text\":\"4006381333931\",\"format\":\"EAN-13\"}\n", ""},
        {{file("blank.png")}, 2, "", "no barcode found\n"},
        {{file("missing.png")}, 2, "", "cannot read the picture " + file("missing.png") + "\n"},
        {{}, 2, "", "usage: barcode FILE\n"},
        {{file("ean.png"), "extra"}, 2, "", "usage: barcode FILE\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no file" : c.args[0]);
        std::ostringstream out, err;
        CommandContext ctx{c.args, out, err};
        EXPECT_EQ(runBarcodeCommand(ctx), c.code);
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace
