// The live camera: GStreamer pipelines that play barcode pictures from files stand in for a
// camera, so nothing here needs a video device.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "barcode_pictures.h"
#include "fake_host.h"
#include "platform/desktop/camera_overlay.h"
#include "platform/desktop/camera_stream.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using State = desktop::CameraStream::State;
namespace fs = std::filesystem;

// Generous: the first pipeline of a run may wait for GStreamer to scan its plugins.
constexpr auto kPatience = std::chrono::seconds(30);

// Waits (polling, as the window does) until `done` holds or patience runs out.
template <class Done>
bool within(Done done) {
    // The deadline is on the steady clock, so a change of the system time cannot stretch or cut
    // the wait. The condition is tested before the deadline, so it runs at least once, and one
    // that already holds returns without a sleep. It may run many times, so whatever it changes
    // must bear repeating.
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A pipeline that plays one picture file as a camera would its view.
std::string playing(const fs::path& picture, bool loop = true) {
    // With loop the one file is played over and over, so a reader gets many tries at it. With
    // stop-index=0 the source stops after file 0 and the stream comes to its end.
    return "multifilesrc location=" + picture.string() + (loop ? " loop=true" : " stop-index=0") +
           " caps=image/png,framerate=30/1 ! pngdec ! videoconvert ! "
           "video/x-raw,format=GRAY8 ! appsink";
}

// Gives each test a folder for its pictures and a host that reports into answers_. The tests hand
// the host or a stream a pipeline playing a file from that folder, then poll until the effect
// shows.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("gw-camera-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The process id and test name in the path keep tests that run side by side apart. The
        // folder is made before the host is given its path.
        fs::create_directories(folder_);
        host_ = std::make_unique<desktop::DesktopHost>(answers_, folder_, "Hero");
    }
    // Cameras are locals of the test bodies, so they are destroyed before this removes the files
    // they play.
    void TearDown() override { fs::remove_all(folder_); }

    fs::path barcode(const std::string& name, ZXing::BarcodeFormat format,
                     const std::string& text) {
        fs::path file = folder_ / name;
        // A failed write is an EXPECT because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(writeBarcodePicture(file.string(), format, text));
        return file;
    }

    // A picture with no code on it: grey stripes too wide to be bars.
    fs::path blank() {
        fs::path file = folder_ / "blank.png";
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 120, 80, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 200, 200));
        // The band spans the full width, so every row is a single grey and has no edges along it.
        // Down a column there are 30 light, 20 dark and 30 light pixels.
        SDL_Rect band{0, 30, 120, 20};
        SDL_FillRect(s, &band, SDL_MapRGB(s->format, 60, 60, 60));
        EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
        return file;
    }

    // Declared before host_, so it is destroyed after the host that was built with it.
    RecordedAnswers answers_;
    std::unique_ptr<desktop::DesktopHost> host_;
    fs::path folder_;
    desktop::ViewTransform view_ = desktop::ViewTransform::forScale(2);
};

TEST(CameraPipeline, TheDefaultIsTheFirstVideoDeviceAndAnAppsinkIsAddedWhenMissing) {
    struct Case {
        const char* given;
        const char* pipeline;
    };
    const Case cases[] = {
        {"", "v4l2src ! videoconvert ! appsink"},
        {"  ", "v4l2src ! videoconvert ! appsink"},
        {"v4l2src device=/dev/video2", "v4l2src device=/dev/video2 ! videoconvert ! appsink"},
        {"videotestsrc ! videoconvert ! appsink", "videotestsrc ! videoconvert ! appsink"},
    };
    // Only the text is compared and no pipeline is started, so the devices named need not exist.
    // An appsink already at the end is not added twice.
    for (const Case& c : cases) EXPECT_EQ(desktop::cameraPipelineFor(c.given), c.pipeline);
}

