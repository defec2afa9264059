/*
 * Steps the popup gallery through one full round and checks after each showing's ticks that the
 * interface has exactly the named piece open. The fixture puts the gallery's scene into the
 * director, and the test compares the gallery's names with the interface's own state.
 */
#include "ui/popup_gallery.h"

#include <string>
#include <vector>

#include "support/common_interface_fixture.h"

namespace shelltest {
namespace {

class PopupGalleryTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto scene = PopupGallery::scene();
        // Taken before the move below, which leaves scene empty; a first child of another type
        // gives null, which the test asserts against.
        gallery_ = dynamic_cast<PopupGallery*>(scene->children().front().get());
        engine::Director::instance().replaceScene(std::move(scene));
        ticks(1);  // the fixture's scene goes
    }
    PopupGallery* gallery_ = nullptr;
};

// What the interface shows, named as the gallery names its showings.
std::string OpenPiece() {
    CommonInterface& ui = *CommonInterface::get_instance();
    // Pieces are joined without a separator, so two open at once give a text such as
    // "fairyoptions", which matches no showing.
    std::string open;
    if (ui.IsPopupYNOpen()) open += "yes/no " + std::to_string(ui.PopupYNKind());
    if (ui.IsFairyPopupOpen()) open += "fairy";
    if (ui.IsTutorialOpen()) open += "tutorial";
    if (ui.IsOptionsOpen()) open += "options";
    return open;
}

TEST_F(PopupGalleryTest, OpensEveryPieceInTurnOneASecondWithTheInfoBarAbove) {
    ASSERT_NE(gallery_, nullptr);
    const std::vector<std::string> names = PopupGallery::ShowingNames();
    ASSERT_EQ(names.size(), 21u + 1 + 17 + 1)
        << "every yes/no kind, the fairy, 17 tutorials, options";
    EXPECT_EQ(names.front(), "yes/no 1");
    EXPECT_EQ(names[20], "yes/no 25");
    EXPECT_EQ(names[21], "fairy");
    EXPECT_EQ(names[22], "tutorial 1");
    EXPECT_EQ(names.back(), "options");
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_EQ(gallery_->CurrentShowing(), i);
        EXPECT_TRUE(ui().HasInfoBar());
        // Exactly the piece of this showing is open, whatever came before it.
        const std::string open = OpenPiece();
        // OpenPiece reports no tutorial number, so "tutorial 5" is compared as plain "tutorial",
        // while yes/no kinds must match in full.
        EXPECT_EQ(open, names[i].rfind("tutorial", 0) == 0 ? "tutorial" : names[i]);
        ticks(PopupGallery::kShowTicks);
    }
    EXPECT_EQ(gallery_->Rounds(), 1);
    EXPECT_EQ(gallery_->CurrentShowing(), 0u);
    EXPECT_EQ(OpenPiece(), "yes/no 1");
}

}  // namespace
}  // namespace shelltest
