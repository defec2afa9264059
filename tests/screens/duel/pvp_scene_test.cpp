// The duel lobby: both sides' texts, the searches every 330 frames, the host hand-overs
// (one opponent at a time), the battle and abandon buttons and a refused duel card.

#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "encounters/duel_hand_over.h"
#include "platform/desktop/font_cache.h"
#include "platform/engine/services.h"
#include "screens/battle/battle_scene.h"
#include "state/duel_code.h"
#include "support/encounter_screen_fixture.h"

namespace encountertest {
namespace {

// A new game's knight without wins, and a friend with a +9 long sword of property
// 5, a +3 armour of property 6, a +9 helmet of property 7 and 2 wins.
constexpr int64_t kFriend = 206590116302179;
// A duel code like kFriend. The wins stand above the lower fourteen digits: 206590116302179 /
// 100000000000000 gives the friend's 2, while this thirteen-digit code gives 0.
constexpr int64_t kNewKnight = 1000010000400;

class LobbyTest : public EncounterSceneTest {};

// The next code point of UTF-8 text, moving `at` past it.
char32_t NextCodePoint(const std::string& s, size_t& at) {
    // The cast keeps bytes from 0x80 up positive where char is signed; as negative numbers they
    // would pass the `< 0x80` test below and be taken for ASCII.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    // The lead byte tells how many bytes follow: none below 0x80, one below 0xE0, two below 0xF0,
    // otherwise three.
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask drops the length bits of the lead byte, and each following byte then adds six bits.
    // 山 is E5 B1 B1: 0xE5 & 0x0F is 5, the next byte makes it 0x171 and the last 0x5C71.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra && at + size_t(i) < s.size(); ++i)
        c = (c << 6) | (byte(at + size_t(i)) & 0x3F);
    // A letter cut off by the end of the text still counts with its full length, so `at` may land
    // past size(). Callers must loop on `at < size()`, not on equality.
    at += size_t(extra) + 1;
    return c;
}

TEST_F(LobbyTest, EntersFromTheHubSearchingWithTheBattleButtonDimmed) {
    PVPScene* p = enterLobby();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(logged("PVPScene"));
    EXPECT_EQ(b_isPVP, 1);
    // Rank 0 is the value while no opponent has been taken over; the refused duel card further
    // down must leave it so.
    EXPECT_EQ(pvpenemyinfo.rank, 0);
    EXPECT_EQ(textOf(p->SearchingLabel()), "SEARCHING\nOPPONENT..");
    ASSERT_NE(p->BattleButton(), nullptr);
    EXPECT_EQ(p->BattleButton()->opacity(), 150);
    EXPECT_EQ(hostCalls("PvpDataLoad"), 2u) << "one from the hub, one from the lobby";
    // A dimmed battle button does nothing.
    tapNode(p->BattleButton());
    EXPECT_EQ(lobby(), p);
}

TEST_F(LobbyTest, SearchesAgainEvery330FramesUntilAnOpponentIsShown) {
    PVPScene* p = enterLobby();
    ASSERT_NE(p, nullptr);
    // Entering has already made calls of its own, so the searches are counted from here.
    const size_t before = hostCalls("PvpDataLoad");
    // The lobby has been running since it was entered, so the frames already gone are taken off: a
    // count of 60 would leave 269 to run. This stops one frame short of the search.
    ticks(329 - p->FrameCount());
    EXPECT_EQ(hostCalls("PvpDataLoad"), before);
    ticks(1);
    EXPECT_EQ(p->FrameCount(), 330);
    EXPECT_EQ(hostCalls("PvpDataLoad"), before + 1);
    ticks(330);
    EXPECT_EQ(hostCalls("PvpDataLoad"), before + 2);
    EXPECT_NE(p->SearchingLabel(), nullptr) << "shown once, kept while searching";

    HostOpponent(kFriend, "Bob", 7);
    // This reaches frame 990, where the waiting hand-over is taken instead of a third search: the
    // count checked at the end is still before + 2.
    ticks(330);
    EXPECT_TRUE(p->OpponentShown());
    EXPECT_EQ(p->SearchingLabel(), nullptr);
    EXPECT_EQ(p->BattleButton()->opacity(), 255);
    ticks(990);
    EXPECT_EQ(hostCalls("PvpDataLoad"), before + 2) << "no search once an opponent is shown";
}

TEST_F(LobbyTest, AnOpponentHandOverWaitsWhileOneIsShown) {
    PVPScene* p = enterLobby();
    ASSERT_NE(p, nullptr);
    HostOpponent(kFriend, "Bob", 7);
    // Any 330 ticks in a row hold exactly one multiple of 330, so the hand-over is reached
    // whatever the frame count was on entry.
    ticks(330);
    ASSERT_TRUE(p->OpponentShown());
    HostOpponent(kNewKnight, "Eve", 3);
    // Long enough for two more search frames, so Eve has had her chances to replace Bob.
    ticks(700);
    EXPECT_EQ(pvpenemyinfo.code, kFriend);
    EXPECT_EQ(pvpenemyinfo.rank, 7);
    EXPECT_EQ(data().YourIDLoad(), "Bob");
    // The flag stays at 1 while a hand-over waits to be taken.
    EXPECT_EQ(AndPVPYourInfoCheck, 1) << "the later hand-over is left untouched";
    EXPECT_EQ(textOf(p->Yours().name), "Bob");
    EXPECT_EQ(textOf(p->Yours().rank), "Rank 7\n2 Wins");
}

TEST_F(LobbyTest, RankTextsSayWinForNoneAndOneAndWinsFromTwo) {
    struct Case {
        int wins;
        const char* mine;
        const char* yours;
    };
    // The first element names Case so that the list's type can be deduced; the bare braces after
    // it are then converted to it.
    for (Case c : {Case{0, "Rank 4\n0 Win", "Rank 9\n0 Win"},
                   {1, "Rank 4\n1 Win", "Rank 9\n1 Win"},
                   {2, "Rank 4\n2 Wins", "Rank 9\n2 Wins"}}) {
        SCOPED_TRACE(c.wins);
        // The player's own wins come from the saved game and are set before the lobby is built;
        // the opponent's come out of the duel code.
        data().PWSave(c.wins);
        PVPScene* p = enterLobby();
        ASSERT_NE(p, nullptr);
        HostMe("Alice", 4);
        // Adds the wins above the other digits: two wins make 201000010000400, and the equipment
        // part stays that of a new knight.
        HostOpponent(kNewKnight + 100000000000000LL * c.wins, "Bob", 9);
        ticks(330);
        ASSERT_TRUE(p->OpponentShown());
        EXPECT_EQ(textOf(p->Mine().rank), c.mine);
        EXPECT_EQ(textOf(p->Yours().rank), c.yours);
        EXPECT_EQ(textOf(p->Mine().name), "Alice");
        back();
    }
}

TEST_F(LobbyTest, EnhancementTwelveShowsAsNineInEveryLanguage) {
    // The worn weapon (record 0 of a new game) forged to +12.
    itemi_info[0].enhance = 12;
    data().WISave(0);
    struct Case {
        engine::Language lang;
        const char* weapon;  // the new game's one-handed sword
    };
    for (Case c : {Case{engine::Language::Korean, ""},
                   {engine::Language::English, "One-handed sword"},
                   {engine::Language::Japanese, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.lang));
        // Set before the lobby is entered, so that its labels are made in this language.
        engine::setLanguage(c.lang);
        PVPScene* p = enterLobby();
        ASSERT_NE(p, nullptr);
        HostOpponent(kFriend, "Bob", 7);
        ticks(330);
        const std::string mine = textOf(p->Mine().items[0]);
        // Comparing the last three bytes works after a name in any script, since the suffix is
        // ASCII. An uncapped +12 would end in \"+12\" and fail.
        EXPECT_EQ(mine.substr(mine.size() - 3), " +9") << mine;
        if (*c.weapon != '\0') {
            // The whole text is compared where the case gives a name; otherwise the suffix check
            // has to do.
            EXPECT_EQ(mine, std::string(c.weapon) + " +9");
        }
        EXPECT_EQ(textOf(p->Mine().items[1]).substr(textOf(p->Mine().items[1]).size() - 3), " +0");
        const std::string yours = textOf(p->Yours().items[2]);
        EXPECT_EQ(yours.substr(yours.size() - 3), " +9") << yours;
        back();
    }
}

TEST_F(LobbyTest, MarksStandOnlyBesidePropertiedItems) {
    PVPScene* p = enterLobby();
    ASSERT_NE(p, nullptr);
    HostOpponent(kFriend, "Bob", 7);
    ticks(330);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p->Mine().marks[i], nullptr) << "a bare new knight";
    // The picture's number is the property: 5, 6 and 7 here. The helmet in place 2 shares the
    // armour pictures.
    EXPECT_EQ(textureOf(p->Yours().marks[0]), "mark_sword05.png");
    EXPECT_EQ(textureOf(p->Yours().marks[1]), "mark_armor06.png");
    EXPECT_EQ(textureOf(p->Yours().marks[2]), "mark_armor07.png");
    EXPECT_EQ(textOf(p->Yours().items[1]).substr(textOf(p->Yours().items[1]).size() - 3), " +3");
}

TEST_F(LobbyTest, AbandonAsksTheHostOnceMoreAndGoesHomeTheBackKeyWithoutAsking) {
    PVPScene* p = enterLobby();
    ASSERT_NE(p, nullptr);
    size_t before = hostCalls("PvpDataLoad");
    tapNode(p->AbandonButton());
    ticks(2);
    EXPECT_EQ(b_isPVP, 0);
    ASSERT_NE(hub(), nullptr);
    // The hub asks too when it is built.
    EXPECT_EQ(hostCalls("PvpDataLoad"), before + 2);

    p = enterLobby();
    ASSERT_NE(p, nullptr);
    // Counted afresh, because entering the lobby again made calls as well.
    before = hostCalls("PvpDataLoad");
    back();
    ticks(1);
    EXPECT_EQ(b_isPVP, 0);
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(hostCalls("PvpDataLoad"), before + 1) << "only the hub's";
}

TEST_F(LobbyTest, BattleStartsTheDuelAgainstTheFriendsKnight) {
    PVPScene* p = enterLobby();
    ASSERT_NE(p, nullptr);
    HostOpponent(kFriend, "Bob", 7);
    ticks(330);
    tapNode(p->BattleButton());
    ticks(2);
    ASSERT_NE(BattleScene::running(), nullptr);
    EXPECT_EQ(b_isPVP, 1);
    EXPECT_EQ(pvpenemyinfo.code, kFriend);
    ticks(40);
    // The duel opponent fights from the first monster slot, which carries the host's name and the
    // sword property read from the duel code.
    const MonsterSlot& enemy = MonsterManager::get_instance()->monsters[0];
    EXPECT_EQ(enemy.level, 20);
    EXPECT_EQ(enemy.name, "Bob");
    EXPECT_EQ(enemy.weapon_property, 5);
}

TEST_F(LobbyTest, ARefusedDuelCardShowsTheLobbysMessageAndChangesNothing) {
    PVPScene* p = enterLobby();
    ASSERT_NE(p, nullptr);
    // A known name is stored first, so that the refused card's \"Mallory\" would show up if it had
    // been saved.
    data().YourIDSave("Bob");
    // A code whose armour digits name no armour.
    EXPECT_FALSE(OfferDuelCard(1001011190400, "Mallory", 3));
    ticks(1);
    EXPECT_TRUE(p->RefusalShown());
    EXPECT_EQ(ui().PopupYNKind(), 23);
    EXPECT_EQ(AndPVPYourInfoCheck, 0);
    EXPECT_EQ(pvpenemyinfo.rank, 0);
    EXPECT_EQ(data().YourIDLoad(), "Bob");
    tapNode(ui().PopupNoButton());
    EXPECT_FALSE(p->RefusalShown());
    EXPECT_FALSE(ui().IsPopupYNOpen());

    // After a refusal a good card is still accepted, and it reaches the lobby on the search frame
    // just as a host hand-over does.
    EXPECT_TRUE(OfferDuelCard(kFriend, "Carol", 5));
    ticks(330);
    EXPECT_TRUE(p->OpponentShown());
    EXPECT_EQ(textOf(p->Yours().name), "Carol");
}

// Names come from the host in any script: each side's name is written in a face that has
// every one of its letters, whatever the player's language.
TEST_F(LobbyTest, EveryNameIsWrittenInAFaceThatHasAllItsLetters) {
    const char* assets = std::getenv("GW_ASSETS");
    ASSERT_NE(assets, nullptr);
    // SDL_ttf has to be started before TTF_OpenFont can be used.
    ASSERT_TRUE(desktop::ensureTrueType());
    const char* names[] = {"홍길동", "山田太郎", "やまだ はなこ", "Bartholomew"};
    for (engine::Language lang :
         {engine::Language::Korean, engine::Language::English, engine::Language::Japanese}) {
        engine::setLanguage(lang);
        for (const char* name : names) {
            SCOPED_TRACE(testing::Message() << name << " in language " << static_cast<int>(lang));
            PVPScene* p = enterLobby();
            ASSERT_NE(p, nullptr);
            HostMe(name, 4);
            HostOpponent(kFriend, name, 7);
            ticks(330);
            // These are plain pointers into the lobby's labels, so they are used up before back()
            // leaves the scene.
            for (const engine::Label* label : {p->Mine().name.get(), p->Yours().name.get()}) {
                ASSERT_NE(label, nullptr);
                ASSERT_EQ(label->text(), name);
                const std::string face = std::string(assets) + "/" + label->fontFile();
                // The size does not matter here: whether a face has a glyph is the same at 14 as
                // at any other.
                TTF_Font* font = TTF_OpenFont(face.c_str(), 14);
                ASSERT_NE(font, nullptr) << face;
                // The header has no step of its own, as NextCodePoint moves `at`. Spaces inside a
                // name are looked up too.
                for (size_t at = 0; at < label->text().size();) {
                    const char32_t c = NextCodePoint(label->text(), at);
                    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
                        << label->fontFile() << " lacks U+" << std::hex << int(c);
                }
                TTF_CloseFont(font);
            }
            back();
        }
    }
}

}  // namespace
}  // namespace encountertest
