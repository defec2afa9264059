/*
 * Runs a slideshow of list rows and popups over a prepared sample game. A static table pairs each
 * page's name with a function that builds it under page_root_, either through ShowRows, which
 * wraps rows in a scrolling list, or through the item manager's popup calls. Ticks and taps both
 * lead to NextPage, which advances the index and has ShowPage clear the old page, reset the gold
 * and build the new one. The samples have to be prepared before the first page is shown, because
 * the builders read item positions from them.
 */
#include "ui/list_gallery.h"

#include "battle/fighter_stats.h"
#include "content/numbered_text.h"
#include "economy/item_manager.h"
#include "economy/item_tables.h"
#include "platform/engine/clock.h"
#include "platform/engine/events.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/device_wh.h"
#include "ui/item_parts.h"
#include "ui/item_popups.h"
#include "ui/list_scroll_view.h"
#include "ui/scroll_view_manager.h"

namespace {

constexpr long kSeed = 20261224;
constexpr float kRowPitch = 108;
constexpr float kCellWidth = 106;
// Vertical distance between lines of cells, while kCellWidth is the horizontal step within a line.
constexpr float kCellPitch = 124;
constexpr int kCellsPerLine = 3;
constexpr int kManyRows = 200;

engine::Vec2 Screen() {
    return DeviceWH::WH();
}
// The lists sit where the shop and the equipment screen put theirs.
engine::Size ListViewSize() {
    return {340, Screen().y - 84};
}
engine::Vec2 ListViewAt() {
    return {Screen().x / 2 - 61, 10};
}

ItemManager* Items() {
    return ItemManager::get_instance();
}

}  // namespace

