// Plays every screen and popup the galleries and the journeys reach, in Korean, English and
// Japanese, with the real fonts measuring the labels as the window does, and runs the layout
// check (layout_check.h) on each: no text may leave its picture, cross another text or show
// in part under a picture laid over it.

#include "layout_check.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <string>

#include "actors/monster_manager.h"
#include "app/glyphwarden_app.h"
#include "economy/item_manager.h"
#include "economy/saved_game_start.h"
#include "platform/desktop/software_canvas.h"
#include "platform/desktop/truetype_text.h"
#include "platform/engine/director.h"
#include "platform/engine/services.h"
#include "platform/engine/sprite.h"
#include "screens/battle/battle_fixture.h"
#include "screens/forge/forge_scene.h"
#include "screens/house/player_home_scene.h"
#include "screens/pub/bar_scene.h"
#include "screens/shop/shop_scene.h"
#include "state/record_rules.h"
#include "support/encounter_screen_fixture.h"
#include "ui/common_interface.h"
#include "ui/image_loading.h"
#include "ui/list_gallery.h"
#include "ui/popup_catalogue.h"
#include "ui/popup_gallery.h"
#include "ui/screen_navigation.h"

namespace {

// The name does two jobs. It tags the fault messages and picture files, and expectOwnLanguage
// compares it with the language folders in picture paths, so "ko" and "ja" must stay spelled as
// those folders are.
struct Language {
    engine::Language lang;
    const char* name;
};
constexpr Language kLanguages[] = {{engine::Language::Korean, "ko"},
                                   {engine::Language::English, "en"},
                                   {engine::Language::Japanese, "ja"}};

// The fairy flies across the village over everything; the level-up's and the gacha's glows
// turn behind their words.
std::set<std::string> PassingPictures() {
    // The fairy's frames count from 1 up to and including kFairyFrames, so the loop follows when
    // that constant changes. The three glow pictures are listed by hand, and a renamed one has to
    // be renamed here too.
    std::set<std::string> pictures{"result_levelup0.png", "effectgacha1.png", "effectgacha2.png"};
    for (int i = 1; i <= ImageLoading::kFairyFrames; ++i)
        pictures.insert("fairy" + std::to_string(i) + ".png");
    return pictures;
}

// Runs the check on whatever the director shows and reports every fault it finds.
class Looker {
public:
    // GW_ASSETS is tested before use because a std::string may not be built from a null pointer;
    // unset, the folder is "assets" under the working directory. It is read when the fixture is
    // built, so changing it in the middle of a test has no effect.
    Looker()
        : check_(std::getenv("GW_ASSETS") ? std::getenv("GW_ASSETS") : "assets",
                 {"options_background.png", "daily_background.png"},
                 {"ListGallery", "PopupGallery"}, PassingPictures()) {}
    // Call this before a round builds its screens: pictures are chosen at start-up, and language_
    // must name the same language or expectOwnLanguage would flag the right pictures.
    void setLanguage(const Language& l) {
        engine::setLanguage(l.lang);
        language_ = l.name;
    }
    // Faults are added as non-fatal failures, so one run reports every bad screen instead of
    // stopping at the first. The assertion on a missing scene only returns from look itself; the
    // test that called it goes on.
    void look(const std::string& screen) {
        engine::Scene* scene = engine::Director::instance().runningScene();
        ASSERT_NE(scene, nullptr) << screen;
        for (const std::string& fault : check_.check(*scene, screen + " [" + language_ + "]"))
            ADD_FAILURE() << fault;
        expectOwnLanguage(*scene, screen);
        // GW_LAYOUT_SHOTS=DIR keeps a picture of every state looked at, to look at by eye.
        if (const char* shots = std::getenv("GW_LAYOUT_SHOTS")) {
            // Everything but letters and digits becomes an underscore, so "hub, the daily check"
            // in Korean is saved as hub__the_daily_check_ko.png. Two screen names that differ only
            // in punctuation would overwrite each other's picture. The cast is needed because
            // isalnum is undefined for negative char values.
            std::string file = screen + "_" + language_;
            for (char& c : file)
                if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
            std::string error;
            EXPECT_TRUE(
                desktop::captureRunningScene(2, std::string(shots) + "/" + file + ".png", error))
                << error;
        }
    }

private:
    // No picture shows another language's copy of its words.
    void expectOwnLanguage(const engine::Node& node, const std::string& screen) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
            if (sprite->texture()) {
                const std::string& path = sprite->texture()->path();
                // The round's own folder is skipped and a path through the other one fails: in
                // Korean "/ja/" is a fault, and in English both are. The slashes on each side keep
                // a file name that merely contains "ko" from matching.
                for (const char* other : {"ko", "ja"}) {
                    if (other == language_) continue;
                    EXPECT_EQ(path.find(std::string("/") + other + "/"), std::string::npos)
                        << screen << " [" << language_ << "]: " << path;
                }
            }
        }
        // Hidden children are visited too, unlike in the layout check, so a wrong picture is
        // caught even before it is shown.
        for (const auto& child : node.children()) expectOwnLanguage(*child, screen);
    }

    // One check serves all the languages of a test, so the pictures it has decoded, kept by path,
    // are not decoded again for each round.
    layoutcheck::LayoutCheck check_;
    std::string language_;
};

