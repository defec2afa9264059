/*
 * Starts battles in several modes, through the fixture and through the battle command, and checks
 * what each leaves in the log, the outcome, the labels and the saved data. A test fills `setup`
 * before Start() builds the scene from it; what needs the chosen monsters goes into the
 * before_scene hook. To end a fight without playing it, a test lowers one actor's hp to 1 and
 * calls the scene's damage method directly. The command test plays a scripted fight instead.
 */
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "app/options.h"
#include "battle/damage_rules.h"
#include "battle_fixture.h"
#include "platform/desktop/font_cache.h"
#include "platform/engine/bitmap_font.h"
#include "state/data_manager.h"

namespace battletest {
namespace {

// `what` becomes the end of the generated test's name, so GoogleTest wants it unique and made of
// letters and digits.
struct QuestCase {
    const char* what;
    BattleMode mode;
    int kills_after;
};

class QuestKills : public BattleTest, public ::testing::WithParamInterface<QuestCase> {};

// A wanted monster counts only in a scanned battle, the one the battle popup starts with
// b_isCameraQuestCheck set; a random dungeon does not.
TEST_P(QuestKills, CountOnlyInScannedBattles) {
    setup.request.mode = GetParam().mode;
    // The quest copies slot 0's own group and number, so the kill below is a wanted one whatever
    // monster the encounter put there.
    setup.before_scene = [] {
        const MonsterSlot& m = MonsterManager::get_instance()->monsters[0];
        quest_info[0] = {0, 5, m.group, m.number, 0};
    };
    Start();
    EXPECT_EQ(Lines("start ").back(),
              std::string("start mode=") + BattleModeName(GetParam().mode) + " speed=1");
    slot(0).hp = 1;
    slot(0).crit_ready = 0;
    // At 1 hp one clash hit kills, and the quest count is checked at once because no tick has to
    // run first.
    scene().MonsterDamage(kHitClash, 0, 0);
    EXPECT_EQ(quest_info[0].kills, GetParam().kills_after);
}

INSTANTIATE_TEST_SUITE_P(BattleLoop, QuestKills,
                         ::testing::Values(QuestCase{"scan", BattleMode::Scan, 1},
                                           QuestCase{"dungeon", BattleMode::Dungeon, 0}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(BattleTest, EveryActorAtTheStartHasItsFighterLine) {
    Start();
    const auto lines = Lines("fighter ");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              "fighter knight level=1 hp=484 attack=17 defence=5 speed=1.6067479 critical=13");
    // rfind with position 0 is a starts-with test; what follows the defence is left open.
    EXPECT_EQ(lines[1].rfind("fighter monster0 level=1 hp=19.75 attack=9 defence=3", 0), 0u)
        << lines[1];
}

// The battle command plays one fight on the saved game's party and goes to the hub when the
// result's OK is touched.
TEST_F(BattleTest, TheBattleCommandPlaysAFightAndGoesHome) {
    const std::filesystem::path script = std::filesystem::temp_directory_path() /
                                         ("gw-battle-" + std::to_string(::getpid()) + ".txt");
    {
        // The inner block closes the stream, so the whole script is on disk before the command
        // reads it.
        std::ofstream out(script);
        // The first wait must outlast the fight, since the tap finds the OK button only once the
        // result is up.
        out << "wait 1200\n"
               "tap 284 48\n"
               "wait 2\n";
    }
    GlobalOptions options;
    options.headless = true;
    options.scriptFile = script.string();
    std::ostringstream out, err;
    CommandContext ctx{{"--barcode", "8801234567890"}, out, err, &options};
    EXPECT_EQ(runBattleCommand(ctx), 0) << err.str();
    std::filesystem::remove(script);
    EXPECT_EQ(Lines("end outcome=victory").size(), 1u);
    const auto& log = engine::EventLog::instance();
    EXPECT_TRUE(log.contains(engine::EventKind::Log, "BattleScene::Deinit"));
    EXPECT_TRUE(log.contains(engine::EventKind::Log, "HomeScene"));

    std::ostringstream out2, err2;
    CommandContext bad{{"--barcode", "1", "--chapter", "2"}, out2, err2, &options};
    EXPECT_EQ(runBattleCommand(bad), kExitBadInput);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

// A friend's knight with a long bow, chain mail and a Barbuta, three duels won.
constexpr int64_t kArcherCode = 323000050001100;

TEST_F(BattleTest, ADuelFacesTheFriendsKnightAndEndsWithTheDuelTallies) {
    setup.request.mode = BattleMode::Duel;
    setup.request.duel_code = kArcherCode;
    Start();
    ASSERT_TRUE(monsters().Present(0));
    EXPECT_FALSE(monsters().Present(1));
    // The friend stands in the monsters' slot 0 with the duel puppet as his body, which is why
    // MonsterDamage on slot 0 strikes him below.
    EXPECT_EQ(monsters().Body(0), monsters().duel_puppet.body.get());
    EXPECT_TRUE(monsters().Body(0)->flipX());  // it faces left
    EXPECT_EQ(slot(0).attack_kind, 2);         // a bow
    const auto fighters = Lines("fighter ");
    ASSERT_EQ(fighters.size(), 2u);
    EXPECT_EQ(fighters[1].rfind("fighter enemy level=20 hp=", 0), 0u) << fighters[1];
    slot(0).hp = 1;
    fighter(0).crit_ready = 0;
    scene().MonsterDamage(kHitClash, 0, 0);
    ASSERT_TRUE(scene().outcome().ended);
    // Only the tick count is read from the scene; a won duel pays exactly 500 gold and 30 exp,
    // against 30 and 10 for a lost one.
    EXPECT_EQ(Lines("end ").back(), "end outcome=victory gold=500 exp=30 reward=0 ticks=" +
                                        std::to_string(scene().battle_ticks()));
}

// The duellists' names come from the host in any script: each is written in a face that has
// every one of its letters, whatever the player's language.
TEST_F(BattleTest, ADuelWritesEachNameInAFaceThatHasAllItsLetters) {
    const char* assets = std::getenv("GW_ASSETS");
    // TTF_OpenFont below needs SDL_ttf initialised, so the test stops here if that fails.
    ASSERT_TRUE(desktop::ensureTrueType());
    // Each pair mixes two scripts, so a face picked once for both labels could lack letters of
    // one. Three pairs in three languages make nine battles.
    const struct {
        const char* mine;
        const char* theirs;
    } pairs[] = {{"홍길동", "山田太郎"}, {"やまだ", "Bartholomew"}, {"Mirae", "김민지"}};
    for (engine::Language lang :
         {engine::Language::Korean, engine::Language::English, engine::Language::Japanese}) {
        for (const auto& names : pairs) {
            SCOPED_TRACE(testing::Message() << names.mine << " / " << names.theirs << " in "
                                            << static_cast<int>(lang));
            engine::setLanguage(lang);
            setup.request.mode = BattleMode::Duel;
            setup.request.duel_code = kArcherCode;
            // The hook holds `names` by reference, so it has to run within the same turn of the
            // loop, as Start() does here.
            setup.before_scene = [&] {
                DataManager::get_instance()->MYIDSave(names.mine);
                DataManager::get_instance()->YourIDSave(names.theirs);
            };
            Start();
            for (const engine::Label* label : {hud().party_name.get(), hud().enemy_name.get()}) {
                ASSERT_NE(label, nullptr);
                const std::string face = std::string(assets) + "/" + label->fontFile();
                TTF_Font* font = TTF_OpenFont(face.c_str(), 17);
                ASSERT_NE(font, nullptr) << face;
                // Names are checked by code point, not by byte: a Hangul syllable is three bytes
                // in UTF-8 but one glyph.
                for (const uint32_t c : engine::decodeUtf8(label->text()))
                    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
                        << label->text() << ": " << label->fontFile() << " lacks U+" << std::hex
                        << c;
                TTF_CloseFont(font);
            }
            // Without this, a label that dropped the letters its face lacks would pass the glyph
            // check.
            EXPECT_EQ(hud().party_name->text(), names.mine);
            EXPECT_EQ(hud().enemy_name->text(), names.theirs);
        }
    }
}

TEST_F(BattleTest, ALostDuelPaysThirtyGoldAndTenExpAndKeepsTheMercenary) {
    setup.request.mode = BattleMode::Duel;
    setup.request.duel_code = kArcherCode;
    // With a contracted mercenary in the party, the test can show both that he stays out of the
    // duel and that the loss leaves his contract at 1.
    MercenaryRecord m;
    m.level = 5;
    m.contracted = 1;
    setup.party.mercenary = m;
    Start();
    EXPECT_FALSE(party().Present(kFighterMercenary));  // a duel is the knights' alone
    fighter(0).stats.hp = 1;
    slot(0).crit_ready = 0;
    scene().CharacterDamage(kHitRanged, 0, 0);
    ASSERT_TRUE(scene().outcome().ended);
    EXPECT_EQ(scene().outcome().outcome, "defeat");
    EXPECT_EQ(scene().outcome().gold, 30);
    EXPECT_EQ(scene().outcome().exp, 10);
    EXPECT_EQ(soldata_info.contracted, 1);  // only a lost battle outside a duel ends his contract
    EXPECT_EQ(DataManager::get_instance()->TutoLoseLoad(), 1);
}

}  // namespace
}  // namespace battletest