// The table is built on the first call and shared by every gallery. Its functions capture nothing
// and get the gallery as an argument, so no entry can hold on to a destroyed one.
const std::vector<ListGallery::Page>& ListGallery::Pages() {
    static const std::vector<Page> pages = {
        {"COLLECTION CELLS", [](ListGallery& g) { g.ShowCollection(); }},
        {"KEEPING BOX ROWS",
         [](ListGallery& g) {
             g.ShowRows(
                 [](engine::Node* c, int i) {
                     const ItemRecord& item = items_info[i];
                     // Seconds left of the 86400 (24 hours) that run from the stamp. A stamp 3725
                     // seconds old leaves 82675.
                     const int left = int(item.stamp + 86400 - engine::WallClock::instance().now());
                     auto* row = c->addChild(std::make_unique<ScrollViewManager>());
                     row->CreateShopScrollImage(ScrollViewManager::kKeepingBox, {0, -kRowPitch * i},
                                                i, left);
                 },
                 3, kRowPitch);
         }},
        {"GOLD PACKS",
         [](ListGallery& g) {
             g.ShowRows(
                 [](engine::Node* c, int i) {
                     auto* row = c->addChild(std::make_unique<ScrollViewManager>());
                     // Packs are numbered from 1 but placed from 0, hence i + 1 for the number and
                     // plain i for the position.
                     row->CreateShopScrollImage(ScrollViewManager::kGoldPack, {0, -kRowPitch * i},
                                                i + 1, 0);
                 },
                 3, kRowPitch);
         }},
        {"AP POTION PACKS",
         [](ListGallery& g) {
             g.ShowRows(
                 [](engine::Node* c, int i) {
                     auto* row = c->addChild(std::make_unique<ScrollViewManager>());
                     row->CreateShopScrollImage(ScrollViewManager::kPotionPack, {0, -kRowPitch * i},
                                                i + 1, 0);
                 },
                 4, kRowPitch);
         }},
        {"GACHA BOXES",
         [](ListGallery& g) {
             g.ShowRows(
                 [](engine::Node* c, int i) {
                     auto* row = c->addChild(std::make_unique<ScrollViewManager>());
                     row->CreateShopScrollImage(ScrollViewManager::kGachaBox, {0, -kRowPitch * i},
                                                i + 1, 0);
                 },
                 2, kRowPitch);
         }},
        {"EQUIPMENT ROWS AND ADDING SLOT", [](ListGallery& g) { g.ShowEquipmentRows(0); }},
        {"200 ROWS (DRAG OR WHEEL)", [](ListGallery& g) { g.ShowEquipmentRows(kManyRows); }},
        {"FORGE ROWS", [](ListGallery& g) { g.ShowForgeRows(kGalleryRichGold); }},
        {"FORGE ROWS, 1999 GOLD", [](ListGallery& g) { g.ShowForgeRows(kGalleryPoorGold); }},
        {"PUB CANDIDATE ROWS",
         [](ListGallery& g) {
             g.ShowRows(
                 [](engine::Node* c, int i) {
                     auto* row = c->addChild(std::make_unique<ScrollViewManager>());
                     row->CreateBarScrollImage(0, {0, -kRowPitch * i}, i);
                 },
                 kCandidates, kRowPitch);
         }},
        {"ITEM POPUP: +2 SWORD",
         [](ListGallery& g) {
             Items()->CreateItemInfoPopup(g.samples_.plusTwoSword, 0, g.page_root_);
         }},
        {"ITEM POPUP: ARMOUR WITH A TITLE",
         [](ListGallery& g) {
             Items()->CreateItemInfoPopup(g.samples_.propertyArmour, 0, g.page_root_);
         }},
        {"ITEM POPUP: KEEPING BOX HELMET",
         [](ListGallery& g) {
             // The second argument is 1 here because the index is a keeping-box place; the
             // inventory pages pass 0. Place 2 of the samples holds the helmet.
             Items()->CreateItemInfoPopup(g.samples_.firstBoxItem + 2, 1, g.page_root_);
         }},
        {"GACHA RESULT",
         [](ListGallery& g) {
             // The prize goes to the sample game, which has room for it.
             Items()->CreateItemGachaPopup(1, 9, g.page_root_);
         }},
        {"FORGE POPUP: 7200 S LEFT",
         [](ListGallery& g) {
             // However long the earlier pages took, the job has two hours left right now.
             ForgeJob& job = itemstr_info[0];
             // Solves start + duration - now = 7200 for start. With a duration of 10800 the job
             // starts at now - 3600. Setting it on each visit keeps the page the same in later
             // rounds.
             job.start = engine::WallClock::instance().now() + 7200 - job.duration;
             Items()->CreateForgePopup(1, g.page_root_);
         }},
        {"TITLE CHOICE",
         [](ListGallery& g) {
             Items()->Item_PropertiesCount(3, g.samples_.titleCopy);
             Items()->CreateTitleSelectPopup(g.page_root_, false);
             // Preselects title 5, one of the properties carried by the sample helmet's spare
             // copies, so the page shows a choice already made.
             Items()->chosen_title = 5;
             ShowChosenTitle(5);
         }},
        {"MERCENARY POPUP",
         [](ListGallery& g) {
             const MercenaryRecord& m = soldata_info;
             // The popup doesn't work out fighting values itself, so they are computed here from
             // the same level and rows that it will read from the record.
             FighterStats s = SoldierStats(m.level, m.weapon_row, m.armour_row, m.helmet_row);
             Items()->CreateSolInfoPopup(1, s.hp, s.attack, s.defence, s.speed, g.page_root_);
         }},
        {"MERCENARY POPUP: LAPSED",
         [](ListGallery& g) {
             const MercenaryRecord& m = soldata_info;
             FighterStats s = SoldierStats(m.level, m.weapon_row, m.armour_row, m.helmet_row);
             Items()->CreateSolInfoPopup(0, s.hp, s.attack, s.defence, s.speed, g.page_root_);
         }},
        {"CANDIDATE POPUP",
         [](ListGallery& g) {
             const CandidateRecord& c = waitsoldata_info[0];
             FighterStats s = SoldierStats(c.level, c.weapon_row, c.armour_row, c.helmet_row);
             Items()->CreateWaitSolInfoPopup(0, s.hp, s.attack, s.defence, s.speed, g.page_root_);
         }},
    };
    return pages;
}