TEST_F(CameraTest, APlayedBarcodeIsReadAndItsFramesShown) {
    // The thirteenth digit is the EAN check digit: weighting the first twelve by 1 and 3 in turn
    // gives 127, and 3 more make 130.
    const fs::path code = barcode("ean13.png", ZXing::BarcodeFormat::EAN13, "8801234567893");
    desktop::CameraStream camera(playing(code));
    desktop::CameraFrame frame;
    // The caller keeps this mark of the last frame it took. Starting at 0 makes the first frame
    // count as new.
    uint64_t seen = 0;
    ASSERT_TRUE(within([&] { return camera.newFrame(frame, seen); })) << camera.problem();
    SDL_Surface* picture = IMG_Load(code.string().c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(frame.width, picture->w);
    EXPECT_EQ(frame.height, picture->h);
    SDL_FreeSurface(picture);
    // One byte per pixel with no padding between rows, so a pixel sits at y * width + x.
    ASSERT_EQ(frame.pixels.size(), size_t(frame.width) * size_t(frame.height));
    // Dark bars on white: the frame holds both.
    EXPECT_LT(*std::min_element(frame.pixels.begin(), frame.pixels.end()), 60);
    // The picture is written with greys 20 and 235; the bounds 60 and 200 leave room for shifts in
    // the conversion.
    EXPECT_GT(*std::max_element(frame.pixels.begin(), frame.pixels.end()), 200);
    EXPECT_EQ(camera.state(), State::Running);

    std::optional<desktop::CameraReading> reading;
    // The result is stored inside the condition because taking a reading removes it; a second call
    // afterwards would find nothing.
    ASSERT_TRUE(within([&] { return (reading = camera.takeReading()).has_value(); }));
    EXPECT_EQ(reading->text, "8801234567893");
    EXPECT_EQ(reading->format, "EAN-13");
    EXPECT_FALSE(camera.takeReading().has_value()) << "a reading is taken once";
}

TEST_F(CameraTest, PipelinesThatGiveNoFramesFailWithAReason) {
    struct Case {
        std::string pipeline;
        const char* reason;
    };
    const Case cases[] = {
        {"v4l2src device=/dev/gw-no-such-camera ! videoconvert ! appsink", "no camera: "},
        {"gw-no-such-element ! appsink", "the camera pipeline does not read: "},
        {"fakesrc ! fakesink", "the camera pipeline has no appsink"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pipeline);
        desktop::CameraStream camera(c.pipeline);
        // A bad pipeline does not throw from the constructor. It shows up as the Failed state,
        // which may come later, hence the wait.
        ASSERT_TRUE(within([&] { return camera.state() == State::Failed; }));
        EXPECT_THAT(camera.problem(), StartsWith(c.reason));
        EXPECT_FALSE(camera.takeReading().has_value());
    }
}

// What a source reports (the page's camera in a browser reports the same way): the first
// frame means running, the first reading waits to be taken, and a failed camera stays failed.
TEST_F(CameraTest, WhatTheSourceReportsIsKeptUntilTakenAndNothingAfterAFailure) {
    // An appsrc nobody feeds: the stream's own thread stays silent.
    desktop::CameraStream camera("appsrc ! appsink");
    EXPECT_EQ(camera.state(), State::Starting);
    desktop::CameraFrame shown{2, 1, {10, 250}};
    // Both readings come before any frame: they are kept without one, and it is the frame that
    // moves the state to Running.
    camera.offerReading({"8801234567893", "EAN-13"});
    camera.offerReading({"4006381333931", "EAN-13"});
    camera.showFrame(shown);
    EXPECT_EQ(camera.state(), State::Running);
    desktop::CameraFrame frame;
    uint64_t seen = 0;
    ASSERT_TRUE(camera.newFrame(frame, seen));
    EXPECT_THAT(frame.pixels, ElementsAre(10, 250));
    EXPECT_FALSE(camera.newFrame(frame, seen)) << "the same frame is not new twice";
    std::optional<desktop::CameraReading> reading = camera.takeReading();
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->text, "8801234567893") << "the first reading is kept, later ones dropped";
    EXPECT_FALSE(camera.takeReading().has_value());

    camera.fail("the camera did not open (NotAllowedError)");
    camera.showFrame({1, 1, {0}});
    camera.offerReading({"8801234567893", "EAN-13"});
    EXPECT_EQ(camera.state(), State::Failed);
    EXPECT_EQ(camera.problem(), "the camera did not open (NotAllowedError)");
    // The mark still stands at the first frame, so a stored later frame would be reported as new
    // here.
    EXPECT_FALSE(camera.newFrame(frame, seen)) << "a frame after the failure is not shown";
    EXPECT_FALSE(camera.takeReading().has_value());
}

TEST_F(CameraTest, APictureWithoutACodeIsShownButReadsNothingUntilItEnds) {
    desktop::CameraStream camera(playing(blank(), false));
    ASSERT_TRUE(within([&] { return camera.state() == State::Ended; })) << camera.problem();
    desktop::CameraFrame frame;
    uint64_t seen = 0;
    // The last frame can still be fetched after the stream has ended.
    EXPECT_TRUE(camera.newFrame(frame, seen));
    EXPECT_EQ(frame.width, 120);
    EXPECT_FALSE(camera.newFrame(frame, seen)) << "no newer frame than the one taken";
    EXPECT_FALSE(camera.takeReading().has_value());
    EXPECT_EQ(camera.problem(), "the camera's picture ended");
}