// The game picks its language once, at start-up: a round in the next language starts with no
// picture of the last one loaded (the texture sets keep what they loaded).
void EndLanguageRound() {
    // Call this before the next setLanguage. A test that starts the game twice in one language
    // calls it between the two starts as well.
    engine::Director::instance().reset();
    CommonInterface::releaseinstance();
    ImageLoading::releaseinstance();
}

// Labels take their sizes from the real TrueType fonts, as in the window.
class RealFonts {
public:
    // The engine is handed a pointer to this object's own member, so the destructor must take it
    // back before the measurer dies. As a fixture member it is in place before SetUp runs and
    // stays until after TearDown, which covers every label the test makes.
    RealFonts() { engine::setTextMeasurer(&measurer_); }
    ~RealFonts() { engine::setTextMeasurer(nullptr); }

private:
    desktop::TrueTypeMeasurer measurer_;
};

class LayoutHub : public encountertest::EncounterSceneTest {
protected:
    RealFonts fonts_;
    Looker looker_;

    // Every message kind, the fairy's offer and the options panel over the running scene.
    void lookAtEveryOverlay(const std::string& screen) {
        engine::Scene* scene = engine::Director::instance().runningScene();
        ASSERT_NE(scene, nullptr);
        CommonInterface& common = *CommonInterface::get_instance();
        int count = 0;
        // PopupKinds sets count to the length of the table it returns, so a kind added to the
        // catalogue is looked at without a change here.
        const PopupKindInfo* kinds = PopupKinds(count);
        for (int i = 0; i < count; ++i) {
            common.CreatePopupYN(kinds[i].kind);
            ticks(40);
            looker_.look(screen + ", message " + std::to_string(kinds[i].kind));
            // Kind 0 takes the message away. Without it the next kind would be judged with this
            // one still on the screen.
            common.CreatePopupYN(0);
            ticks(2);
        }
        common.CreateFairyPopupYN(1);
        ticks(40);
        looker_.look(screen + ", the fairy's offer");
        common.CreateFairyPopupYN(0);
        common.CreateOptions();
        ticks(40);
        looker_.look(screen + ", the options panel");
        // The same call that opened the panel puts it away again, so the caller gets its screen
        // back without an overlay.
        common.CreateOptions();
        ticks(2);
    }
};

TEST_F(LayoutHub, TheTitleAndItsMessages) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.name);
        looker_.setLanguage(l);
        // The language is already set here, since start-up is when the game picks its pictures.
        // The application object lives to the end of the loop body and so outlasts
        // EndLanguageRound.
        auto app = makeGlyphwardenApplication();
        app->applicationDidFinishLaunching();
        ticks(300);
        looker_.look("title");
        // The overlays are looked at with the info bar up on the title; it is taken down again
        // before the round ends.
        CommonInterface::get_instance()->CreateInfoBar(engine::Director::instance().runningScene());
        lookAtEveryOverlay("title");
        CommonInterface::get_instance()->DeleteInfoBar();
        EndLanguageRound();
    }
}