// Names come in page order, so an index from CurrentPage fits this list. No gallery has to exist.
std::vector<std::string> ListGallery::PageNames() {
    std::vector<std::string> names;
    for (const Page& p : Pages()) names.emplace_back(p.name);
    return names;
}

std::unique_ptr<engine::Scene> ListGallery::scene() {
    return engine::Scene::withLayer(std::make_unique<ListGallery>());
}

ListGallery::ListGallery() {
    engine::log("ListGallery");
    // Replaces the current store and resets the global game state, so it has to run before
    // ShowPage builds anything from them.
    samples_ = PrepareListGallerySamples(kSeed, engine::WallClock::instance().now());
    setTouchEnabled(true);
    const engine::Vec2 wh = Screen();
    AddPicture(this, "shop_background.png", {wh.x / 2, 0}, {0.5f, 0});
    AddPicture(this, "list_background.png", {104 + wh.x / 2, wh.y - 63}, {0.5f, 1});
    caption_ = AddNumberText(this, "", {8, wh.y - 8}, 0.5f, {0, 1}, 40);
    // The elapsed time is ignored: pages advance by the number of ticks, not by seconds.
    schedule("ListGallery::Tick", [this](float) { Tick(); });
    ShowPage();
}

ListGallery::~ListGallery() {
    engine::log("~ListGallery");
}

void ListGallery::ClearPage() {
    // The popups go with the page's node; the title popup's handles too.
    if (ItemPopups().title.isOpen()) Items()->CreateTitleSelectPopup(nullptr, false);
    // The item manager holds the popups' pieces, so they are deleted while their parent node still
    // exists; page_root_ goes last.
    Items()->DeleteItemInfoPopup();
    Items()->DeleteItemGachaPopup();
    Items()->DeleteForgePopup();
    Items()->DeleteSolInfoPopup();
    Items()->DeleteWaitSolInfoPopup();
    // Null on the first call, which comes from the constructor before any page was built.
    if (page_root_ != nullptr) page_root_->removeFromParent();
    page_root_ = nullptr;
    // The list belonged to the removed page, so the pointer must not outlive it; onTouchMoved
    // tests it for null.
    list_ = nullptr;
}

void ListGallery::ShowPage() {
    ClearPage();
    page_root_ = addChild(engine::Node::create(), 1);
    const std::vector<Page>& pages = Pages();
    if (caption_ != nullptr)
        caption_->setText(NumberedText("%d/%d  ", int(page_ + 1), int(pages.size())) +
                          pages[page_].name + "   (TAP: NEXT)");
    // Restores the gold before every page, since the poor forge page saves 1999 and the next page
    // would otherwise inherit it. It must precede show, which may save another amount.
    DataManager::get_instance()->GSave(kGalleryRichGold);
    pages[page_].show(*this);
    ticks_ = 0;
}

void ListGallery::NextPage() {
    // Wraps after the last page: with 19 pages, index 18 steps to 19, returns to 0 and counts one
    // round.
    if (++page_ >= Pages().size()) {
        page_ = 0;
        ++rounds_;
    }
    ShowPage();
}

void ListGallery::Tick() {
    // The 240th tick since the page was shown or last touched by a move turns it.
    if (++ticks_ >= kPageTicks) NextPage();
}

void ListGallery::onTouchBegan(const engine::Touch&) {
    dragged_ = false;
}

void ListGallery::onTouchMoved(const engine::Touch&) {
    // Set once and kept until the touch ends, so dragging back to the start is still no tap. On
    // popup pages list_ is null, and a finger that moves still turns the page when lifted.
    if (list_ != nullptr && list_->isTouchMoved()) dragged_ = true;
    ticks_ = 0;  // a page being looked at stays
}

void ListGallery::onTouchEnded(const engine::Touch&) {
    if (!dragged_) NextPage();
    dragged_ = false;
}

// --- page builders ----------------------------------------------------------------------------

