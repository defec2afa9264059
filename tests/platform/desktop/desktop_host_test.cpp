/*
 * Calls a DesktopHost the way the game does, by method name and signature, and compares what it
 * did with exact lines kept by two recording fakes. Answers to the game land in answers_ and
 * requests for a window in overlays_, so a test can tell an immediate answer from a question put
 * to the player first. Calls such as cameraDigits, cameraPicture and purchaseAnswered then play
 * the window reporting what the player did. The temporary folder is the host's data folder:
 * opponents.txt is read from it and duel_code.txt is written to it.
 */
#include "platform/desktop/desktop_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "barcode_pictures.h"
#include "fake_host.h"
#include "platform/engine/events.h"
#include "platform/host/scan_picture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sent with each call and logged as the first word of its Host entry, so the log expectations are
// built from it too.
const std::string kActivity = "com/pebbleloomgames/glyphwarden/Glyphwarden";

// Members are destroyed in reverse order, so host_ stays declared last: it goes before the fakes
// it was handed.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs out of each other's folders; a folder
        // left by an interrupted run is emptied first.
        folder_ = std::filesystem::temp_directory_path() /
                  ("gw-host-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The player's name in the answers comes from USER, so it is fixed here to get "me tester
        // ..." on any machine.
        setenv("USER", "tester", 1);
        engine::EventLog::instance().clear();
        host_ = std::make_unique<desktop::DesktopHost>(answers_, folder_, "Hero");
        host_->setOverlays(&overlays_);
    }
    // Runs while host_ is still alive, since the fixture's members are destroyed only after
    // TearDown.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The defaults fit methods without arguments. A method that takes one needs both its signature
    // and its value, such as "(D)V" with {1000010000400.0}.
    void call(const std::string& method, const std::string& signature = "()V",
              std::vector<host::HostArg> args = {}) {
        host_->callVoid(kActivity, method, signature, args);
    }
    void writeOpponents(const std::string& text) {
        // Replaces the whole file. The temporary stream closes at the end of the statement, so the
        // text is on disk before the next call.
        std::ofstream(folder_ / "opponents.txt") << text;
    }

    std::filesystem::path folder_;
    RecordedAnswers answers_;
    RecordedOverlays overlays_;
    std::unique_ptr<desktop::DesktopHost> host_;  // its leaderboard lives in folder_
};

// The cases stand on both sides of the limit: eighteen nines are accepted, while the next integer
// up, with 19 digits, gives "camera 2" although an int64_t could hold it.
TEST_F(DesktopHostTest, CameraAnswersTypedDigitsAndRefusesEverythingElse) {
    call("TakeCamera");
    EXPECT_THAT(overlays_.opened, ElementsAre("camera"));
    struct Case {
        const char* typed;
        const char* answer;
    };
    const Case cases[] = {
        {"8801234567893", "scan 8801234567893"},
        {"0", "scan 0"},
        {"999999999999999999",
         "scan 999999999999999999"},  // 18 digits: the most a 64-bit number holds
        {"1000000000000000000", "camera 2"},
        {"12a4", "camera 2"},
        {"", "camera 2"},
    };
    for (const Case& c : cases) {
        // ElementsAre matches the whole list, so the previous case's answer has to go first. The
        // camera itself was opened just once, for all cases.
        answers_.lines.clear();
        host_->cameraDigits(c.typed);
        EXPECT_THAT(answers_.lines, ElementsAre(c.answer)) << c.typed;
    }
    answers_.lines.clear();
    // Closing without a number is a different answer from an unusable one: 3, not 2.
    host_->cameraClosed();
    EXPECT_THAT(answers_.lines, ElementsAre("camera 3"));
}