TEST_F(CameraTest, TheOverlaySendsWhatTheCameraReads) {
    host_->setCameraPipeline(playing(barcode("ean8.png", ZXing::BarcodeFormat::EAN8, "96385074")));
    desktop::CameraOverlay camera(*host_);
    bool redraw = false;
    bool sawPicture = false;
    ASSERT_TRUE(within([&] {
        const bool open = camera.update(redraw);
        // Gathers redraws over all rounds, since the round that closes the overlay need not be one
        // that redraws.
        sawPicture = sawPicture || redraw;
        return !open;
    }));
    EXPECT_TRUE(sawPicture) << "the overlay redraws as frames come";
    EXPECT_THAT(answers_.lines, ElementsAre("scan 96385074"));
}

TEST_F(CameraTest, ALetteredCodeIsNoProductNumberAndTheCameraKeepsLooking) {
    host_->setCameraPipeline(
        playing(barcode("code128.png", ZXing::BarcodeFormat::Code128, "GW-42")));
    desktop::CameraOverlay camera(*host_);
    bool redraw = false;
    ASSERT_TRUE(within([&] {
        EXPECT_TRUE(camera.update(redraw)) << "the camera stays open";
        return redraw && camera.cameraLine() == "Hold a barcode up to the camera.";
    }));
    EXPECT_EQ(camera.message(), "The camera read GW-42: no product number.");
    EXPECT_THAT(answers_.lines, IsEmpty());
    // The typed way still answers while the camera plays.
    camera.handle(
        [] {
            // Zeroed first, so fields not set here hold no garbage. SDL's text buffer has 32
            // bytes, ample for the digits and their terminator.
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            std::strcpy(e.text.text, "42");
            return e;
        }(),
        view_);
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    EXPECT_FALSE(camera.handle(enter, view_));
    EXPECT_THAT(answers_.lines, ElementsAre("scan 42"));
}

TEST_F(CameraTest, OverTheDuelLobbyTheCameraTakesACardAndPassesOverProductCodes) {
    using Purpose = desktop::CameraOverlay::Purpose;
    bool redraw = false;
    {
        host_->setCameraPipeline(
            playing(barcode("product.png", ZXing::BarcodeFormat::EAN13, "8801234567893")));
        // This product number and the card below both have 13 digits, so length alone cannot tell
        // them apart; the barcode formats differ.
        desktop::CameraOverlay camera(*host_, Purpose::DuelCard);
        ASSERT_TRUE(within([&] {
            EXPECT_TRUE(camera.update(redraw)) << "a product's barcode is no card";
            return !camera.message().empty();
        }));
        EXPECT_EQ(camera.message(), "The camera read 8801234567893: no duel card.");
        EXPECT_THAT(answers_.lines, IsEmpty());
    }
    answers_.lines.clear();  // the closed camera's answer
    host_->setCameraPipeline(
        playing(barcode("card.png", ZXing::BarcodeFormat::Code128, "1000010000400")));
    desktop::CameraOverlay camera(*host_, Purpose::DuelCard);
    ASSERT_TRUE(within([&] { return !camera.update(redraw); }));
    // Guards front(), which is undefined on an empty vector.
    ASSERT_FALSE(answers_.lines.empty());
    // The line goes on after the number, so only its start is compared.
    EXPECT_THAT(answers_.lines.front(), StartsWith("card 1000010000400 "));
}

TEST_F(CameraTest, WithoutACameraTheOverlaySaysSoAndTypedDigitsStillGo) {
    host_->setCameraPipeline("v4l2src device=/dev/gw-no-such-camera ! videoconvert ! appsink");
    desktop::CameraOverlay camera(*host_);
    bool redraw = false;
    ASSERT_TRUE(within([&] {
        camera.update(redraw);
        // rfind from position 0 can match only at the start, which makes this a prefix test.
        return camera.cameraLine().rfind("No camera: ", 0) == 0;
    })) << camera.cameraLine();
    // A missing camera sends no answer by itself; the overlay waits for typed digits.
    EXPECT_THAT(answers_.lines, IsEmpty());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "8801234567893");
    camera.handle(text, view_);
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    EXPECT_FALSE(camera.handle(enter, view_));
    EXPECT_THAT(answers_.lines, ElementsAre("scan 8801234567893"));
}

}  // namespace