void ListGallery::ShowRows(const std::function<void(engine::Node*, int)>& build, int rows,
                           float pitch) {
    // Calls build for each row at once and does not keep it, so builders may capture locals by
    // reference. Rows must place themselves at -pitch * i, as the list's height is reckoned from
    // the same pitch.
    const engine::Size view = ListViewSize();
    auto container = engine::Node::create();
    // Rows hang from the view's top: row i's top edge is i pitches below it.
    auto rowsNode = engine::Node::create();
    rowsNode->setPosition({0, view.height});
    for (int i = 0; i < rows; ++i) build(rowsNode.get(), i);
    container->addChild(std::move(rowsNode));
    auto list = ListScrollView::create(view, std::move(container));
    // The height is negative because rows extend downwards from the top: three rows at pitch 108
    // give -324.
    list->setContentSize({0, -pitch * float(rows)});
    list->setAnchorPoint({0, 0});
    list->setPosition(ListViewAt());
    list->setDirection(ListScrollView::kVertical);
    list->setContentOffset({0, 0});
    // page_root_ owns the list from here on; list_ only observes it.
    list_ = page_root_->addChild(std::move(list));
}

void ListGallery::ShowCollection() {
    // Rounds up so that a part-filled line counts: (64 + 2) / 3 = 22 lines, the last one holding
    // only cell 63.
    const int lines = (64 + kCellsPerLine - 1) / kCellsPerLine;
    ShowRows(
        [](engine::Node* c, int line) {
            for (int k = 0; k < kCellsPerLine; ++k) {
                const int index = line * kCellsPerLine + k;
                if (index >= 64) break;
                auto* cell = c->addChild(std::make_unique<ScrollViewManager>());
                cell->CreateShopScrollImage(ScrollViewManager::kCollectionCell,
                                            {6 + kCellWidth * float(k), -kCellPitch * float(line)},
                                            index, 0);
            }
        },
        lines, kCellPitch);
}

void ListGallery::ShowEquipmentRows(int count) {
    // Brings item_count up to date before the next line reads it.
    Items()->Total_ItemCount(0);
    const int items = Items()->item_count;
    // Zero means one row per item plus the slot row at the end; a positive count gives exactly
    // that many rows and no slot row.
    const int rows = count > 0 ? count : items + 1;
    ShowRows(
        [items, count](engine::Node* c, int i) {
            auto* row = c->addChild(std::make_unique<ScrollViewManager>());
            const engine::Vec2 at{0, -kRowPitch * float(i)};
            if (count == 0 && i == items) {
                row->CreateInvenScrollImage(ScrollViewManager::kSlotRowTab, at, 0);
                return;
            }
            // Repeats the inventory until the rows are filled: with 14 items, row 30 shows
            // position 30 % 14 = 2. A positive count therefore needs at least one item, as the
            // remainder by zero is undefined.
            const int position = i % items;
            const ItemRecord& item = itemi_info[position];
            // Weapons use their class as the tab; other kinds are shifted by 2, so kind 2 gives
            // tab 4 and kind 3 tab 5.
            const int tab = item.kind == 1 ? WeaponClassOf(item.row) : item.kind + 2;
            row->CreateInvenScrollImage(tab, at, position);
        },
        rows, kRowPitch);
}

void ListGallery::ShowForgeRows(int gold) {
    // Saved before the rows are built so that they see this amount, overriding the rich gold
    // ShowPage has just set.
    DataManager::get_instance()->GSave(gold);
    const ListGallerySamples& s = samples_;
    ShowRows(
        [&s](engine::Node* c, int i) {
            auto* row = c->addChild(std::make_unique<ScrollViewManager>());
            // Forges are numbered from 1, while forgePairs counts from 0: row 0 is forge 1 with
            // pair 0.
            row->CreateForgeScrollImage(i + 1, {0, -kRowPitch * float(i)}, s.forgePairs[i][0],
                                        s.forgePairs[i][1]);
        },
        3, kRowPitch);
}
