/*
 * Checks what building the title does to a saved game, and what the application's launch,
 * background and foreground hooks do. The tests write AP, stamps or keeping-box records to the
 * store, run the title or a hook, then read the globals and the store back. Times are offsets from
 * kNow, the fixture's fixed clock, and AP recovers by one per 180 s. Building the title leaves
 * m_RecoveryTimeCount alone, while the foreground hook may restart it.
 */
#include <string>
#include <vector>

#include "app/glyphwarden_app.h"
#include "platform/store/current_store.h"
#include "support/common_interface_fixture.h"

namespace shelltest {
namespace {

class StartTest : public ShellTest {
protected:
    void buildTitle() { engine::Director::instance().replaceScene(MainScene::scene()); }
    // A keeping-box item saved at `place`, as the inventory stores one.
    void box(int place, int row, int64_t stamp) {
        items_info[place] = ItemRecord{0, 1, row, stamp, 0, 0};
        data().WSSave(place);
        // Clears the global again, so a record seen after the title must have been read from the
        // store.
        items_info[place] = ItemRecord{};
    }
    void saveAP(int ap, int cap, int64_t stamp) {
        data().APtotalSave(cap);
        data().APpresentSave(ap);
        data().DeTSave(stamp);
    }
};

// Kind 0 marks an empty place, so places 4 and 5 show where the starting items end.
TEST_F(StartTest, AFreshSaveStartsANewGame) {
    buildTitle();
    EXPECT_EQ(chardata_info.level, 1);
    EXPECT_EQ(chardata_info.exp, 0);
    EXPECT_EQ(itemi_info[0].kind, 1);
    EXPECT_EQ(itemi_info[0].equip_state, 2);
    EXPECT_EQ(itemi_info[4].kind, 3);
    EXPECT_EQ(itemi_info[5].kind, 0);
    EXPECT_EQ(items_info[0].kind, 0);
    EXPECT_EQ(data().APpresentLoad(), 100);
    EXPECT_EQ(data().APtotalLoad(), 100);
}

// Survivors close up in order: rows 6 and 8 move from places 1 and 3 to 0 and 1, which leaves
// place 2 empty.
TEST_F(StartTest, AKeepingBoxItemStaysExactlyOneDay) {
    box(0, 5, kNow - 86400);      // a day to the second: gone
    box(1, 6, kNow - 86399);      // one second short: stays
    box(2, 7, kNow - 3 * 86400);  // long gone
    box(3, 8, kNow);
    buildTitle();
    EXPECT_EQ(items_info[0].kind, 1);
    EXPECT_EQ(items_info[0].row, 6);
    EXPECT_EQ(items_info[1].row, 8);
    EXPECT_EQ(items_info[2].kind, 0);
    // The emptied places are saved too: the next start finds the same box.
    ResetGameState();
    // The reset wiped the globals, so these loads show what the title stored, not what it left in
    // memory.
    for (int i = 0; i < kKeepingBoxRecords; ++i) data().WSLoad(i);
    EXPECT_EQ(items_info[0].row, 6);
    EXPECT_EQ(items_info[1].row, 8);
    EXPECT_EQ(items_info[2].kind, 0);
}

TEST_F(StartTest, TheTitleCatchesUpWholeRecoveryPeriods) {
    struct Case {
        int ap, cap;
        int64_t stamp;
        int expectedAP;
        int64_t expectedStamp;
    };
    // In the first case 1079 s / 180 gives 5 whole periods, so 10 becomes 15, and the 179 s left
    // are dropped as the stamp moves to kNow.
    const Case cases[] = {
        {10, 100, kNow - 5 * 180 - 179, 15, kNow},  // the part period is not paid
        {98, 100, kNow - 50 * 180, 100, kNow},      // never past the cap
        {100, 100, kNow - 1000, 100, kNow - 1000},  // at the cap the stamp is left alone
        {130, 100, kNow - 1000, 130, kNow - 1000},  // and so above it
        {40, 100, kNow + 600, 40, kNow},            // a stamp ahead of the clock gives nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ap);
        storage::setCurrent(storage::SettingsStore::inMemory());
        saveAP(c.ap, c.cap, c.stamp);
        m_RecoveryTimeCount = 77;
        buildTitle();
        EXPECT_EQ(data().APpresentLoad(), c.expectedAP);
        EXPECT_EQ(data().DeTLoad(), c.expectedStamp);
        EXPECT_EQ(m_RecoveryTimeCount, 77);  // the title leaves the clock's count alone
    }
}

// Both draws are the first after seeding with kNow, so they match as long as the title draws no
// number after it seeds.
TEST_F(StartTest, TheTitleSeedsTheRandomGeneratorWithTheClock) {
    buildTitle();
    long drawn = lrand48();
    srand48(long(kNow));
    EXPECT_EQ(drawn, lrand48());
}

TEST_F(StartTest, TheTitleStartsFromUnloadedTextureSets) {
    ImageLoading::get_instance()->NPCInTexLoad(1);
    buildTitle();
    EXPECT_EQ(ImageLoading::get_instance()->npcInTex[0][0], nullptr);
    EXPECT_NE(ImageLoading::get_instance()->commonInterfaceTex[ImageLoading::kBgmOff], nullptr);
}

// The application is made while gtest constructs the fixture, before SetUp runs, so the test's
// store, clock and host are not in place yet when the factory is called.
class AppTest : public StartTest {
protected:
    std::unique_ptr<engine::Application> app = makeGlyphwardenApplication();
};

TEST_F(AppTest, LaunchingRunsTheTitle) {
    app->applicationDidFinishLaunching();
    engine::Scene* scene = engine::Director::instance().runningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->childCount(), 1u);
    EXPECT_NE(dynamic_cast<MainScene*>(scene->children().front().get()), nullptr);
}

TEST_F(AppTest, TheBackgroundHookStampsTheClockAndPausesTheMusic) {
    saveAP(100, 100, kNow - 5000);
    app->applicationDidEnterBackground();
    EXPECT_EQ(data().DeTLoad(), kNow);
    EXPECT_EQ(music(), (std::vector<std::string>{"pause"}));

    // State 1 is music off. The log is cleared because it still holds the first call's pause.
    data().MusicStateSave(1);
    engine::EventLog::instance().clear();
    app->applicationDidEnterBackground();
    EXPECT_TRUE(music().empty());
}

// 1900 s hold ten whole periods, so 20 becomes 30. The restarted count is 1,700,000,000 % 180 =
// 80.
TEST_F(AppTest, TheForegroundHookCatchesUpAndRestartsTheCount) {
    saveAP(20, 100, kNow - 10 * 180 - 100);
    m_RecoveryTimeCount = 5;
    app->applicationWillEnterForeground();
    EXPECT_EQ(data().APpresentLoad(), 30);
    EXPECT_EQ(data().DeTLoad(), kNow);
    // From the fresh stamp, not from the 100 s left over.
    EXPECT_EQ(m_RecoveryTimeCount, int(kNow % 180));
    EXPECT_EQ(returnPlayer, 1);
    EXPECT_EQ(returnPlayer2, 1);
    EXPECT_EQ(music(), (std::vector<std::string>{"resume"}));
    EXPECT_TRUE(logged("notification event_come_to_foreground"));
}

TEST_F(AppTest, TheForegroundHookLeavesAFullAPAlone) {
    saveAP(100, 100, kNow - 4000);
    data().MusicStateSave(1);
    m_RecoveryTimeCount = 12;
    app->applicationWillEnterForeground();
    EXPECT_EQ(data().APpresentLoad(), 100);
    EXPECT_EQ(data().DeTLoad(), kNow - 4000);
    EXPECT_EQ(m_RecoveryTimeCount, 12);
    EXPECT_TRUE(music().empty());
}

// 400 s are worth two AP, but the cap stops at 100. The stamp moves because AP was below the cap
// on entry; the count stays because AP is now full.
TEST_F(AppTest, TheForegroundHookThatFillsAPLeavesTheCount) {
    saveAP(99, 100, kNow - 400);
    m_RecoveryTimeCount = 12;
    app->applicationWillEnterForeground();
    EXPECT_EQ(data().APpresentLoad(), 100);
    EXPECT_EQ(data().DeTLoad(), kNow);
    EXPECT_EQ(m_RecoveryTimeCount, 12);
}

}  // namespace
}  // namespace shelltest
