// Duel cards: written, read back by the camera, taken or refused by the game, and the
// lobby's camera that asks for one.

#include "platform/desktop/duel_card.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "actors/monster_manager.h"
#include "barcode_pictures.h"
#include "encounters/duel_code_reader.h"
#include "fake_host.h"
#include "platform/desktop/barcode_reader.h"
#include "platform/desktop/desktop_host.h"
#include "platform/engine/events.h"
#include "platform/host/scan_picture.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "support/picture_folder.h"

namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

const std::string kActivity = "com/pebbleloomgames/glyphwarden/Glyphwarden";
// A +9 long sword of property 5, a +3 armour of property 6, a +9 helmet of property 7, 2 wins.
constexpr int64_t kFriend = 206590116302179;

// Without GW_ASSETS the path is relative, so it depends on the directory the tests are started
// from.
fs::path Fonts() {
    const char* assets = std::getenv("GW_ASSETS");
    return assets != nullptr ? fs::path(assets) / "fonts" : fs::path("fonts");
}

// The same host and fakes as for the plain camera, plus the game state that the battle code needs;
// host_ is last so that it is destroyed before the fakes.
class DuelCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testsupport::makeTestFolder("gw-card");
        setenv("USER", "tester", 1);
        engine::EventLog::instance().clear();
        host_ = std::make_unique<desktop::DesktopHost>(answers_, folder_, "Hero");
        host_->setOverlays(&overlays_);
    }
    // The offered picture, both managers and the game state outlive the fixture. A card offered
    // but not collected would otherwise be read by the next test's first search.
    void TearDown() override {
        host::WithdrawScanPicture();
        MonsterManager::releaseinstance();
        DataManager::releaseinstance();
        ResetGameState();
        fs::remove_all(folder_);
    }
    void search() { host_->callVoid(kActivity, "PvpDataLoad", "()V", {}); }
    // The file is named after the code alone, so a second card of the same code in one test
    // overwrites the first. EXPECT is used because ASSERT cannot return from a function with a
    // result; the path comes back even if writing failed.
    std::string card(int64_t code, const std::string& name = "Bob", int64_t rank = 7) {
        const fs::path file = folder_ / ("card" + std::to_string(code) + ".png");
        std::string error;
        EXPECT_TRUE(desktop::writeDuelCard({code, name, rank}, Fonts(), file, error)) << error;
        return file.string();
    }
    // A missing file also reads as "", so a test that must tell missing from empty asks
    // fs::exists.
    std::string cardsKept() const {
        std::ifstream in(folder_ / "duel_cards.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder_;
    RecordedAnswers answers_;
    RecordedOverlays overlays_;
    std::unique_ptr<desktop::DesktopHost> host_;
};

// The friend's knight as the battle builds it from a code.
MonsterSlot EnemyOf(int64_t code) {
    // The code reaches the manager through this global, so it has to be set before
    // MonsterInfoLoad.
    pvpenemyinfo.code = code;
    MonsterManager* monsters = MonsterManager::get_instance();
    monsters->MonsterInfoLoad();
    // Moved out of the manager, so the caller's enemy is its own when the next call loads another.
    return std::move(monsters->monsters[0]);
}

// The codes include both ends of the range, 0 and eighteen nines, and the short 9999.
TEST_F(DuelCardTest, ACardReadBackGivesTheSameEnemyAsItsCode) {
    for (int64_t code : {int64_t{1000010000400}, kFriend, int64_t{9999}, int64_t{0},
                         int64_t{999999999999999999}}) {
        SCOPED_TRACE(code);
        const desktop::BarcodeReading reading = desktop::readBarcodeFile(card(code, "Bob"));
        ASSERT_EQ(reading.outcome, desktop::BarcodeReading::Outcome::Read);
        EXPECT_EQ(reading.format, "Code 128");
        EXPECT_TRUE(desktop::isDuelCardReading(reading.format, reading.text));
        // Eighteen digits stay below the int64_t maximum, so strtoll cannot overflow on a duel
        // card's text.
        const int64_t read = std::strtoll(reading.text.c_str(), nullptr, 10);
        EXPECT_EQ(read, code);
        const MonsterSlot fromCode = EnemyOf(code);
        const MonsterSlot fromCard = EnemyOf(read);
        EXPECT_EQ(fromCard.attack, fromCode.attack);
        EXPECT_EQ(fromCard.defence, fromCode.defence);
        EXPECT_EQ(fromCard.hp_max, fromCode.hp_max);
        EXPECT_EQ(fromCard.speed, fromCode.speed);
        EXPECT_EQ(fromCard.critical, fromCode.critical);
        EXPECT_EQ(fromCard.weapon_property, fromCode.weapon_property);
        EXPECT_EQ(fromCard.attack_kind, fromCode.attack_kind);
    }
}

// The name is drawn beside the barcode and must not disturb it, however long or in whichever
// script: the text read is still exactly the code.
TEST_F(DuelCardTest, CardsWithKoreanAndJapaneseNamesAreWritten) {
    for (const char* name : {"기사", "騎士", "Sir Robin of Camelot, Keeper of the Bridge"}) {
        const desktop::BarcodeReading reading = desktop::readBarcodeFile(card(kFriend, name));
        EXPECT_EQ(reading.text, std::to_string(kFriend)) << name;
    }
}

// 10^18 is the smallest number with 19 digits. A refusal returns false and gives a reason, and
// big.png is not created.
TEST_F(DuelCardTest, ACodeBeyondEighteenDigitsMakesNoCard) {
    std::string error;
    EXPECT_FALSE(desktop::writeDuelCard({1'000'000'000'000'000'000LL, "Bob", 1}, Fonts(),
                                        folder_ / "big.png", error));
    EXPECT_FALSE(desktop::writeDuelCard({-1, "Bob", 1}, Fonts(), folder_ / "neg.png", error));
    EXPECT_FALSE(fs::exists(folder_ / "big.png"));
    EXPECT_FALSE(error.empty());
}

// Each refusal has its own cause: another format although all digits, letters, 19 digits, and no
// digits.
TEST_F(DuelCardTest, OnlyACode128OfDigitsIsADuelCard) {
    EXPECT_TRUE(desktop::isDuelCardReading("Code 128", "1000010000400"));
    EXPECT_FALSE(desktop::isDuelCardReading("EAN-13", "4006381333931"));
    EXPECT_FALSE(desktop::isDuelCardReading("Code 128", "GW-1000"));
    EXPECT_FALSE(desktop::isDuelCardReading("Code 128", "1234567890123456789"));
    EXPECT_FALSE(desktop::isDuelCardReading("Code 128", ""));
}

// The second search does not put another camera over the first, yet each of them reports the
// player.
TEST_F(DuelCardTest, TheLobbysFirstSearchAsksForACardOnce) {
    search();
    search();
    EXPECT_THAT(overlays_.opened, ElementsAre("duel camera"));
    EXPECT_THAT(answers_.lines, ElementsAre("me tester 1", "me tester 1"));
}

// With the lobby closed the same call goes straight to the list and gives the player and an
// opponent at once.
TEST_F(DuelCardTest, TheHubsSearchOpensNoCamera) {
    answers_.lobbyOpen = false;
    std::ofstream(folder_ / "opponents.txt") << "1000010000400 Ari 3\n";
    search();
    EXPECT_TRUE(overlays_.opened.empty());
    EXPECT_THAT(answers_.lines, ElementsAre("me tester 4", "opponent 1000010000400 Ari 3"));
}

// A code found in no list gets the name Friend and rank 1, and is kept in duel_cards.txt in the
// layout of opponents.txt.
TEST_F(DuelCardTest, ATypedCodeIsTakenAndKeptOnTheLeaderboard) {
    search();
    host_->duelCardDigits(std::to_string(kFriend));
    EXPECT_THAT(answers_.lines, ElementsAre("me tester 1", "card 206590116302179 Friend 1"));
    EXPECT_EQ(cardsKept(), "206590116302179 Friend 1\n");
    // The camera does not ask again this visit; the card's knight is on the list now.
    answers_.lines.clear();
    // The kept card is now an opponent, but the player stays at rank 1, whereas a listed rank 3 in
    // opponents.txt puts him at 4.
    search();
    EXPECT_THAT(overlays_.opened, ElementsAre("duel camera"));
    EXPECT_THAT(answers_.lines, ElementsAre("me tester 1", "opponent 206590116302179 Friend 1"));
    // Taken again later, it is kept once.
    host_->sceneChanged();
    // The scene change ended the visit, so this search may ask again and the same code arrives a
    // second time.
    search();
    host_->duelCardDigits(std::to_string(kFriend));
    EXPECT_EQ(cardsKept(), "206590116302179 Friend 1\n");
}

// The code is looked up in opponents.txt before the game gets the card, so Bo Lee and 3 replace
// Friend and 1.
TEST_F(DuelCardTest, AListedKnightsCardBringsHisNameAndRank) {
    std::ofstream(folder_ / "opponents.txt") << "206590116302179 Bo Lee 3\n";
    search();
    host_->duelCardDigits(std::to_string(kFriend));
    EXPECT_EQ(answers_.lines.back(), "card 206590116302179 Bo Lee 3");
    EXPECT_EQ(cardsKept(), "") << "listed already";
}

// The game is offered the card first and the file is written on its yes alone. Text that is no
// code, such as "12ab", is refused without being offered.
TEST_F(DuelCardTest, ACardTheGameRefusesIsNotKept) {
    answers_.acceptCards = false;
    search();
    host_->duelCardDigits("1001011190400");
    EXPECT_EQ(answers_.lines.back(), "card 1001011190400 Friend 1");
    EXPECT_FALSE(fs::exists(folder_ / "duel_cards.txt"));
    host_->duelCardDigits("12ab");
    EXPECT_EQ(answers_.lines.back(), "card refused");
}

// A refusal lifts the once-per-visit rule, so the camera may return in the same lobby, but
// searches made while the message is up must not cover it.
TEST_F(DuelCardTest, AfterARefusedCardTheCameraWaitsForTheMessageToBeClosed) {
    search();
    ASSERT_THAT(overlays_.opened, ElementsAre("duel camera"));
    host_->duelCardDigits("12ab");
    ASSERT_EQ(answers_.lines.back(), "card refused");
    answers_.lobbyMessageOpen = true;  // the lobby shows "Could not find an opponent"
    search();
    search();
    EXPECT_THAT(overlays_.opened, ElementsAre("duel camera")) << "the message stays readable";
    answers_.lobbyMessageOpen = false;
    search();
    EXPECT_THAT(overlays_.opened, ElementsAre("duel camera", "duel camera"))
        << "asked again once it is closed";
}

TEST_F(DuelCardTest, PicturesAreReadAsCardsAndForeignBarcodesRefused) {
    search();
    std::string error;
    // The card was written for Bob at rank 7, yet the answer says Friend 1: the barcode carries
    // the code alone, and the printed name and rank are not read.
    EXPECT_TRUE(host_->duelCardPicture(card(kFriend), error));
    EXPECT_EQ(answers_.lines.back(), "card 206590116302179 Friend 1");

    const std::string ean = (folder_ / "ean.png").string();
    ASSERT_TRUE(writeBarcodePicture(ean, ZXing::BarcodeFormat::EAN13, "4006381333931"));
    EXPECT_TRUE(host_->duelCardPicture(ean, error));
    EXPECT_EQ(answers_.lines.back(), "card refused");
    const std::string letters = (folder_ / "letters.png").string();
    ASSERT_TRUE(writeBarcodePicture(letters, ZXing::BarcodeFormat::Code128, "GW-1000"));
    EXPECT_TRUE(host_->duelCardPicture(letters, error));
    EXPECT_EQ(answers_.lines.back(), "card refused");

    // Not a picture at all: the camera stays open and says why.
    std::ofstream(folder_ / "notes.txt") << "hello";
    // Counted beforehand, because an unreadable file must add no answer, not even a refusal.
    const size_t answered = answers_.lines.size();
    EXPECT_FALSE(host_->duelCardPicture((folder_ / "notes.txt").string(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(answers_.lines.size(), answered);
    EXPECT_EQ(cardsKept(), "206590116302179 Friend 1\n");
}

// The search still reports the player before the card, the order it has when the camera is used.
TEST_F(DuelCardTest, AGameCardDroppedOnTheLobbyIsReadAtItsNextSearch) {
    host::OfferScanPicture(card(kFriend));
    search();
    EXPECT_TRUE(overlays_.opened.empty()) << "the card was there already";
    EXPECT_THAT(answers_.lines, ElementsAre("me tester 1", "card 206590116302179 Friend 1"));
}

TEST_F(DuelCardTest, EscapeLeavesTheSearchToTheLeaderboardUntilTheSceneChanges) {
    std::ofstream(folder_ / "opponents.txt") << "1000010000400 Ari 3\n";
    search();
    // Closing the camera answers at once with the opponent that the search had held back for a
    // card; the next search then finds no reason to ask.
    host_->duelCameraClosed();
    EXPECT_EQ(answers_.lines.back(), "opponent 1000010000400 Ari 3");
    search();
    EXPECT_EQ(overlays_.opened.size(), 1u);
    host_->sceneChanged();
    search();
    EXPECT_EQ(overlays_.opened.size(), 2u) << "the next lobby asks again";
}

}  // namespace