TEST_F(LayoutHub, TheHubAndEveryPopupOfIt) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.name);
        looker_.setLanguage(l);
        // The save is loaded first, so that the changes below are made on top of it, and all of
        // them come before enterHub builds the screen that reads them.
        LoadSavedGameAtStart();
        hintsShownFor(450);
        data().TutoLoseSave(1);
        data().DailyCheckSave(0);
        chardata_info.level = 3;
        data().CISave();
        // Measured from the test's clock, the first job is 10 seconds into its 3600 and still
        // running, while the second is 7200 seconds old and past its end, so the hub shows both
        // states.
        itemstr_info[0] = ForgeJob{0, hubtest::kNow - 10, 3600, 1, 2};
        itemstr_info[1] = ForgeJob{0, hubtest::kNow - 7200, 3600, 1, 2};
        // StrItemSave counts the jobs from 1 while itemstr_info counts from 0: saving 1 stores
        // itemstr_info[0].
        data().StrItemSave(1);
        data().StrItemSave(2);
        data().GSave(1'000'000);
        data().GachaTimeCheckSave(0, -1);  // a free draw waits: the shop's badge shows
        HomeScene* home = enterHub(120);
        ASSERT_NE(home, nullptr);
        looker_.look("hub, the daily check");
        // The daily check, left undone in the save above, opens over the hub by itself. It has to
        // be dismissed before the plain hub can be looked at.
        back();
        ticks(60);
        looker_.look("hub");
        lookAtEveryOverlay("hub");
        tapNode(home->Button(kWeaponForgeButton));
        ticks(40);
        looker_.look("hub, the weapon forge's job");
        back();
        ticks(30);
        // A scan, then the chapter popup on a replayed stage and on the last one.
        isCameraTake = 1;
        HostScan(8801234567890);
        ticks(200);
        looker_.look("hub, the battle popup");
        back();
        ticks(120);
        data().ChapterSave(5);
        // Stage 3 lies behind the saved progress of 5, which makes it a replay. The stage is set
        // before CreateBattlePopup each time, because the popup is built for the stage that is
        // current at that moment.
        m_PresentChapterStage = 3;
        home->CreateBattlePopup(2);
        ticks(200);
        looker_.look("hub, the chapter popup");
        back();
        ticks(120);
        m_PresentChapterStage = 70;  // large monsters with five-digit HP
        home->CreateBattlePopup(2);
        ticks(200);
        looker_.look("hub, a late chapter's popup");
        back();
        ticks(120);
        m_PresentChapterStage = 80;
        home->CreateBattlePopup(2);
        ticks(60);
        looker_.look("hub, the last chapter's popup");
        back();
        ticks(120);
        EndLanguageRound();
        // EndLanguageRound does not release the monster manager, which the battle popups use, so
        // this test does it for itself.
        MonsterManager::releaseinstance();
    }
}

TEST_F(LayoutHub, TheShopTabsThePubAndTheirPopups) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.name);
        looker_.setLanguage(l);
        LoadSavedGameAtStart();
        ItemManager& items = *ItemManager::get_instance();
        for (int i = 0; i < 3; ++i) items.ItemGet(1, 4, 0);
        engine::Director::instance().replaceScene(ShopScene::scene());
        ticks(70);
        auto* shop = running<ShopScene>();
        ASSERT_NE(shop, nullptr);
        for (int tab = 0; tab < ShopScene::kTabs; ++tab) {
            // CreateScrollFunc on the tab already shown removes its list, so each pass clears the
            // old list before building the new one. On the first pass this also lets the opening
            // tab be built afresh instead of merely being closed.
            shop->CreateScrollFunc(shop->CurrentTab());  // takes the shown list away
            shop->CreateScrollFunc(tab);
            ticks(2);
            looker_.look("shop, tab " + std::to_string(tab + 1));
        }
        items.CreateItemGachaPopup(1, 0, shop);
        ticks(40);
        looker_.look("shop, the gacha popup");
        // The popup hangs on the shop scene, so it is deleted before that scene is replaced by the
        // pub.
        items.DeleteItemGachaPopup();
        engine::Director::instance().replaceScene(BarScene::scene());
        ticks(70);
        looker_.look("pub");
        EndLanguageRound();
    }
}