// The result of cameraPicture tells whether the file could be read as a picture, not whether it
// held a number: label.png returns true and still answers "camera 2".
TEST_F(DesktopHostTest, CameraReadsPicturesThroughTheBarcodeReader) {
    auto path = [&](const char* name) { return (folder_ / name).string(); };
    ASSERT_TRUE(writeBarcodePicture(path("ean.png"), ZXing::BarcodeFormat::EAN13, "4006381333931"));
    ASSERT_TRUE(writeBarcodePicture(path("label.png"), ZXing::BarcodeFormat::Code128, "SHELF-7"));
    SDL_Surface* blank = SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(blank, nullptr, SDL_MapRGB(blank->format, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(blank, path("blank.png").c_str()), 0);
    SDL_FreeSurface(blank);

    std::string error;
    EXPECT_TRUE(host_->cameraPicture(path("ean.png"), error));
    EXPECT_TRUE(host_->cameraPicture(path("label.png"), error));  // letters are no barcode number
    EXPECT_TRUE(host_->cameraPicture(path("blank.png"), error));
    EXPECT_THAT(answers_.lines, ElementsAre("scan 4006381333931", "camera 2", "camera 2"));

    answers_.lines.clear();
    // A missing file returns false, names the file in the error and sends the game nothing.
    EXPECT_FALSE(host_->cameraPicture(path("nothing-here.png"), error));
    EXPECT_THAT(answers_.lines, IsEmpty()) << "the camera stays open for another try";
    EXPECT_NE(error.find("nothing-here.png"), std::string::npos);
}

// The pack number is part of the method name, JniInApp1 to JniInApp4; CallInApp by itself asks for
// nothing.
TEST_F(DesktopHostTest, PurchasesAskFirstAndReportTheAnswer) {
    call("CallInApp");
    EXPECT_THAT(overlays_.opened, IsEmpty());
    for (int pack = 1; pack <= 4; ++pack) call("JniInApp" + std::to_string(pack));
    EXPECT_THAT(overlays_.opened,
                ElementsAre("purchase 1", "purchase 2", "purchase 3", "purchase 4"));
    EXPECT_THAT(answers_.lines, IsEmpty()) << "nothing is bought before the player confirms";
    // Pack 4 was asked for last, yet "purchase 3" is the answer: the pack is taken from this call,
    // not from the latest question. A refusal names no pack.
    host_->purchaseAnswered(3, true);
    host_->purchaseAnswered(2, false);
    EXPECT_THAT(answers_.lines, ElementsAre("purchase 3", "purchase-fail"));
}

// With nobody to ask, the host answers within the call itself, using the same answers as a closed
// camera and a declined purchase.
TEST_F(DesktopHostTest, WithoutAWindowTheCameraClosesAndPurchasesFail) {
    host_->setOverlays(nullptr);
    call("TakeCamera");
    call("JniInApp1");
    EXPECT_THAT(answers_.lines, ElementsAre("camera 3", "purchase-fail"));
}

// These calls leave no trace but the log, whose text is the activity, method, signature and then
// the arguments, as in "CallSNS (I)V 1".
TEST_F(DesktopHostTest, OnlyTheGameServiceQuestionAnswersTrueAndEveryCallIsRecorded) {
    EXPECT_TRUE(host_->callBool(kActivity, "isGPGSupported", "()Z", {}));
    EXPECT_FALSE(host_->callBool(kActivity, "somethingElse", "()Z", {}));
    for (const char* method : {"JniopenURL", "JniopenReview", "loadWebview", "GameCenterOpen",
                               "showAchievements", "openLeaderboardUI"})
        call(method);
    call("CallSNS", "(I)V", {1});
    call("openAchievement", "(I)V", {4});
    call("updateAchievement", "(I)V", {100});
    call("submitScoreToLeaderboard1", "(I)V", {12});
    EXPECT_THAT(answers_.lines, IsEmpty());
    EXPECT_THAT(overlays_.opened, IsEmpty());
    const auto& log = engine::EventLog::instance();
    EXPECT_TRUE(log.contains(engine::EventKind::Host, kActivity + " isGPGSupported ()Z"));
    EXPECT_TRUE(log.contains(engine::EventKind::Host, kActivity + " CallSNS (I)V 1"));
    EXPECT_TRUE(log.contains(engine::EventKind::Host, kActivity + " JniopenURL ()V"));
}

TEST_F(DesktopHostTest, DuelCodeIsKeptInTheDataFolder) {
    // Nothing has been submitted in this new folder, so there is no code at all rather than a
    // zero.
    EXPECT_FALSE(host_->leaderboard().submittedCode());
    call("submitScoreToLeaderboard4", "(D)V", {1000010000400.0});
    EXPECT_EQ(host_->leaderboard().submittedCode(), 1000010000400);
    // The code travels as a double. Above 2^53, about 9.007e15, neighbouring doubles are 2 apart,
    // so this odd literal is already 12345678901234568 before the host sees it.
    call("submitScoreToLeaderboard4", "(D)V", {12345678901234567.0});
    EXPECT_EQ(host_->leaderboard().submittedCode(), 12345678901234568)
        << "the double's own value, truncated";
    call("submitScoreToLeaderboard4", "(D)V", {-1.0});
    EXPECT_EQ(host_->leaderboard().submittedCode(), 12345678901234568)
        << "not a duel code: the old one stays";
    // The file holds the last accepted code in plain decimal digits; neither an exponent nor the
    // refused -1 may appear.
    std::ifstream kept(folder_ / "duel_code.txt");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "12345678901234568");
}

// Each search gives one opponent and the third wraps round to Ari; comment and blank lines take no
// turn. The player stands at 8, one past the largest listed rank, 7.
TEST_F(DesktopHostTest, DuelSearchAnswersThePlayerAndTheNextOpponentInTurn) {
    host_->setOverlays(nullptr);  // no window to show a duel card to: the list alone
    writeOpponents("# friends\n1000010000400 Ari 3\n\n2000020000500 Bo Lee 7\n");
    call("PvpDataLoad");
    call("PvpDataLoad");
    call("PvpDataLoad");
    EXPECT_THAT(answers_.lines, ElementsAre("me tester 8", "opponent 1000010000400 Ari 3",
                                            "me tester 8", "opponent 2000020000500 Bo Lee 7",
                                            "me tester 8", "opponent 1000010000400 Ari 3"));
}

