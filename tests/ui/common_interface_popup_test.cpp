/*
 * Opens the shared popups through ui(), lets the engine tick, and checks what stands on the test's
 * layer: pictures, texts, positions, scales and the code a press returns. The yes/no question and
 * the fairy's offer are toggles, so a create call made while one is open closes it, and the tests
 * close one before opening the next. The tutorial picture is replaced instead. Popups start at
 * scale 0 and bounce in, so press checks wait for the bounce to end. Other tests remove the scene,
 * the layer's children or a picture file and check that the interface then reads closed. The last
 * test measures text contrast in three languages.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/messages.h"
#include "content/notices.h"
#include "support/common_interface_fixture.h"
#include "ui/common.h"
#include "ui/device_wh.h"
#include "ui/image_font.h"
#include "ui/popup_catalogue.h"

namespace shelltest {
namespace {

// Holds what the popup tests share: the interface pointed at the test's layer, a wait that
// outlasts the bounce, and a conversion from box coordinates to layout coordinates.
class PopupTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // CreatePopupYN takes only a kind and no layer, so the parent must be set before a test
        // opens anything; without one the call opens nothing.
        ui().SetParent(layer_);
    }
    // Lets the 0.4 s bounce finish.
    static void settle() { ticks(30); }
    // A layout point over a child of a centred 420 × 192 box, with the box at full size.
    static engine::Vec2 onScreen(const engine::Node* child, engine::Vec2 boxSize = {420, 192}) {
        // The box is centred, so its lower left corner is at (W/2 − 210, H/2 − 96) for the default
        // size. A child centred at (210, 50) therefore comes out at (W/2, H/2 − 46). The current
        // scale is not read, so during the bounce this gives the place the child will have at the
        // end.
        engine::Vec2 c = centreOf(child);
        return {c.x + W / 2 - boxSize.x / 2, c.y + H / 2 - boxSize.y / 2};
    }
};

// Each kind names its message row and its buttons; written out here from the game's own
// message list rather than read back from the table under test.
TEST_F(PopupTest, EveryKindShowsItsMessageAndButtons) {
    // One row of expectations: okOnly selects which button layout is checked, and a null english
    // leaves only the comparison with the message table.
    struct Case {
        int kind;
        int row;
        bool okOnly;
        const char* english;  // checked where given
    };
    // Kind and row are separate numbers: 7 to 15 and 17 match their rows, but 1 to 5 sit one row
    // further on, and 6, 18, 19 and 23 use rows 35, 36, 37 and 43.
    const Case cases[] = {
        {1, 2, false, "Are you sure you want to \nsell the item?"},
        {2, 3, false, nullptr},
        {3, 4, false, nullptr},
        {4, 5, true, "All slots are full."},
        {5, 6, false, "Monsters appear random. \nAre you sure enter the dungeon?"},
        {6, 35, false, "Exit Game"},
        {7, 7, false, "Are you sure you want to \nuse a AP potion?"},
        {8, 8, false, nullptr},
        {9, 9, false, nullptr},
        {10, 10, false, nullptr},
        {11, 11, false, nullptr},
        {12, 12, true, nullptr},
        {13, 13, true, "* LEVEL UP! *\nAP is fully recovered.\nThe maximum AP is increased.(+2)"},
        {14, 14, true, nullptr},
        {15, 15, true, nullptr},
        {17, 17, true, "10 APs are recoverd!"},
        {18, 36, false, nullptr},
        {19, 37, false, "Are you sure you want to sell the item?"},
        {23, 43, true, "Could not find an opponent.\nPlease try again in a few minutes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        ui().CreatePopupYN(c.kind);
        ASSERT_TRUE(ui().IsPopupYNOpen());
        EXPECT_EQ(ui().PopupYNKind(), c.kind);

        engine::Sprite* box = ui().PopupBackground();
        EXPECT_EQ(textureOf(box), "yesno_background.png");
        EXPECT_EQ(box->zOrder(), 40);
        // Read before any tick has run, so the bounce has not yet moved the scale from its
        // starting value.
        EXPECT_EQ(box->scale(), 0.0f);
        EXPECT_EQ(box->position(), (engine::Vec2{W / 2, H / 2}));

        engine::Label* text = ui().PopupText();
        ASSERT_NE(text, nullptr);
        // Column 1 is English; the font test below reads column 0 for Korean and 2 for Japanese.
        EXPECT_EQ(text->text(), MessageText(c.row, 1));
        if (c.english != nullptr) {
            // The comparison above follows the table, so a changed table text would still pass it.
            // The literal pins the wording itself.
            EXPECT_EQ(text->text(), c.english);
        }
        EXPECT_EQ(text->fontKind(), engine::Label::FontKind::Bitmap);
        EXPECT_EQ(text->scale(), 0.5f);
        EXPECT_EQ(text->position(), (engine::Vec2{210, 140}));

        engine::Sprite* no = ui().PopupNoButton();
        ASSERT_NE(no, nullptr);
        // A single OK lives in the No slot with the yes picture and leaves the Yes slot null, so
        // code that uses the Yes button must check for null. It stands at x 210, half of 420; a
        // pair stands 100 to either side, at 110 and 310.
        if (c.okOnly) {
            EXPECT_EQ(ui().PopupYesButton(), nullptr);
            EXPECT_EQ(textureOf(no), "button_yes.png");
            EXPECT_EQ(no->position(), (engine::Vec2{210, 50}));
        } else {
            ASSERT_NE(ui().PopupYesButton(), nullptr);
            EXPECT_EQ(textureOf(no), "button_no.png");
            EXPECT_EQ(no->position(), (engine::Vec2{110, 50}));
            EXPECT_EQ(textureOf(ui().PopupYesButton()), "button_yes.png");
            EXPECT_EQ(ui().PopupYesButton()->position(), (engine::Vec2{310, 50}));
        }
        // Kind 0 closes the popup here. Without this the next round's create call would only close
        // the old popup, and its assertion that one is open would fail.
        ui().CreatePopupYN(0);
        EXPECT_FALSE(ui().IsPopupYNOpen());
    }
    // After a tick the layer must be empty, which also catches a dimmer left behind by one of the
    // rounds.
    ticks(1);
    EXPECT_EQ(layer_->childCount(), 0u);
}

TEST_F(PopupTest, KindsOutsideTheCatalogueOpenNothing) {
    // Covers a negative kind, the gaps at 16 and 20 to 22, and numbers past the end. Each is
    // checked straight after its call, because a popup opened by one kind would be closed by the
    // next call and go unnoticed.
    for (int kind : {-1, 16, 20, 21, 22, 26, 99}) {
        SCOPED_TRACE(kind);
        ui().CreatePopupYN(kind);
        EXPECT_FALSE(ui().IsPopupYNOpen());
    }
}

TEST_F(PopupTest, TheRefusalsOfTheirOwnShowTheirNoticeWithOneOK) {
    struct Case {
        int kind;
        int notice;
    };
    // These two kinds take their text from the notices rather than the message rows, yet share the
    // OK-only layout with its null Yes button.
    for (const Case c : {Case{kPurseFullKind, kNoticePurseFull},
                         Case{kBoxItemExpiredKind, kNoticeBoxItemExpired}}) {
        SCOPED_TRACE(c.kind);
        ui().CreatePopupYN(c.kind);
        ASSERT_NE(ui().PopupText(), nullptr);
        EXPECT_EQ(ui().PopupText()->text(), NoticeText(c.notice, kLangEnglish));
        EXPECT_EQ(ui().PopupYesButton(), nullptr);
        EXPECT_NE(ui().PopupNoButton(), nullptr);
        ui().CreatePopupYN(0);
    }
}

TEST_F(PopupTest, ASecondCallOnlyClosesTheOpenPopup) {
    ui().CreatePopupYN(8);
    ASSERT_EQ(onLayerShowing("yesno_background.png"), 1u);
    // Asking for a different kind does not swap the question: kind 7 is dropped and 8 closes. Only
    // the third call, made with nothing open, shows 7.
    ui().CreatePopupYN(7);
    EXPECT_FALSE(ui().IsPopupYNOpen());
    EXPECT_EQ(onLayerShowing("yesno_background.png"), 0u);

    ui().CreatePopupYN(7);
    ASSERT_TRUE(ui().IsPopupYNOpen());
    EXPECT_EQ(ui().PopupYNKind(), 7);
    EXPECT_EQ(ui().PopupText()->text(), MessageText(7, 1));
}

TEST_F(PopupTest, BouncesInAndFindsItsButtons) {
    ui().CreatePopupYN(5);
    // The hit test answers 0 during the bounce, so the button checks below need the finished
    // popup.
    settle();
    EXPECT_NEAR(ui().PopupBackground()->scale(), 1.0f, 1e-4);
    // The hit test returns 8 for Yes, 9 for No and 0 for a point on neither.
    EXPECT_EQ(ui().PopupYNButtonAt(onScreen(ui().PopupYesButton())), 8);
    EXPECT_EQ(ui().PopupYNButtonAt(onScreen(ui().PopupNoButton())), 9);
    // This point is at height 96 + 50 = 146 inside the box, over the message and well above the
    // buttons at 50.
    EXPECT_EQ(ui().PopupYNButtonAt({W / 2, H / 2 + 50}), 0);

    ui().CreatePopupYN(0);
    ui().CreatePopupYN(4);
    settle();
    // H/2 − 96 is the box's lower edge, so the point is at (210, 50) inside it. The lone OK
    // answers 9, the No code, although it wears the yes picture.
    EXPECT_EQ(ui().PopupYNButtonAt({W / 2, H / 2 - 96 + 50}), 9);  // the single OK, centred
}

// While a question or the fairy's offer bounces in, its buttons take no press: the second
// click of the double click that opened it (or of the first of two questions) would land on
// them before the player has read them.
TEST_F(PopupTest, NoButtonAnswersWhileItsPopupBouncesIn) {
    // Plain function pointers let one loop drive both popups; the lambdas convert to them because
    // they capture nothing.
    struct Case {
        const char* what;
        void (*open)();
        int (*buttonAt)(engine::Vec2);
        engine::Sprite* (*yes)();
    };
    const Case cases[] = {
        {"a question", [] { ui().CreatePopupYN(5); },
         [](engine::Vec2 p) { return ui().PopupYNButtonAt(p); },
         [] { return ui().PopupYesButton(); }},
        {"the fairy's offer", [] { ui().CreateFairyPopupYN(1); },
         [](engine::Vec2 p) { return ui().FairyButtonAt(p); },
         [] { return ui().FairyYesButton(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        // Worked out once, as the popup opens, and used for the three checks: the same point must
        // be refused twice and then accepted, so only the progress of the bounce can change the
        // answer.
        const engine::Vec2 yes = onScreen(c.yes());
        EXPECT_EQ(c.buttonAt(yes), 0) << "as it opens";
        // Nine ticks still fall inside the bounce, so the button must go on refusing.
        ticks(9);
        EXPECT_EQ(c.buttonAt(yes), 0) << "a double click later";
        settle();
        EXPECT_EQ(c.buttonAt(yes), 8) << "once it stands";
    }
}

TEST_F(PopupTest, KoreanAndJapaneseUseTheirTrueTypeFonts) {
    struct Case {
        engine::Language lang;
        int index;
        const char* font;
    };
    for (const Case& c : {Case{engine::Language::Korean, 0, "fonts/BMHANNA_11yrs_ttf.ttf"},
                          Case{engine::Language::Japanese, 2, "fonts/PixelMplus10-Regular.ttf"}}) {
        // The language has to be set before the popup is created, since the label gets its font
        // and text at creation.
        engine::setLanguage(c.lang);
        ui().CreatePopupYN(6);
        engine::Label* text = ui().PopupText();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->fontKind(), engine::Label::FontKind::TrueType);
        EXPECT_EQ(text->fontFile(), c.font);
        EXPECT_EQ(text->fontSize(), 17.0f);
        // Kind 6 reads row 35, so only the column changes with the language.
        EXPECT_EQ(text->text(), MessageText(35, c.index));
        ui().CreatePopupYN(0);
    }
}

TEST_F(PopupTest, AReplacedSceneTakesThePiecesWithIt) {
    // The bar is given its layer directly, while the popups below go to the parent set in SetUp.
    // Five different pieces are open when the scene goes, so each handle is tested for letting go.
    ui().CreateInfoBar(layer_);
    ui().CreatePopupYN(6);
    ui().CreateOptions(0);
    ui().CreateTutorialPopup(0);
    ui().CreateFairyPopupYN(1);
    // The tick after the replacement lets the old scene go; the handles are read only after that.
    engine::Director::instance().replaceScene(engine::Scene::create());
    ticks(1);
    EXPECT_FALSE(ui().IsPopupYNOpen());
    EXPECT_FALSE(ui().IsOptionsOpen());
    EXPECT_FALSE(ui().IsTutorialOpen());
    EXPECT_FALSE(ui().IsFairyPopupOpen());
    EXPECT_FALSE(ui().HasInfoBar());
    EXPECT_FALSE(ui().IsRecoveryClockRunning());
    // Nothing is tracked, so these touch no freed node.
    ui().CreatePopupYN(0);
    ui().DeleteInfoBar();
    ui().DeleteTutorialPopup();
    ui().CreatePopupYN(6);  // no parent: nothing to draw into
    EXPECT_FALSE(ui().IsPopupYNOpen());
}

TEST_F(PopupTest, PiecesClearedByTheirSceneReadClosedAndOpenAgain) {
    // Ten AP out of a hundred leaves points to recover, so the recovery clock runs once the bar
    // exists.
    data().APtotalSave(100);
    data().APpresentSave(10);
    ui().CreateInfoBar(layer_);
    ui().CreatePopupYN(6);
    ASSERT_TRUE(ui().IsRecoveryClockRunning());
    layer_->removeAllChildren();  // outside a tick: every piece is freed at once
    EXPECT_FALSE(ui().HasInfoBar());
    EXPECT_FALSE(ui().IsRecoveryClockRunning());
    // The count is noted after the bar has gone; sixty checks must then leave it untouched,
    // because the clock depends on the bar.
    const int count = m_RecoveryTimeCount;
    for (int i = 0; i < 60; ++i) ui().APRecoveryCheck();
    EXPECT_EQ(m_RecoveryTimeCount, count) << "no bar, no clock";
    // A handle still reading open would turn the next create call into a close, and the player
    // would have to ask twice.
    EXPECT_FALSE(ui().IsPopupYNOpen());
    EXPECT_EQ(ui().PopupYNKind(), 0);
    EXPECT_EQ(ui().PopupYNButtonAt({W / 2, H / 2}), 0);

    ui().CreatePopupYN(6);  // the first call opens, as nothing is open any more
    EXPECT_TRUE(ui().IsPopupYNOpen());
    EXPECT_EQ(onLayerShowing("yesno_background.png"), 1u);
}

TEST_F(PopupTest, ALayerClearedAndRebuiltInOneTickKeepsTheNewPieces) {
    ui().CreateInfoBar(layer_);
    // As a scene's teardown does inside its tick: the old pieces die only at the tick's end.
    layer_->schedule("rebuild", [this](float) {
        // Unscheduling first makes the rebuild run once instead of on each tick.
        layer_->unschedule("rebuild");
        layer_->removeAllChildren();
        // The new bar is made while the old one is still waiting to be freed. When the old one
        // dies, its clean-up must not clear the handles that now point at the new one.
        ui().CreateInfoBar(layer_);
    });
    ticks(1);
    EXPECT_TRUE(ui().HasInfoBar());
    // Having a bar is not enough: the tracked background must be the one on the layer, not the
    // removed one.
    EXPECT_FALSE(ui().InfoBarBackground()->isDetached());
}

TEST_F(PopupTest, FairyOfferHasItsRewardAndTwoButtons) {
    ui().CreateFairyPopupYN(1);
    ASSERT_TRUE(ui().IsFairyPopupOpen());
    engine::Sprite* box = ui().FairyBackground();
    // The name is kept as a string because it is needed again at the end, when the box itself is
    // gone.
    const std::string boxPicture = textureOf(box);
    ASSERT_EQ(onLayerShowing(boxPicture), 1u);
    EXPECT_EQ(box->zOrder(), 10);
    EXPECT_EQ(box->scale(), 0.0f);
    EXPECT_EQ(textureOf(ui().FairyNoButton()), "button_nothanks.png");
    EXPECT_EQ(ui().FairyNoButton()->position(), (engine::Vec2{110, 50}));
    EXPECT_EQ(textureOf(ui().FairyYesButton()), "button_ok2.png");
    EXPECT_EQ(ui().FairyYesButton()->position(), (engine::Vec2{310, 50}));

    bool sawText = false;
    engine::Label* reward = nullptr;
    engine::Sprite* potion = nullptr;
    // The text, the reward line and the potion are found among the box's children by what they
    // show.
    for (const auto& child : box->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
            if (label->text() == "Play with you friends!") sawText = true;
            if (label->text() == "Reward :      x 1") reward = label;
        }
        if (auto* s = dynamic_cast<engine::Sprite*>(child.get()))
            if (textureOf(s) == "potion.png") potion = s;
    }
    EXPECT_TRUE(sawText);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->position(), (engine::Vec2{142, 100}));
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->position().y, 100);
    // The potion stands in the gap the label leaves between "Reward :" and "x 1", clear of
    // both words (it covered the x).
    const auto widthOf = [&](const char* text) {
        // The probe exists only to be measured at the reward line's place and size, and is removed
        // again so the box keeps its own children.
        engine::Label* probe = ImageFont::Create(box, text, kFontList[kLangEnglish], {0, 0.5f}, 255,
                                                 {142, 100}, 0.5f, 11);
        const float width = probe->boundingBox().size.width;
        probe->removeFromParent();
        return width;
    };
    // The label is anchored at its left edge, so "Reward :" ends at 142 plus its width. The "x 1"
    // is measured back from the label's right edge, which avoids counting the spaces between them.
    const float wordsEnd = 142 + widthOf("Reward :");
    const float countStart = reward->boundingBox().maxX() - widthOf("x 1");
    const engine::Rect drawn = potion->boundingBox();
    EXPECT_GE(drawn.minX(), wordsEnd + 2) << "the potion touches \"Reward :\"";
    EXPECT_LE(drawn.maxX(), countStart - 2) << "the potion covers \"x 1\"";

    settle();
    EXPECT_EQ(ui().FairyButtonAt(onScreen(ui().FairyYesButton())), 8);
    EXPECT_EQ(ui().FairyButtonAt(onScreen(ui().FairyNoButton())), 9);

    ui().CreateFairyPopupYN(1);  // any call while open closes it
    EXPECT_FALSE(ui().IsFairyPopupOpen());
    EXPECT_EQ(onLayerShowing(boxPicture), 0u);
}

TEST_F(PopupTest, TutorialPictureIsNumberedFromOneInThePlayersLanguage) {
    // k counts from zero while the file name counts from one with two digits: 0 gives 01, 9 gives
    // 10 and 16 gives 17, followed by en, kr or jp.
    struct Case {
        engine::Language lang;
        int k;
        const char* file;
    };
    for (const Case& c : {Case{engine::Language::English, 0, "popup_tuto01en.png"},
                          Case{engine::Language::Korean, 9, "popup_tuto10kr.png"},
                          Case{engine::Language::Japanese, 16, "popup_tuto17jp.png"}}) {
        engine::setLanguage(c.lang);
        ui().CreateTutorialPopup(c.k);
        ASSERT_TRUE(ui().IsTutorialOpen());
        EXPECT_EQ(textureOf(ui().TutorialPicture()), c.file);
        EXPECT_EQ(ui().TutorialPicture()->scale(), 0.0f);
        EXPECT_EQ(ui().TutorialOKButton()->position(), (engine::Vec2{260, 0}));
        ui().DeleteTutorialPopup();
        EXPECT_FALSE(ui().IsTutorialOpen());
    }
}

TEST_F(PopupTest, TutorialOKIsFoundThroughThePictureOffset) {
    ui().CreateTutorialPopup(3);
    settle();
    // The tutorial picture is 460 wide rather than 420, so the default box size would put the
    // point 20 to the right of the button.
    engine::Vec2 ok = onScreen(ui().TutorialOKButton(), {460, 192});
    EXPECT_TRUE(ui().TutorialOKAt(ok));
    // The scenes' own test: the layout point moved by (230 − W/2, 96 − H/2).
    engine::Vec2 local = Common::PopupSetupXY(ok, {230 - W / 2, 96 - H / 2});
    // The offset undoes what onScreen added: a child at x 260 goes to 260 + W/2 − 230, and adding
    // 230 − W/2 brings it back to 260.
    EXPECT_TRUE(ui().TutorialOKButton()->boundingBox().contains(local));
    EXPECT_FALSE(ui().TutorialOKAt({W / 2, H / 2 + 60}));
}

TEST_F(PopupTest, ASecondTutorialPictureReplacesTheFirstOnScreen) {
    ui().CreateTutorialPopup(0);
    ASSERT_EQ(onLayerShowing("popup_tuto01en.png"), 1u);
    // Unlike the questions, a second call here takes the old picture down and shows the new one at
    // once; index 11 gives picture 12.
    ui().CreateTutorialPopup(11);
    EXPECT_EQ(onLayerShowing("popup_tuto01en.png"), 0u);
    EXPECT_EQ(onLayerShowing("popup_tuto12en.png"), 1u);
    EXPECT_EQ(textureOf(ui().TutorialPicture()), "popup_tuto12en.png");
}

TEST_F(PopupTest, MissingPicturesOpenNothing) {
    // Removing the file is not enough, as a texture already in the cache would still be found. The
    // fairy's offer depends on this same picture, so both must refuse to open.
    std::filesystem::remove(folder_ / "yesno_background.png");
    engine::TextureCache::instance().clear();
    ui().CreatePopupYN(4);
    ui().CreateFairyPopupYN(1);
    EXPECT_FALSE(ui().IsPopupYNOpen());
    EXPECT_FALSE(ui().IsFairyPopupOpen());
    ticks(1);
    EXPECT_EQ(layer_->childCount(), 0u);  // not even the dimmers stay behind
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(engine::Color3 c) {
    // Turns a stored 0 to 255 channel into linear light. Very dark values use the straight line:
    // 10 gives 0.0392 and stays on it, while 11 gives 0.0431 and takes the power curve.
    auto channel = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(engine::Color3 a, engine::Color3 b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Taking the larger value on top makes the order of the colours irrelevant. Equal colours give
    // 1, and black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The message box's paper, as the asset generator paints yesno_background.png.
constexpr engine::Color3 kCream{0xf2, 0xe2, 0xc0};

TEST_F(PopupTest, EveryTextOnTheCreamBoxReadsInEveryLanguage) {
    for (engine::Language lang :
         {engine::Language::Korean, engine::Language::English, engine::Language::Japanese}) {
        engine::setLanguage(lang);
        int count = 0;
        // Walking the catalogue itself means a kind added later is checked here without touching
        // this test.
        const PopupKindInfo* kinds = PopupKinds(count);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(kinds[i].kind);
            ui().CreatePopupYN(kinds[i].kind);
            ASSERT_NE(ui().PopupText(), nullptr);
            // The cream has a luminance of about 0.77, so a ratio of 4.5 needs text no brighter
            // than about 0.13. White text would reach only about 1.3.
            EXPECT_GE(Contrast(ui().PopupText()->color(), kCream), 4.5) << "language " << int(lang);
            ui().CreatePopupYN(0);
        }
        ui().CreateFairyPopupYN(1);
        int labels = 0;
        for (const auto& child : ui().FairyBackground()->children()) {
            if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
                ++labels;
                EXPECT_GE(Contrast(label->color(), kCream), 4.5)
                    << label->text() << ", language " << int(lang);
            }
        }
        // Guards the loop above: if no labels were found, no contrast would be checked and the
        // test would pass on nothing.
        EXPECT_EQ(labels, 2);
        ui().CreateFairyPopupYN(0);
    }
}

}  // namespace
}  // namespace shelltest