TEST_F(LayoutHub, TheForgesAndTheEquipmentScreen) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.name);
        looker_.setLanguage(l);
        LoadSavedGameAtStart();
        ItemManager& items = *ItemManager::get_instance();
        const ScreenFactory forges[] = {WeaponForge::scene, ArmorForge::scene, HelmetForge::scene};
        const char* names[] = {"weapon forge", "armour forge", "helmet forge"};
        // This loop must run before any item is given, or the smith's "nothing to forge" state
        // could not be reached. The same three forges are opened again below with items in hand.
        for (int f = 0; f < 3; ++f) {  // nothing to forge yet: the smith speaks
            engine::Director::instance().replaceScene(forges[f]());
            ticks(70);
            looker_.look(std::string(names[f]) + ", nothing to forge");
        }
        for (int kind = 1; kind <= 3; ++kind) {
            items.ItemGet(kind, 1, 1);
            items.ItemGet(kind, 1, 2);
        }
        for (int f = 0; f < 3; ++f) {
            engine::Director::instance().replaceScene(forges[f]());
            ticks(70);
            auto* forge = running<ForgeScene>();
            ASSERT_NE(forge, nullptr);
            looker_.look(names[f]);
            // Keep this order: the totals are counted for this forge's kind before best_copy is
            // read, and the title popup opens last.
            items.Total_ItemCount(forge->Constants().kind);
            items.Item_PropertiesCount(forge->Constants().kind, items.best_copy[1]);
            items.CreateTitleSelectPopup(forge, forge->Constants().weaponTitles);
            ticks(40);
            looker_.look(std::string(names[f]) + ", choosing the title");
        }
        engine::Director::instance().replaceScene(PlayerHomeScene::scene());
        ticks(70);
        auto* home = running<PlayerHomeScene>();
        ASSERT_NE(home, nullptr);
        // These tabs count from 1 to kTabs inclusive, whereas the shop's count from 0. The list
        // shown is taken away first, as there.
        for (int tab = 1; tab <= PlayerHomeScene::kTabs; ++tab) {
            home->CreateScrollFunc(home->CurrentTab());  // takes the shown list away
            home->CreateScrollFunc(tab);
            ticks(2);
            looker_.look("equipment screen, tab " + std::to_string(tab));
        }
        items.CreateItemInfoPopup(0, 0, home);
        ticks(40);
        looker_.look("equipment screen, the item popup");
        items.DeleteItemInfoPopup();
        EndLanguageRound();
    }
}

TEST_F(LayoutHub, TheLibraryPagesAndTheDuelLobby) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.name);
        looker_.setLanguage(l);
        LoadSavedGameAtStart();
        LibraryScene* library = enterLibrary(450);
        ASSERT_NE(library, nullptr);
        ticks(30);
        looker_.look("library, the quests");
        tapNode(library->CollectionTab());
        ticks(10);
        looker_.look("library, the collection");
        ListScrollView* list = library->CollectionList();
        ASSERT_NE(list, nullptr);
        // The list jumps straight to its scroll limit instead of being dragged, so two ticks are
        // enough before the look.
        list->setContentOffset({0, list->minContainerOffset().y});
        ticks(2);
        looker_.look("library, the collection's last cards");
        EndLanguageRound();

        // The lobby starts from a freshly loaded game, so nothing done in the library carries
        // over. The language stays as set at the top of the loop.
        LoadSavedGameAtStart();
        PVPScene* lobby = enterLobby(450);
        ASSERT_NE(lobby, nullptr);
        looker_.look("duel lobby, searching");
        // Until these two answers arrive the lobby shows its search, which is why that look comes
        // first. The names, 22 and 24 characters long, test the labels with wide text.
        HostMe("Maximilian Oakenshield", 12);
        HostOpponent(1000010000400, "Bartholomew Featherstone", 9);
        ticks(340);
        looker_.look("duel lobby");
        EndLanguageRound();
    }
}

