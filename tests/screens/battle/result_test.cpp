/*
 * Forces battles to an end and checks what follows on the result screen: the fade, the panel, the
 * reward, the EXP bar and the saving. A test starts a battle, ends it with WinNow or LoseNow,
 * ticks with ToPanel to the moment the reward is handed out, then with ToSaved until leaving is
 * allowed. Values a test writes into hud() between those steps replace the rolled reward or the
 * EXP before the next step uses them, so the order of calls matters. The checks compare the node
 * tree, the log lines, the saved data and the calls recorded by the host.
 */
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_rewards.h"
#include "battle/exp_bar.h"
#include "battle_fixture.h"
#include "content/armours.h"
#include "content/chapters.h"
#include "content/helmets.h"
#include "content/item_labels.h"
#include "content/numbered_text.h"
#include "content/weapons.h"
#include "economy/item_tables.h"
#include "platform/host/recording_host.h"
#include "state/duel_code.h"
#include "state/record_rules.h"

namespace battletest {
namespace {

// The result's sequence in ticks: 1 s pause and 1 s fade before the panel, then 0.3 s and a
// 1 s fade before the EXP bar runs.
constexpr int kTicksToPanel = 122;
// An upper limit for the wait in ToSaved, not an expected duration: the bar's length depends on
// the EXP won, so tests wait for the state instead of counting its ticks.
constexpr int kTicksToEnd = 2000;

// Searches depth first, a node before its children, and returns the first sprite whose texture has
// this file name. A detached sprite is not returned itself, but its children are still searched.
// The pointer is borrowed from the tree and is good only while that node lives; null means no
// match.
const engine::Sprite* FindSprite(const engine::Node& n, const std::string& file) {
    if (const auto* s = dynamic_cast<const engine::Sprite*>(&n))
        if (s->texture() && s->texture()->name() == file && !s->isDetached()) return s;
    for (const auto& c : n.children())
        if (const engine::Sprite* s = FindSprite(*c, file)) return s;
    return nullptr;
}

// Same walk as FindSprite, with the whole text compared: "+ 0 AP" does not match "+ 0". If two
// labels show the same text, the one met first in the tree wins, so a caller that checks a
// position needs a text that is unique there.
const engine::Label* FindLabel(const engine::Node& n, const std::string& text) {
    if (const auto* l = dynamic_cast<const engine::Label*>(&n))
        if (l->text() == text && !l->isDetached()) return l;
    for (const auto& c : n.children())
        if (const engine::Label* l = FindLabel(*c, text)) return l;
    return nullptr;
}

// Joins texts and numbers into one line, the way the combat log prints them.
template <class... Parts>
std::string Line(const Parts&... parts) {
    // Default stream formatting matters here: a float prints with up to six significant digits and
    // no trailing zeros, so 0.8f gives "0.8" and 6.0f gives "6". The expected log lines depend on
    // that.
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

class ResultTest : public BattleTest {
public:
    // The bridge is set after the base setup and before a test calls Start, so the host calls of
    // the whole battle land in host_.
    void SetUp() override {
        BattleTest::SetUp();
        host::setBridge(&host_);
        host_.setAnswer("isGPGSupported", true);
    }
    void TearDown() override {
        BattleTest::TearDown();
        // The bridge holds a bare pointer to a member of this fixture. It is reset before the
        // fixture is destroyed, and only after the base teardown, which may still reach the host.
        host::setBridge(nullptr);
    }

    // Every present slot falls: the victory path of the death checks.
    static void WinNow() {
        // Setting hp to 0 does not end the battle by itself; the death check run for each slot
        // does. Absent slots are skipped, so the same helper serves a full row of monsters and a
        // duel with its single opponent.
        for (int k = 0; k < 3; ++k) {
            if (!monsters().Present(k)) continue;
            slot(k).hp = 0;
            scene().MonsterDieCheck(k);
        }
        ASSERT_TRUE(scene().outcome().ended);
    }
    // The knight falls alone (a new game hires no mercenary): the defeat path.
    static void LoseNow() {
        // Works like WinNow from the other side: hp first, then the check that notices it.
        // Monsters that fell earlier keep their effect on the tally, which the test of a lost
        // battle's gold uses.
        fighter(kFighterKnight).stats.hp = 0;
        scene().PlayerDieCheck(kFighterKnight);
        ASSERT_TRUE(scene().outcome().ended);
    }
    static bool ToPanel() {
        // Pause and fade take 60 ticks each, 120 together; the limit of 127 leaves a little slack.
        // Waiting stops on the tick the panel appears, which lets callers count exact ticks from
        // there.
        return TickUntil([] { return static_cast<bool>(hud().result_panel); }, kTicksToPanel + 5);
    }
    static bool ToSaved() {
        // Leaving is allowed only once the bar has run and the result is saved, so this is the
        // point after which the final gold and the "saved " line can be read.
        return TickUntil([] { return scene().leave_allowed(); }, kTicksToEnd);
    }
    static DataManager& data() { return *DataManager::get_instance(); }

    // The mode and the packed code must be in the request before Start, because the opponent is
    // built from them. He takes monster slot 0, so WinNow, which walks the slots, wins a duel as
    // well.
    void StartDuel() {
        ItemRecord weapon{2, 1, 0, 0, 0, 0}, armour{2, 2, 0, 0, 0, 0}, helmet{2, 3, 3, 0, 0, 0};
        setup.request.mode = BattleMode::Duel;
        setup.request.duel_code = static_cast<int64_t>(DuelCode(weapon, armour, helmet, 0));
        Start();
        ASSERT_TRUE(monsters().Present(0));
    }

    host::RecordingHost host_;
};

// Follows the black cover through both fades. After the panel come 18 ticks of delay and 60 of
// fade, 78 in all: at 48 the bar must still wait, and the next 40 ticks cover the remaining 30
// with some slack. Reward and save must each be logged exactly once.
TEST_F(ResultTest, TheScreenFadesToThePanelAndTheBarRunsAfterTheFadeBack) {
    Start();
    WinNow();
    ASSERT_TRUE(hud().result_black);
    EXPECT_EQ(hud().result_black->opacity(), 0);
    EXPECT_EQ(hud().result_black->zOrder(), 60);
    Ticks(60);
    EXPECT_FALSE(hud().result_panel) << "one second of pause first";
    EXPECT_EQ(hud().result_black->opacity(), 0);
    ASSERT_TRUE(ToPanel());
    EXPECT_EQ(hud().result_black->opacity(), 255);
    EXPECT_EQ(Lines("reward ").size(), 1u);
    Ticks(18 + 30);
    EXPECT_FALSE(scene().exp_animating());
    ASSERT_TRUE(TickUntil([] { return scene().exp_animating(); }, 40));
    EXPECT_EQ(hud().result_black->opacity(), 0);
    ASSERT_TRUE(ToSaved());
    EXPECT_EQ(Lines("saved ").size(), 1u);
}

// One expected picture: its texture file, its position and its drawing order.
struct Piece {
    const char* file;
    engine::Vec2 at;
    int z;
};

// Finds each piece by file name in the whole scene, so the check does not depend on which node
// holds it. The ASSERT leaves the function before a missing sprite could be dereferenced, and the
// file name in each message tells which piece failed.
void ExpectPieces(const std::vector<Piece>& pieces) {
    for (const Piece& p : pieces) {
        const engine::Sprite* s = FindSprite(BattleTest::scene(), p.file);
        ASSERT_NE(s, nullptr) << p.file;
        EXPECT_FLOAT_EQ(s->positionX(), p.at.x) << p.file;
        EXPECT_FLOAT_EQ(s->positionY(), p.at.y) << p.file;
        EXPECT_EQ(s->zOrder(), p.z) << p.file;
    }
}

// The scale is read on the very tick the panel appears and again 20 ticks later, when the banner
// must have settled. The banner's order, 61, is one above the 60 of the black cover; the lose
// banner's is 51.
TEST_F(ResultTest, TheWinPanelPutsEveryPieceInItsPlace) {
    Start();
    WinNow();
    ASSERT_TRUE(ToPanel());
    EXPECT_FLOAT_EQ(hud().result_panel->scale(), 2) << "the banner settles from twice its size";
    Ticks(20);
    EXPECT_FLOAT_EQ(hud().result_panel->scale(), 1);
    ExpectPieces({{"result_win.png", {284, 270}, 61},
                  {"middleland.png", {284, 160}, 48},
                  {"win_background.png", {284, 180}, 49},
                  {"button_resultmainmenu.png", {284, 48}, 49},
                  {"result_exp.png", {344, 98}, 49}});
    const engine::Label* gold = FindLabel(scene(), std::to_string(scene().outcome().gold));
    ASSERT_NE(gold, nullptr);
    EXPECT_FLOAT_EQ(gold->positionY(), 118);
    const engine::Label* level = hud().result_level.get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(), "Lv.1");
    EXPECT_FLOAT_EQ(level->positionX(), 327);
    // An anchor of 1 pins the right edge at x 327, so a longer text such as "Lv.10" grows to the
    // left.
    EXPECT_FLOAT_EQ(level->anchorPoint().x, 1);
}

// The pieces of the win panel at other heights: the button moves from y 48 to 108 and the EXP
// frame from 98 to 162.
TEST_F(ResultTest, TheLosePanelPutsEveryPieceInItsPlace) {
    Start();
    LoseNow();
    ASSERT_TRUE(ToPanel());
    ExpectPieces({{"result_lose.png", {284, 230}, 51},
                  {"middleland.png", {284, 160}, 48},
                  {"lose_background.png", {284, 180}, 49},
                  {"button_resultmainmenu.png", {284, 108}, 49},
                  {"result_exp.png", {343, 162}, 49}});
    EXPECT_TRUE(Lines("reward ").empty()) << "a lost battle draws no reward";
    EXPECT_EQ(hud().result_level->text(), "Lv.1");
}

TEST_F(ResultTest, ADuelWinAtFullApShowsNoPointsAndStillPaysGoldAndAWin) {
    StartDuel();  // a new game: 100 of 100 points, though nothing has read them yet
    const int gold = data().GLoad();
    // Drops the calls made while the battle started, so the count below holds only what the win
    // itself sends.
    host_.clear();
    WinNow();
    // The win and its gold are saved at the moment of victory, before the panel exists. That is
    // why the same sum is checked again after ToSaved: the closing save must not add the tally a
    // second time.
    EXPECT_EQ(data().PWLoad(), 1);
    EXPECT_EQ(data().GLoad(), gold + kDuelWinRewardGold);
    EXPECT_EQ(host_.count("submitScoreToLeaderboard4"), 1u) << "the duel code is renewed";
    ASSERT_TRUE(ToPanel());
    EXPECT_EQ(Lines("reward ").back(), "reward kind=3 factor=0 amount=0");
    EXPECT_NE(FindSprite(scene(), "getap.png"), nullptr);
    EXPECT_NE(FindLabel(scene(), "+ 0 AP"), nullptr);
    EXPECT_EQ(data().APtotalLoad(), 100);
    EXPECT_EQ(data().APpresentLoad(), 100);
    ASSERT_TRUE(ToSaved());
    EXPECT_EQ(data().GLoad(), gold + kDuelWinRewardGold) << "the duel's tally is not paid twice";
}

TEST_F(ResultTest, AWalkOffBeforeAnyMonsterFellIsNoDuelWon) {
    Start();
    const int gold = data().GLoad();
    // Sturdy keeps the monsters alive, so the battle can end only by the knight reaching x 600.
    // The result must then carry no reward, no counted win and no gold.
    for (int k = 0; k < 3; ++k) Sturdy(slot(k));  // the knight passes through, nobody falls
    fighter(kFighterKnight).place.position.x = 600;
    ASSERT_TRUE(TickUntil([] { return scene().outcome().ended; }, 5));
    EXPECT_EQ(scene().outcome().outcome, "walk-off");
    EXPECT_EQ(scene().outcome().reward, 0);
    EXPECT_EQ(data().PWLoad(), 0);
    EXPECT_EQ(data().GLoad(), gold);
    EXPECT_NE(hud().reward_kind, kRewardActionPoints) << "row 0 of the reward table";
    ASSERT_TRUE(ToPanel());
    EXPECT_TRUE(FindSprite(scene(), "getap.png") == nullptr);
}

TEST_F(ResultTest, ADuelWinBelowTheMaximumGivesPointsUpToIt) {
    StartDuel();
    ASSERT_EQ(data().APtotalLoad(), 100);  // the new game's maximum is in place
    // One point below the maximum of 100 leaves room for exactly one, so the reward is cut to 100
    // - 99 = 1, where the full bar of the test above gave 0.
    data().APpresentSave(99);
    WinNow();
    ASSERT_TRUE(ToPanel());
    EXPECT_EQ(Lines("reward ").back(), "reward kind=3 factor=0 amount=1");
    EXPECT_EQ(data().APpresentLoad(), 100);
}

// The third timing for gold: a won duel pays at once, an ordinary lost battle after the bar, a
// lost duel with the panel. Its 30 gold sit in the tally from the moment of defeat, and the
// closing save must leave them at one payment.
TEST_F(ResultTest, ADuelLossPaysThirtyGoldFromThePanelOnly) {
    StartDuel();
    const int gold = data().GLoad();
    LoseNow();
    EXPECT_EQ(scene().outcome().gold, kDuelLossRewardGold);
    EXPECT_EQ(data().GLoad(), gold);
    ASSERT_TRUE(ToPanel());
    EXPECT_EQ(data().GLoad(), gold + kDuelLossRewardGold);
    EXPECT_EQ(data().PWLoad(), 0);
    ASSERT_TRUE(ToSaved());
    EXPECT_EQ(data().GLoad(), gold + kDuelLossRewardGold);
    EXPECT_EQ(Lines("saved ").back(), Line("saved gold=", gold + 30, " level=1 exp=10"));
}

// Gold from a monster felled before the defeat is kept. It is checked at three moments, at the
// panel, while the bar runs and after the save, and only the last may show it.
TEST_F(ResultTest, ALostBattlesGoldIsAddedWhenTheBarHasRun) {
    Start();
    const int gold = data().GLoad();
    slot(0).hp = 0;
    scene().MonsterDieCheck(0);  // one monster falls and pays into the tally
    LoseNow();
    const int tally = scene().outcome().gold;
    // With a tally of 0 the later comparisons would pass whether or not anything was paid.
    ASSERT_GT(tally, 0);
    ASSERT_TRUE(ToPanel());
    EXPECT_EQ(data().GLoad(), gold);
    ASSERT_TRUE(TickUntil([] { return scene().exp_animating(); }, 100));
    EXPECT_EQ(data().GLoad(), gold);
    ASSERT_TRUE(ToSaved());
    EXPECT_EQ(data().GLoad(), gold + tally);
}

// Fills the bag to its slot count and the keeping box to its last place with copies of the
// first armour.
void FillBagAndBox(bool box) {
    // The ASSERTs inside the loops also end them: if ItemGet refused an item, the full flag would
    // never turn true. With box false only the bag is filled, so the next item has to go to the
    // keeping box.
    ItemManager& items = *ItemManager::get_instance();
    while (!items.InventoryFull()) {
        ASSERT_TRUE(items.ItemGet(2, 0, 0));
        items.Total_ItemCount(0);
    }
    if (!box) return;
    while (!items.EverythingFull()) ASSERT_TRUE(items.ItemGet(2, 0, 0));
}

// Counts bag and box together, so a reward that slipped into either one shows as a difference.
int StoredItems() {
    return OccupiedInventoryRecords() + OccupiedBoxRecords();
}

// The reward is drawn by the time WinNow returns but given out with the panel, so kind and factor
// are overwritten between the two. With no room left the item becomes gold, tally times rank: a
// tally of 200 at rank 3 pays 600. The log then says kind=1, gold, and not the item kind 2.
TEST_F(ResultTest, AnItemWithFullBagAndBoxTurnsIntoGoldAtItsRank) {
    Start();
    FillBagAndBox(true);
    const int items = StoredItems(), gold = data().GLoad();
    WinNow();
    hud().reward_kind = kRewardItem;  // whatever the roll drew, an item of rank 3
    hud().reward_factor = 3;
    ASSERT_TRUE(ToPanel());
    const int paid = scene().outcome().gold * 3;
    EXPECT_EQ(Lines("reward ").back(), Line("reward kind=1 factor=3 amount=", paid));
    EXPECT_EQ(data().GLoad(), gold + paid);
    EXPECT_EQ(StoredItems(), items);
    EXPECT_NE(FindLabel(scene(), Line("+ ", paid, " G")), nullptr);
}

// The factor and the text the log line shows for it, written out so that the log's format is
// checked against a fixed string.
struct GoldCell {
    float factor;
    const char* printed;
};

class GoldRewards : public ResultTest, public ::testing::WithParamInterface<GoldCell> {};

// The reward comes on top of the tally and at another time. With a tally of 7 and factor 1.2 the
// panel pays trunc(8.4) = 8 and the closing save adds the 7, 15 in all.
TEST_P(GoldRewards, PayTheTallyTimesTheFactorTruncated) {
    Start();
    const int gold = data().GLoad();
    WinNow();
    const int tally = scene().outcome().gold;
    hud().reward_kind = kRewardGold;
    hud().reward_factor = GetParam().factor;
    ASSERT_TRUE(ToPanel());
    const int paid = static_cast<int>(static_cast<double>(tally) * GetParam().factor);
    EXPECT_EQ(Lines("reward ").back(),
              Line("reward kind=1 factor=", GetParam().printed, " amount=", paid));
    EXPECT_EQ(data().GLoad(), gold + paid) << "the reward is saved with the panel";
    EXPECT_NE(FindSprite(scene(), "getgold.png"), nullptr);
    ASSERT_TRUE(ToSaved());
    EXPECT_EQ(data().GLoad(), gold + paid + tally) << "the tally follows when the bar has run";
    EXPECT_EQ(Lines("saved ").back(),
              Line("saved gold=", gold + paid + tally, " level=1 exp=", chardata_info.exp));
}

// Test names may hold only letters, digits and underscores, so "0.8" cannot serve as one; the
// index gives x0 to x3.
INSTANTIATE_TEST_SUITE_P(Result, GoldRewards,
                         ::testing::Values(GoldCell{0.8f, "0.8"}, GoldCell{1.2f, "1.2"},
                                           GoldCell{1.5f, "1.5"}, GoldCell{6, "6"}),
                         [](const auto& cell) { return Line("x", cell.index); });

// Where the item has to land: with bagFull the bag has no place left and the keeping box takes it.
struct ItemRoom {
    const char* what;
    bool bagFull;
};

class ItemRewards : public ResultTest, public ::testing::WithParamInterface<ItemRoom> {};

TEST_P(ItemRewards, AnItemOfTheRankGoesWhereThereIsRoom) {
    Start();
    slot(1).boss_property = 5;  // the first slot with a property gives it to the item
    if (GetParam().bagFull) FillBagAndBox(false);
    // Counted before the win. Records fill from index 0, so the old count is the index of the new
    // record: with 3 items in the bag, it is itemi_info[3].
    const int bag = OccupiedInventoryRecords(), box = OccupiedBoxRecords();
    WinNow();
    hud().reward_kind = kRewardItem;
    hud().reward_factor = 4;
    ASSERT_TRUE(ToPanel());
    const GivenReward& r = hud().given_reward;
    ASSERT_NE(r.item_kind, 0);
    EXPECT_EQ(r.item_property, 5);
    EXPECT_EQ(ItemRank(r.item_kind, r.item_row), 4);
    EXPECT_EQ(Lines("reward ").back(), Line("reward kind=2 factor=4 amount=0 item=", r.ItemText()));
    const ItemRecord& stored = GetParam().bagFull ? items_info[box] : itemi_info[bag];
    EXPECT_EQ(stored.kind, r.item_kind);
    EXPECT_EQ(stored.row, r.item_row);
    EXPECT_EQ(stored.property, 5);
    // The keeping box stamps the moment the panel gave the item; the clock runs with the ticks.
    if (GetParam().bagFull) {
        EXPECT_GT(stored.stamp, kMidJulyNoon);
        EXPECT_LE(stored.stamp, engine::WallClock::instance().now());
    } else {
        EXPECT_EQ(stored.stamp, 0);
    }
    // Indexed by item kind, 1 to 3; the ASSERT above has ruled out 0. Rows count from 0 and
    // picture files from 1, so row 0 of the weapons is weapon1.png.
    const char* pictures[] = {"", "weapon%d.png", "armor%d.png", "helm%d.png"};
    const engine::Sprite* picture =
        FindSprite(scene(), NumberedText(pictures[r.item_kind], r.item_row + 1));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->isVisible()) << "the picture appears after a moment";
    Ticks(40);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FLOAT_EQ(picture->scale(), 2);
    const engine::Sprite* rank = FindSprite(scene(), "Rank_4.png");
    ASSERT_NE(rank, nullptr);
    EXPECT_LT(rank->zOrder(), picture->zOrder()) << "the rank's frame lies under the picture";
    EXPECT_NE(FindLabel(scene(), "+0"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Result, ItemRewards,
                         ::testing::Values(ItemRoom{"bag", false}, ItemRoom{"box", true}),
                         [](const auto& room) { return std::string(room.param.what); });

// A template because the three item tables have row types of their own that share only these field
// names. The order of the array must match the numbers of engine::Language, which the caller casts
// to lang.
template <class Row>
std::string NameIn(const Row* r, int lang) {
    const char* names[] = {r->name_ko, r->name_en, r->name_ja};
    return names[lang];
}

// Kind 1 is a weapon and 2 an armour; any other value is looked up among the helmets, so a caller
// must pass a real item kind.
std::string ItemName(int kind, int row, int lang) {
    if (kind == 1) return NameIn(WeaponRow(row), lang);
    if (kind == 2) return NameIn(ArmorRow(row), lang);
    return NameIn(HeadRow(row), lang);
}

class ItemTexts : public ResultTest, public ::testing::WithParamInterface<engine::Language> {};

// The fonts draw white, which the cream panel swallows: the item's name is dark ink and its
// property keeps a strong colour in every language.
TEST_P(ItemTexts, ReadOnTheCreamPanel) {
    // Set before Start, so the battle and its panel are built in this language from the beginning.
    engine::setLanguage(GetParam());
    Start();
    slot(0).boss_property = 2;
    WinNow();
    hud().reward_kind = kRewardItem;
    hud().reward_factor = 2;
    ASSERT_TRUE(ToPanel());
    const GivenReward& r = hud().given_reward;
    const int lang = static_cast<int>(GetParam());
    const std::string name = ItemName(r.item_kind, r.item_row, lang);
    const engine::Label* label = FindLabel(scene(), name);
    ASSERT_NE(label, nullptr) << name;
    const engine::Color3 ink = label->color();
    // White would add up to 765. A brown such as 90, 60, 40 adds up to 190 and passes.
    EXPECT_LT(ink.r + ink.g + ink.b, 300) << "dark ink";
    const std::string property =
        r.item_kind == 1 ? WeaponPropertyName(2, lang) : ArmourPropertyName(2, lang);
    const engine::Label* propertyLabel = FindLabel(scene(), property);
    ASSERT_NE(propertyLabel, nullptr) << property;
    EXPECT_TRUE(propertyLabel->isVisible());
    // Without blue only red and green are left, which excludes white and keeps the colour apart
    // from the panel.
    EXPECT_EQ(propertyLabel->color().b, 0) << "a yellow or amber";
}

INSTANTIATE_TEST_SUITE_P(Result, ItemTexts,
                         ::testing::Values(engine::Language::Korean, engine::Language::English,
                                           engine::Language::Japanese));

TEST_F(ResultTest, TwoLevelsInOneAnimationLeaveTheRestInTheBar) {
    Start();
    data().APpresentSave(40);
    WinNow();
    ASSERT_TRUE(ToPanel());
    // Written after the panel and before the bar starts. The sum pays for levels 1 and 2 exactly
    // and leaves 37, so the bar must stop at 37 parts of what level 3 needs. Each level raises the
    // maximum points by 2, from 100 to 104; the 40 saved above makes the refill visible.
    hud().result_exp = ExpToNextLevel(1) + ExpToNextLevel(2) + 37;
    ASSERT_TRUE(ToSaved());
    EXPECT_EQ(Lines("levelup "), (std::vector<std::string>{"levelup level=2 ap_max=102",
                                                           "levelup level=3 ap_max=104"}));
    EXPECT_EQ(Sounds("lvup.wav"), 2u);
    EXPECT_EQ(m_isLevelup, 1);
    data().CILoad();
    EXPECT_EQ(chardata_info.level, 3);
    EXPECT_EQ(chardata_info.exp, 37);
    EXPECT_EQ(data().APtotalLoad(), 104);
    EXPECT_EQ(data().APpresentLoad(), 104) << "a level-up refills the points";
    EXPECT_EQ(Lines("saved ").back(), Line("saved gold=", data().GLoad(), " level=3 exp=37"));
    EXPECT_EQ(hud().result_level->text(), "Lv.3");
    EXPECT_FLOAT_EQ(hud().result_exp_bar->scaleX(), 37.0f / ExpToNextLevel(3));
    for (const char* mark : {"result_levelup0.png", "result_levelup1.png"}) {
        const engine::Sprite* s = FindSprite(scene(), mark);
        ASSERT_NE(s, nullptr) << mark;
        EXPECT_FLOAT_EQ(s->positionX(), 344 + 60) << "inside the panel";
        EXPECT_FLOAT_EQ(s->positionY(), 98 + 24);
    }
}

// The key is pressed while the bar is certain to be running. HomeScene must be logged 0 times then
// and exactly once after the button, which also shows that the early press was not kept and
// carried out later.
TEST_F(ResultTest, TheBackKeyWaitsForTheBarAndTheOkButtonLeadsHome) {
    Start();
    WinNow();
    ASSERT_TRUE(ToPanel());
    ASSERT_TRUE(TickUntil([] { return scene().exp_animating(); }, 100));
    hud().result_exp = 100000;  // a long bar
    Back();
    EXPECT_EQ(engine::EventLog::instance().count(engine::EventKind::Log, "HomeScene"), 0u);
    ASSERT_TRUE(ToSaved());
    const engine::Sprite* ok = hud().result_ok.get();
    ASSERT_NE(ok, nullptr);
    Tap(ok->position());
    Ticks(2);
    EXPECT_EQ(engine::EventLog::instance().count(engine::EventKind::Log, "HomeScene"), 1u);
}

// A chapter stage against a knight strong enough to win it.
class ChapterResult : public ResultTest {
public:
    void StartStage(int stage, int frontier, long seed = 1) {
        setup.request.mode = BattleMode::Chapter;
        setup.request.stage = stage;
        // The frontier has to be saved before the scene is built, hence the hook. It is captured
        // by value because the hook stays in setup after this function has returned.
        setup.before_scene = [frontier] { DataManager::get_instance()->ChapterSave(frontier); };
        Start(seed);
    }
};

// Stage and frontier are equal, which makes this a first clear, and the frontier moves from 9 to
// 10. Reward kind 3 means action points in a duel, but here it raises the potion count read by
// CLoad and shows "x 2" instead of an AP text.
TEST_F(ChapterResult, TheFirstClearPaysTheStageAndAdvancesTheFrontier) {
    StartStage(9, 9);
    const int potions = data().CLoad();
    host_.clear();
    WinNow();
    ASSERT_TRUE(ToPanel());
    EXPECT_EQ(data().CLoad(), potions + 2);  // stage 9 pays two potions
    EXPECT_EQ(data().ChapterLoad(), 10);
    EXPECT_EQ(Lines("reward ").back(), "reward kind=3 factor=1 amount=2");
    EXPECT_NE(FindLabel(scene(), "x 2"), nullptr);
    ASSERT_EQ(host_.count("openAchievement"), 1u);
    for (const host::HostCall& c : host_.calls()) {
        if (c.method == "openAchievement") {
            EXPECT_EQ(std::get<int>(c.args[0]), 7 - 1);  // the host counts from 0
        }
    }
}

// Stage 3 pays 2800 + 200 x 3 = 3400 gold, saved with the panel. The tally of the battle itself
// follows after the bar, as with any other gold reward.
TEST_F(ChapterResult, AFirstClearOfAGoldStagePaysItsGold) {
    StartStage(3, 3);
    const int gold = data().GLoad();
    WinNow();
    const int tally = scene().outcome().gold;
    ASSERT_TRUE(ToPanel());
    EXPECT_EQ(data().GLoad(), gold + 2800 + 200 * 3);
    EXPECT_EQ(data().ChapterLoad(), 4);
    ASSERT_TRUE(ToSaved());
    EXPECT_EQ(data().GLoad(), gold + 2800 + 200 * 3 + tally);
}

// Stage 2 lies below the frontier of 6, so each win is a replay. The knight's level of 40 is there
// to win each run; a reward kind of 0 stops the test and prints the seed and outcome. A replay
// pays one potion or 2500 + 100 x 2 = 2700 gold, and the frontier must still be 6 after each run.
TEST_F(ChapterResult, ReplaysPayAPotionAboutOneTimeInTenAndNeverAdvance) {
    setup.request.mode = BattleMode::Chapter;
    setup.request.stage = 2;
    setup.party.level = 40;
    setup.before_scene = [] { DataManager::get_instance()->ChapterSave(6); };
    BattleSimulation sim(setup);
    int potions = 0, golds = 0;
    const int runs = 120;
    for (int seed = 1; seed <= runs; ++seed) {
        const SimulatedBattle b = sim.Run(seed);
        ASSERT_NE(b.reward_kind, 0) << "seed " << seed << " " << b.outcome;
        if (b.reward_kind == kRewardActionPoints) {
            ++potions;
            EXPECT_EQ(b.reward_amount, 1);
        } else {
            ++golds;
            EXPECT_EQ(b.reward_amount, 2500 + 100 * 2);
        }
        EXPECT_EQ(DataManager::get_instance()->ChapterLoad(), 6);
    }
    EXPECT_EQ(potions + golds, runs);
    EXPECT_GE(potions, 5);  // 10 % of 120 is 12; these bounds lie 2.2 deviations out
    EXPECT_LE(potions, 19);
}

}  // namespace
}  // namespace battletest
