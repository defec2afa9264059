#include "state/duel_code.h"

#include <variant>

#include "platform/host/game_sharing.h"
#include "state_fixture.h"

namespace statetest {
namespace {

std::vector<std::string> methods(const host::RecordingHost& h) {
    std::vector<std::string> out;
    for (const host::HostCall& c : h.calls())
        out.push_back(c.method + " " + c.signature + " " + host::formatArgs(c.args));
    return out;
}

TEST_F(StateTest, NewGameKnightSubmitsItsDuelCode) {
    host_.setAnswer("isGPGSupported", true);
    data().MYPvpCharInfoSet();
    ASSERT_EQ(host_.calls().size(), 2u);
    EXPECT_EQ(host_.calls()[0].method, "isGPGSupported");
    const host::HostCall& submit = host_.calls()[1];
    EXPECT_EQ(submit.cls, "com/pebbleloomgames/glyphwarden/Glyphwarden");
    EXPECT_EQ(submit.method, "submitScoreToLeaderboard4");
    EXPECT_EQ(submit.signature, "(D)V");
    ASSERT_EQ(submit.args.size(), 1u);
    EXPECT_EQ(std::get<double>(submit.args[0]), 1000010000400.0);
    // Loading the worn records on a fresh save made the new game's items.
    EXPECT_EQ(itemi_info[4].row, 3);
}

TEST_F(StateTest, NoGameServiceNoSubmission) {
    data().MYPvpCharInfoSet();
    EXPECT_EQ(methods(host_), std::vector<std::string>{"isGPGSupported ()Z "});
}

TEST_F(StateTest, DuelCodeCarriesTheWornEquipment) {
    host_.setAnswer("isGPGSupported", true);
    data().WILoad(0);               // the new game's five items
    itemi_info[1].equip_state = 2;  // the bow in hand
    itemi_info[0].equip_state = 1;
    itemi_info[1].property = 6;
    itemi_info[1].enhance = 12;  // counted as 9
    itemi_info[3] = {2, 2, 99, 0, 7, 3};
    itemi_info[4] = {2, 3, 127, 0, 1, 0};
    for (int i = 0; i < 5; ++i) data().WISave(i);
    data().PWSave(12);
    data().MYPvpCharInfoSet();
    // wins 12, weapon row 20 (+1), property 6, enhance 9; armour row 99 (+1), property 7,
    // enhance 3; helmet row 127 (+1), property 1, enhance 0.
    EXPECT_EQ(std::get<double>(host_.calls().back().args[0]), 1221691007312810.0);
}

TEST_F(StateTest, DuelCodeLimitsEveryField) {
    const ItemRecord sword{2, 1, 39, 0, 7, 40};
    const ItemRecord armour{2, 2, 0, 0, 0, -2};
    const ItemRecord helmet{2, 3, 3, 0, 0, 0};
    // Wins are written as 0-89, enhancements as 0-9.
    EXPECT_EQ(DuelCode(sword, armour, helmet, -4), 40790010000400.0);
    EXPECT_EQ(DuelCode(sword, armour, helmet, 20000), 89.0 * 1e14 + 40790010000400.0);
    // A record of the wrong kind, or damaged, is coded as the new game's item of its place
    // without extras: weapon row 0, armour row 0, helmet row 3.
    const ItemRecord helmetInArmourPlace{2, 3, 120, 0, 5, 5};
    EXPECT_EQ(DuelCode(sword, helmetInArmourPlace, helmet, 0), 40790010000400.0);
    const ItemRecord badProperty{2, 1, 5, 0, 9, 1};
    EXPECT_EQ(DuelCode(badProperty, armour, helmet, 0), 1000010000400.0);
    const ItemRecord noHelmet{};
    EXPECT_EQ(DuelCode(sword, armour, noHelmet, 0), 40790010000400.0);
    const ItemRecord armourAsHelmet{2, 2, 50, 0, 3, 3};
    EXPECT_EQ(DuelCode(sword, armour, armourAsHelmet, 0), 40790010000400.0);
}

TEST_F(StateTest, EveryCodeReachesTheOtherPlayerExactly) {
    // The strongest outfit at 89 wins is still below 2^53, so the double holds every digit;
    // from 90 wins the code would not be exact, so the wins written stop at 89.
    const ItemRecord sword{2, 1, 39, 0, 7, 9};
    const ItemRecord armour{2, 2, 99, 0, 7, 9};
    const ItemRecord helmet{2, 3, 127, 0, 7, 9};
    const double at89 = DuelCode(sword, armour, helmet, 89);
    EXPECT_LT(at89, 9007199254740992.0);
    EXPECT_EQ(static_cast<int64_t>(at89), 8'940'791'007'912'879);
    EXPECT_EQ(DuelCode(sword, armour, helmet, 100), at89);
    EXPECT_EQ(DuelCode(sword, armour, helmet, 90), at89);
    EXPECT_EQ(static_cast<int64_t>(DuelCode(sword, armour, helmet, 88)), 8'840'791'007'912'879);
}

TEST_F(StateTest, TheStoredWinsGoOnCountingPastTheCode) {
    host_.setAnswer("isGPGSupported", true);
    data().PWSave(100);
    data().MYPvpCharInfoSet();
    EXPECT_EQ(data().PWLoad(), 100);
    EXPECT_EQ(std::get<double>(host_.calls().back().args[0]), 89.0 * 1e14 + 1000010000400.0);
}

TEST_F(StateTest, GameSharingAsksForTheServiceFirstAndGoesOnRegardless) {
    GameSharing::SubmitScore(11, 22, 33, 4);
    GameSharing::ShowLeaderboards(2);
    GameSharing::UnlockAchivement(6);
    GameSharing::ShowAchievementsUI();
    const std::vector<std::string> expected = {
        "isGPGSupported ()Z ",
        "openLeaderboard (I)V 4",
        "submitScoreToLeaderboard1 (I)V 11",
        "submitScoreToLeaderboard2 (I)V 22",
        "submitScoreToLeaderboard3 (I)V 33",
        "isGPGSupported ()Z ",
        "openLeaderboard (I)V 2",
        "openLeaderboardUI ()V ",
        "isGPGSupported ()Z ",
        "openAchievement (I)V 5",
        "updateAchievement (I)V 100",
        "isGPGSupported ()Z ",
        "showAchievements ()V ",
    };
    EXPECT_EQ(methods(host_), expected);
    for (const host::HostCall& c : host_.calls()) EXPECT_EQ(c.cls, host::kActivityClass);
}

TEST_F(StateTest, SubmitInfoStopsWithoutTheService) {
    GameSharing::SubmitInfo(5.0);
    host_.setAnswer("isGPGSupported", true);
    GameSharing::SubmitInfo(6.0);
    const std::vector<std::string> expected = {
        "isGPGSupported ()Z ",
        "isGPGSupported ()Z ",
        "submitScoreToLeaderboard4 (D)V 6",
    };
    EXPECT_EQ(methods(host_), expected);
}

}  // namespace
}  // namespace statetest