TEST_F(LayoutHub, TheGalleries) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.name);
        looker_.setLanguage(l);
        engine::Director::instance().runWithScene(ListGallery::scene());
        auto* lists = running<ListGallery>();
        ASSERT_NE(lists, nullptr);
        const std::vector<std::string> pages = ListGallery::PageNames();
        // The page names drive the loop, so a page added to the gallery is covered by itself.
        // NextPage also runs after the last look, but the round ends straight after it.
        for (size_t page = 0; page < pages.size(); ++page) {
            ticks(40);
            looker_.look("list gallery, " + pages[page]);
            lists->NextPage();
        }
        EndLanguageRound();
        engine::Director::instance().runWithScene(PopupGallery::scene());
        auto* popups = running<PopupGallery>();
        ASSERT_NE(popups, nullptr);
        // The gallery plays by itself until it has completed one round; the cap of 10,000 ticks
        // keeps the loop from running for ever. A look falls at tick 50 of every 60: i = 50 is
        // named second 0, i = 110 second 1.
        for (int i = 0; i < 10'000 && popups->Rounds() == 0; ++i) {
            ticks(1);
            if (i % 60 == 50) looker_.look("popup gallery, second " + std::to_string(i / 60));
        }
        EndLanguageRound();
    }
}

class LayoutBattle : public battletest::BattleTest {
protected:
    RealFonts fonts_;
    Looker looker_;
};

TEST_F(LayoutBattle, TheHudAndTheResultPanels) {
    struct Case {
        const char* what;
        bool win;
    };
    const Case cases[] = {{"won, a level up", true}, {"lost", false}};
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.name);
        for (const Case& c : cases) {
            // The language is set again for each case, because SetUp has run since the last one
            // and Start must build the battle in the right language.
            looker_.setLanguage(l);
            // Chapter stage 4: goblin archers and a berserker, whose names take two lines in
            // Japanese.
            setup.request.mode = BattleMode::Chapter;
            // Stages count from 0 here, so 3 is the fourth stage.
            setup.request.stage = 3;
            Start();
            Ticks(30);
            looker_.look("battle");
            if (c.win) {
                for (int k = 0; k < 3; ++k) {
                    if (!monsters().Present(k)) continue;
                    // Setting the hit points to zero is not enough; MonsterDieCheck has to be
                    // called for the battle to notice the death. Empty places are skipped, as a
                    // stage need not fill all three.
                    slot(k).hp = 0;
                    scene().MonsterDieCheck(k);
                }
                ASSERT_TRUE(TickUntil([] { return static_cast<bool>(hud().result_panel); }, 200));
                // The experience is raised only once the result panel exists, to ten points more
                // than level 1 needs, so the panel goes through a level up whatever the monsters
                // were worth.
                hud().result_exp = ExpToNextLevel(1) + 10;
                ASSERT_TRUE(TickUntil([] { return m_isLevelup == 1; }, 2000));
                Ticks(20);
                looker_.look("battle result, the level up");
            } else {
                // The knight's fall alone is enough to lose this battle, so no other fighter is
                // touched.
                fighter(kFighterKnight).stats.hp = 0;
                scene().PlayerDieCheck(kFighterKnight);
            }
            // Both cases wait until the player may leave, so the final look sees the panel after
            // its show has run. The 2000 ticks turn a result that never finishes into a failure
            // instead of a hang.
            ASSERT_TRUE(TickUntil([] { return scene().leave_allowed(); }, 2000));
            looker_.look(std::string("battle result, ") + c.what);
            // Each case needs a new battle, so the fixture is taken down and set up by hand. The
            // pair must stay in this order: the framework ran the first SetUp and will run the
            // last TearDown, so every set-up is matched by one tear-down.
            TearDown();
            SetUp();
        }
    }
}

}  // namespace
