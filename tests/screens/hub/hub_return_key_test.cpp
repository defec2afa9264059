// Return on the battle popup, pressed as a headless script presses it. BATTLE is the popup's
// yes, so the key enters the fight where a tap on BATTLE would: once the popup has opened, on
// the stage shown (also one stepped to with the arrows, whose button is drawn anew), and not
// on the ending, which has no fight to start.

#include "hub_fixture.h"
#include "screens/battle/battle_scene.h"
#include "state/host_answers.h"
#include "support/script_keys.h"

namespace hubtest {
namespace {

constexpr int kOpeningTicks = 140;  // the opening animation and a little more

void Key(const char* name) {
    testsupport::ScriptKeys({name});
}

bool InBattle() {
    return BattleScene::running() != nullptr;
}

TEST_F(HubTest, ReturnOnTheEncounterPopupFightsOnceItHasOpened) {
    hintsShownFor(10);
    HomeScene* h = enterHub();
    press(kScanButton);
    HostScan(8801234567890);
    ticks(1);
    ASSERT_EQ(h->PopupState(), kBattlePopupOpen);
    ASSERT_FALSE(h->isTouchEnabled());

    Key("RETURN");  // BATTLE takes no touch during the opening, nor the key
    ticks(5);
    EXPECT_FALSE(InBattle());
    EXPECT_EQ(hub(), h);
    EXPECT_EQ(h->PopupState(), kBattlePopupOpen);

    ticks(kOpeningTicks);
    ASSERT_TRUE(h->isTouchEnabled());
    const int ap = data().APpresentLoad();
    Key("RETURN");
    EXPECT_EQ(b_isCameraQuestCheck, 1) << "the scanned fight counts for the quests, as a tap";
    ticks(1);
    EXPECT_TRUE(InBattle());
    EXPECT_TRUE(logged("~HomeScene"));
    EXPECT_EQ(data().APpresentLoad(), ap) << "a scanned battle is free";
}

struct ChapterCase {
    const char* name;
    int frontier;    // the saved chapter
    int arrowSteps;  // left-arrow taps before Return; -1: the cursor past the last stage
    bool fights;
};

class ChapterReturn : public HubTest, public ::testing::WithParamInterface<ChapterCase> {};

TEST_P(ChapterReturn, FightsTheStageShownAndTheEndingHasNone) {
    const ChapterCase& c = GetParam();
    hintsShownFor(30);
    data().APtotalSave(100);
    data().APpresentSave(50);
    data().DeTSave(kNow);
    data().ChapterSave(c.frontier);
    m_PresentChapterStage = -1;
    HomeScene* h = enterHub();
    if (c.arrowSteps < 0) m_PresentChapterStage = 80;
    press(kCampaignButton);
    ASSERT_EQ(h->PopupState(), kBattlePopupOpen);
    ticks(kOpeningTicks);
    for (int k = 0; k < c.arrowSteps; ++k) tapNode(h->ChapterPopupPieces().leftArrow);
    const int stage = m_PresentChapterStage;

    Key("RETURN");
    ticks(1);
    EXPECT_EQ(InBattle(), c.fights);
    EXPECT_EQ(data().APpresentLoad(), 20) << "the 30 AP stay spent either way";
    if (c.fights) {
        EXPECT_EQ(b_isCameraQuestCheck, 0) << "a chapter is not a scanned fight";
        EXPECT_EQ(m_PresentChapterStage, stage) << "the stage shown is the one fought";
    } else {
        EXPECT_EQ(hub(), h);
        EXPECT_EQ(h->PopupState(), kBattlePopupOpen) << "the ending waits for its own button";
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ChapterReturn,
                         ::testing::Values(ChapterCase{"Frontier", 2, 0, true},
                                           ChapterCase{"SteppedBackRedrawnButton", 2, 2, true},
                                           ChapterCase{"EveryStageCleared", 0, -1, false}),
                         [](const ::testing::TestParamInfo<ChapterCase>& p) {
                             return p.param.name;
                         });

}  // namespace
}  // namespace hubtest