// First there is no file, then one with just a comment. Both count as an empty list, which puts
// the player at rank 1.
TEST_F(DesktopHostTest, DuelSearchWithoutOpponentsAnswersOnlyThePlayer) {
    host_->setOverlays(nullptr);  // no window to show a duel card to: the list alone
    call("PvpDataLoad");
    writeOpponents("# nobody yet\n");
    call("PvpDataLoad");
    EXPECT_THAT(answers_.lines, ElementsAre("me tester 1", "me tester 1"));
}

// The new host is built while USER is still "tester", so the expected lines also show that the
// name is looked up at the search, not in the constructor.
TEST_F(DesktopHostTest, WithoutALoginNameThePlayerGoesByTheWordItWasGiven) {
    // No window to show a duel card to: the list alone.
    host_ = std::make_unique<desktop::DesktopHost>(answers_, folder_, "용사");
    // An empty USER and an unset one must behave alike; the null pointer selects unsetenv.
    for (const char* user : {"", static_cast<const char*>(nullptr)}) {
        if (user != nullptr)
            setenv("USER", user, 1);
        else
            unsetenv("USER");
        call("PvpDataLoad");
    }
    EXPECT_THAT(answers_.lines, ElementsAre("me 용사 1", "me 용사 1"));
}

TEST_F(DesktopHostTest, MalformedOpponentLinesAreSkippedAndLogged) {
    host_->setOverlays(nullptr);  // no window to show a duel card to: the list alone
    writeOpponents(
        "1000010000400 Ari 3\n"
        "Ari 1000010000400 3\n"  // code and name swapped
        "1000010000400 Bo\n"     // no rank
        "1000010000400 Cy 0\n"   // rank 0 means no opponent to the game
        "1000010000400 Di -2\n"
        "1234567890123456789 Ed 4\n"        // 19 digits: no duel code
        "99999999999999999999999 Fa 4\n"    // beyond 64 bits
        "2000020000500 Gi 99999999999\n"    // a rank beyond 32 bits
        "   2000020000500   Hal   5  \r\n"  // blanks and a Windows line end are fine
    );
    call("PvpDataLoad");
    call("PvpDataLoad");
    EXPECT_THAT(answers_.lines, ElementsAre("me tester 6", "opponent 1000010000400 Ari 3",
                                            "me tester 6", "opponent 2000020000500 Hal 5"));
    const auto& log = engine::EventLog::instance();
    for (int line = 2; line <= 8; ++line) {
        std::string prefix = "opponents.txt line " + std::to_string(line) + ": ";
        bool found = false;
        for (const auto& e : log.events())
            found |= e.kind == engine::EventKind::Log && e.text.rfind(prefix, 0) == 0;
        EXPECT_TRUE(found) << prefix;
    }
    EXPECT_EQ(log.count(engine::EventKind::Log, "opponents.txt line 9"), 0u);
}

// The first word is the code and the last the rank; whatever stands between them is the name,
// inner blanks included.
TEST(OpponentList, ParsesNamesOfSeveralWords) {
    std::istringstream in("42 Sir Robin of Camelot 2\n");
    auto list = desktop::parseOpponents(in);
    ASSERT_EQ(list.opponents.size(), 1u);
    EXPECT_EQ(list.opponents[0].code, 42);
    EXPECT_EQ(list.opponents[0].name, "Sir Robin of Camelot");
    EXPECT_EQ(list.opponents[0].rank, 2);
    EXPECT_THAT(list.problems, IsEmpty());
}

}  // namespace

namespace {

// An offered picture takes the place of the camera, so no window opens. An unreadable file answers
// "camera 2" here, whereas cameraPicture returns false and waits, because there is no open camera
// to try again with.
TEST_F(DesktopHostTest, APictureHandedInBeforeTheCameraIsReadInsteadOfOpeningIt) {
    const std::string ean = (folder_ / "ean.png").string();
    const std::string blank = (folder_ / "blank.png").string();
    const std::string notAPicture = (folder_ / "notes.txt").string();
    ASSERT_TRUE(writeBarcodePicture(ean, ZXing::BarcodeFormat::EAN13, "4006381333931"));
    std::ofstream(notAPicture) << "no picture here";
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(white, nullptr, SDL_MapRGB(white->format, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(white, blank.c_str()), 0);
    SDL_FreeSurface(white);
    struct Case {
        std::string picture;
        const char* answer;
    };
    const Case cases[] = {
        {ean, "scan 4006381333931"},
        {blank, "camera 2"},        // a picture without a barcode
        {notAPicture, "camera 2"},  // nothing to read: the hub's unreadable-barcode message
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        answers_.lines.clear();
        overlays_.opened.clear();
        // The offer is kept outside the host, by free functions, until the next TakeCamera
        // collects it.
        host::OfferScanPicture(c.picture);
        call("TakeCamera");
        EXPECT_THAT(answers_.lines, ElementsAre(c.answer));
        EXPECT_THAT(overlays_.opened, IsEmpty());
        // The offer is used up even when the file could not be read; otherwise the next TakeCamera
        // would fail on it again.
        EXPECT_FALSE(host::ScanPictureOffered()) << "taken, never read twice";
    }
    call("TakeCamera");
    EXPECT_THAT(overlays_.opened, ElementsAre("camera")) << "without a picture the camera opens";
}

}  // namespace
