/*
 * Feeds hand-made SDL events to the camera and purchase overlays and checks which answers come out
 * of the desktop host. Each overlay reports through the host, which writes to a RecordedAnswers,
 * so a test compares plain lines such as "scan 8801234". Throughout, handle() returns true while
 * the overlay stays open and false once it has given its answer and can close. The text prompt
 * behind the camera is tested alone first, then the camera that scans products, the store, and the
 * camera that reads a friend's duel card.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "barcode_pictures.h"
#include "fake_host.h"
#include "platform/desktop/camera_overlay.h"
#include "platform/desktop/purchase_overlay.h"
#include "support/picture_folder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A key press with nothing but its key code set; every other field is zero, so no modifier is
// held.
SDL_Event key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    return e;
}

// Text longer than the event's 32-byte array is cut to 31 bytes. The zeroed event supplies the
// terminator that strncpy leaves out when it cuts.
SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

// Only the release of the left button is sent, with no press before it. The position is in window
// pixels, so a view point must be multiplied by the view's scale.
SDL_Event click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(CameraPrompt, DigitsAreANumberAndAnythingElseAPicturePath) {
    struct Case {
        const char* typed;
        desktop::CameraPrompt::Submission::Kind kind;
        const char* text;
    };
    using Kind = desktop::CameraPrompt::Submission::Kind;
    const Case cases[] = {
        {"8801234567893", Kind::Digits, "8801234567893"},
        {"  42  ", Kind::Digits, "42"},
        {"", Kind::Nothing, ""},
        {"   ", Kind::Nothing, ""},
        {"/tmp/code.png", Kind::Picture, "/tmp/code.png"},
        {"'/tmp/my code.png'", Kind::Picture, "/tmp/my code.png"},
        {"\"/tmp/a.png\"", Kind::Picture, "/tmp/a.png"},
        {"file:///tmp/a.png", Kind::Picture, "/tmp/a.png"},
        {"12 34", Kind::Picture, "12 34"},
    };
    for (const Case& c : cases) {
        desktop::CameraPrompt prompt;
        prompt.type(c.typed);
        auto submission = prompt.submit();
        EXPECT_EQ(submission.kind, c.kind) << c.typed;
        EXPECT_EQ(submission.text, c.text) << c.typed;
    }
}

TEST(CameraPrompt, EraseTakesWholeCharactersAndTypingStopsAtTheLimit) {
    desktop::CameraPrompt prompt;
    // Three bytes but two characters: the first erase must take both bytes of the é, the second
    // takes the "a", and the third finds the line empty and changes nothing.
    prompt.type("a\xc3\xa9");  // "aé"
    prompt.erase();
    EXPECT_EQ(prompt.text(), "a");
    prompt.erase();
    prompt.erase();
    EXPECT_EQ(prompt.text(), "");
    prompt.type(std::string(2000, '7'));
    EXPECT_EQ(prompt.text().size(), desktop::CameraPrompt::kMaxBytes);
    // The line is full at this point, so without clearing it the next text would not fit.
    prompt.clear();
    prompt.type("1\t2\n3");
    EXPECT_EQ(prompt.text(), "123") << "control characters are not text";
}

// answers_ is declared before host_, so it outlives the host that was given it. The folder's name
// holds the process id and the test's name, which keeps tests running side by side apart.
class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("gw-overlay-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        host_ = std::make_unique<desktop::DesktopHost>(answers_, folder_, "Hero");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    RecordedAnswers answers_;
    std::unique_ptr<desktop::DesktopHost> host_;
    std::filesystem::path folder_;
    desktop::ViewTransform view_ = desktop::ViewTransform::forScale(2);
};

// The line is built as 88012, then 880129, back to 88012, then 8801234, and nothing is sent before
// Enter.
TEST_F(OverlayTest, CameraSendsTypedDigitsOnEnter) {
    desktop::CameraOverlay camera(*host_);
    EXPECT_TRUE(camera.handle(key(SDLK_RETURN), view_)) << "an empty line sends nothing";
    EXPECT_TRUE(camera.handle(typed("88012"), view_));
    EXPECT_TRUE(camera.handle(typed("9"), view_));
    EXPECT_TRUE(camera.handle(key(SDLK_BACKSPACE), view_));
    EXPECT_TRUE(camera.handle(typed("34"), view_));
    EXPECT_THAT(answers_.lines, IsEmpty());
    EXPECT_FALSE(camera.handle(key(SDLK_RETURN), view_));
    EXPECT_THAT(answers_.lines, ElementsAre("scan 8801234"));
}

TEST_F(OverlayTest, CameraRefusesMoreDigitsThanTheGameHoldsAndStaysOpen) {
    desktop::CameraOverlay camera(*host_);
    // These 19 digits would still fit in a signed 64-bit integer, so the refusal comes from a
    // tighter limit than the type's own.
    camera.handle(typed("1234567890123456789"), view_);
    EXPECT_TRUE(camera.handle(key(SDLK_RETURN), view_));
    EXPECT_THAT(answers_.lines, IsEmpty());
}

TEST_F(OverlayTest, CameraEscapeClosesWithStateThree) {
    desktop::CameraOverlay camera(*host_);
    camera.handle(typed("123"), view_);
    EXPECT_FALSE(camera.handle(key(SDLK_ESCAPE), view_));
    EXPECT_THAT(answers_.lines, ElementsAre("camera 3"));
}

TEST_F(OverlayTest, CameraReadsADroppedOrTypedPicture) {
    std::string picture = (folder_ / "code.png").string();
    ASSERT_TRUE(writeBarcodePicture(picture, ZXing::BarcodeFormat::EAN8, "96385074"));
    {
        desktop::CameraOverlay camera(*host_);
        SDL_Event drop{};
        drop.type = SDL_DROPFILE;
        // The string owns this buffer, unlike a real drop event, whose file name SDL allocates for
        // the receiver to free. handle() must therefore not free it.
        drop.drop.file = picture.data();
        EXPECT_FALSE(camera.handle(drop, view_));
    }
    {
        desktop::CameraOverlay camera(*host_);
        // Text arrives in pieces that fit one input event.
        std::string line = "'" + picture + "'";
        // Pieces of 16 bytes stay below the 31 that typed() can carry, so a long temporary path
        // arrives whole.
        for (size_t at = 0; at < line.size(); at += 16)
            camera.handle(typed(line.substr(at, 16).c_str()), view_);
        EXPECT_FALSE(camera.handle(key(SDLK_KP_ENTER), view_));
    }
    {
        desktop::CameraOverlay camera(*host_);
        camera.handle(typed("/no/such/picture.png"), view_);
        EXPECT_TRUE(camera.handle(key(SDLK_RETURN), view_))
            << "a path that is no picture can be typed again";
    }
    // One scan each from the dropped and the typed picture; the path that does not exist added
    // none.
    EXPECT_THAT(answers_.lines, ElementsAre("scan 96385074", "scan 96385074"));
}

TEST_F(OverlayTest, PurchaseAnswersByKeyOrButton) {
    struct Case {
        const char* name;
        SDL_Event event;
        const char* answer;
    };
    // Buttons at view (174-274, 186-216) and (294-394, 186-216); the view is at scale 2.
    const Case cases[] = {
        {"enter", key(SDLK_RETURN), "purchase 2"},
        {"y", key(SDLK_y), "purchase 2"},
        {"escape", key(SDLK_ESCAPE), "purchase-fail"},
        {"n", key(SDLK_n), "purchase-fail"},
        {"buy button", click(2 * 200, 2 * 200), "purchase 2"},
        {"cancel button", click(2 * 300, 2 * 200), "purchase-fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one recorder, so the previous answer has to go first.
        answers_.lines.clear();
        desktop::PurchaseOverlay store(*host_, 2);
        // Another key and a click at view point (5, 5) leave the store open. The single answer
        // expected below also proves that they sent nothing.
        EXPECT_TRUE(store.handle(key(SDLK_a), view_));
        EXPECT_TRUE(store.handle(click(10, 10), view_))
            << "a click beside the buttons answers nothing";
        EXPECT_FALSE(store.handle(c.event, view_));
        EXPECT_THAT(answers_.lines, ElementsAre(c.answer));
    }
}

// An overlay closed from outside gives the same answer as Escape does, so the game is not left
// waiting for one.
TEST_F(OverlayTest, AbandonedOverlaysGiveTheirClosingAnswer) {
    desktop::CameraOverlay camera(*host_);
    camera.abandon();
    desktop::PurchaseOverlay store(*host_, 4);
    store.abandon();
    EXPECT_THAT(answers_.lines, ElementsAre("camera 3", "purchase-fail"));
    EXPECT_EQ(desktop::PurchaseOverlay::offerText(4), "500 AP potions for 19.99");
}

}  // namespace

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// camera_ is declared last and so is destroyed before the host it refers to.
class DuelCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testsupport::makeTestFolder("gw-duel-camera");
        host_ = std::make_unique<desktop::DesktopHost>(answers_, folder_, "Hero");
        camera_ = std::make_unique<desktop::CameraOverlay>(
            *host_, desktop::CameraOverlay::Purpose::DuelCard);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    RecordedAnswers answers_;
    std::unique_ptr<desktop::DesktopHost> host_;
    std::filesystem::path folder_;
    desktop::ViewTransform view_ = desktop::ViewTransform::forScale(2);
    std::unique_ptr<desktop::CameraOverlay> camera_;
};

TEST_F(DuelCameraTest, ATypedCodeIsAFriendsCard) {
    camera_->handle(typed("1000010000400"), view_);
    EXPECT_FALSE(camera_->handle(key(SDLK_RETURN), view_));
    EXPECT_THAT(answers_.lines, ElementsAre("card 1000010000400 Friend 1"));
}

TEST_F(DuelCameraTest, ADroppedPictureIsReadAsACardAndAProductBarcodeRefused) {
    const std::string ean = (folder_ / "ean.png").string();
    ASSERT_TRUE(writeBarcodePicture(ean, ZXing::BarcodeFormat::EAN13, "4006381333931"));
    const std::string card = (folder_ / "card.png").string();
    ASSERT_TRUE(writeBarcodePicture(card, ZXing::BarcodeFormat::Code128, "1000010000400"));
    // The first picture already closes its overlay, so each file gets a new one. The product
    // barcode closes it as well, but with a refusal in place of a card.
    for (const std::string& file : {card, ean}) {
        desktop::CameraOverlay camera(*host_, desktop::CameraOverlay::Purpose::DuelCard);
        SDL_Event drop{};
        drop.type = SDL_DROPFILE;
        drop.drop.file = const_cast<char*>(file.c_str());
        EXPECT_FALSE(camera.handle(drop, view_)) << file;
    }
    EXPECT_THAT(answers_.lines, ElementsAre("card 1000010000400 Friend 1", "card refused"));
}

TEST_F(DuelCameraTest, EscapeAsksTheLeaderboardInstead) {
    // The file is written after SetUp built the host and the camera, so the opponent must be read
    // later than that. The temporary stream closes at the end of this statement, which puts the
    // line on disk before Escape is handled.
    std::ofstream(folder_ / "opponents.txt") << "2000020000500 Bo 4\n";
    EXPECT_FALSE(camera_->handle(key(SDLK_ESCAPE), view_));
    EXPECT_THAT(answers_.lines, ElementsAre("opponent 2000020000500 Bo 4"));
}

}  // namespace
