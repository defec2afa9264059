// The list gallery: its pages move on with a tap or with time, a drag over a list does not,
// and its sample game never reaches the player's save.

#include "ui/list_gallery.h"

#include <filesystem>

#include "platform/engine/clock.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "support/picture_folder.h"
#include "ui/item_popups.h"
#include "ui/list_scroll_view.h"
#include "ui/lists_fixture.h"

namespace liststest {
namespace {

class GalleryTest : public ListsTest {
protected:
    // The gallery is the running scene's first child. The cast gives null if that child is of
    // another type, so a caller should assert the pointer before using it.
    ListGallery* start() {
        engine::Director::instance().runWithScene(ListGallery::scene());
        return dynamic_cast<ListGallery*>(
            engine::Director::instance().runningScene()->children().front().get());
    }
    // Takes points with the origin at the bottom left and flips y for the queue: y 100 is queued
    // as 220. The single tick delivers the touch before the next check.
    static void touch(engine::TouchPhase phase, engine::Vec2 p) {
        engine::Director::instance().queueTouch(phase, {p.x, 320 - p.y});
        ticks(1);
    }
    static void tap(engine::Vec2 p) {
        touch(engine::TouchPhase::Began, p);
        touch(engine::TouchPhase::Ended, p);
    }
    // An unknown name is recorded as a failure without ending the test; the 0 then names the first
    // page.
    size_t pageNamed(const std::string& name) {
        const auto names = ListGallery::PageNames();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return i;
        ADD_FAILURE() << "no page " << name;
        return 0;
    }
};

TEST_F(GalleryTest, ATapOrTheTimeMovesOnAndTheLastPageLeadsBackToTheFirst) {
    ListGallery* gallery = start();
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->CurrentPage(), 0u);
    tap({300, 100});
    EXPECT_EQ(gallery->CurrentPage(), 1u);
    ticks(ListGallery::kPageTicks);
    EXPECT_EQ(gallery->CurrentPage(), 2u);
    // The loop ends only when the last page leads back to page 0. It taps in another corner than
    // the first tap did.
    const size_t pages = ListGallery::PageNames().size();
    while (gallery->CurrentPage() != 0) tap({20, 300});
    EXPECT_EQ(gallery->Rounds(), 1);
    EXPECT_GE(pages, 19u);
}

TEST_F(GalleryTest, DraggingAListScrollsItInsteadOfMovingOn) {
    ListGallery* gallery = start();
    const size_t many = pageNamed("200 ROWS (DRAG OR WHEEL)");
    while (gallery->CurrentPage() != many) gallery->NextPage();
    ListScrollView* list = gallery->List();
    ASSERT_NE(list, nullptr);
    // Rows hang downwards from the container's origin, so the height is negative: 200 rows of 108
    // points give -21600.
    EXPECT_FLOAT_EQ(list->getContentSize().height, -200 * 108.0f);
    touch(engine::TouchPhase::Began, {300, 100});
    // Ten moves of 10 points carry the finger 100 points. The check below asks only for more than
    // 80, as the step that crosses the drag threshold does not scroll.
    for (float y = 110; y <= 200; y += 10) touch(engine::TouchPhase::Moved, {300, y});
    touch(engine::TouchPhase::Ended, {300, 200});
    EXPECT_EQ(gallery->CurrentPage(), many);
    EXPECT_GT(list->getContentOffset().y, 80);
}

TEST_F(GalleryTest, TheSamplesShowWhatThePagesAreAbout) {
    ListGallery* gallery = start();
    const ListGallerySamples& s = gallery->Samples();
    EXPECT_EQ(itemi_info[s.plusTwoSword].enhance, 2);
    EXPECT_EQ(itemi_info[s.fastSword].row, 4);
    // The indices are asserted before they subscript itemi_info. A pair must be two different
    // records of the same row, not one record named twice.
    for (const auto& pair : s.forgePairs) {
        ASSERT_GE(pair[0], 0);
        ASSERT_GE(pair[1], 0);
        EXPECT_NE(pair[0], pair[1]);
        EXPECT_EQ(itemi_info[pair[0]].row, itemi_info[pair[1]].row);
    }
    engine::WallClock::instance().setFixed(kNow + 100);  // time passes while the pages show
    const size_t forge = pageNamed("FORGE POPUP: 7200 S LEFT");
    while (gallery->CurrentPage() != forge) gallery->NextPage();
    EXPECT_EQ(ItemPopups().forge.potionPrice, 3);
    EXPECT_EQ(ItemPopups().forge.goldPrice, 130000);
    // The checks from here on depend on page order: the title choice follows the forge popup
    // directly, and the soldier popup follows that.
    gallery->NextPage();  // the title choice
    EXPECT_NE(ItemPopups().title.titleButtons[1], nullptr);
    EXPECT_NE(ItemPopups().title.titleButtons[4], nullptr);
    EXPECT_EQ(ItemPopups().title.titleButtons[0], nullptr);
    gallery->NextPage();
    EXPECT_FALSE(ItemPopups().title.isOpen());
    EXPECT_TRUE(ItemPopups().soldier.isOpen());
}

TEST_F(GalleryTest, TheSampleGameNeverReachesThePlayersSave) {
    const auto folder = testsupport::makeTestFolder("gw-list-gallery");
    const std::string file = (folder / "save.db").string();
    // The file store must be current before the gold is saved and the gallery starts, so that 1234
    // is the player's own value on disk.
    storage::setCurrent(storage::SettingsStore::open(file));
    data()->GSave(1234);
    start();
    ticks(3);
    // The rich sample gold is visible through the same data() call while the gallery runs, which
    // is what makes the later 1234 meaningful.
    EXPECT_EQ(data()->GLoad(), kGalleryRichGold);
    // The gallery's scene goes first, then the current store is swapped for one in memory, and
    // only then is the file opened again.
    engine::Director::instance().reset();
    storage::setCurrent(storage::SettingsStore::inMemory());
    auto reopened = storage::SettingsStore::open(file);
    const auto before = reopened->snapshot();
    EXPECT_FALSE(before.empty());
    storage::setCurrent(std::move(reopened));
    EXPECT_EQ(data()->GLoad(), 1234);
    // The current store must stop using the file before its folder is deleted.
    storage::setCurrent(storage::SettingsStore::inMemory());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace liststest
