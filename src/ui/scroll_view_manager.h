#pragma once

#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

// One row of a scrolling list: the shop's keeping box, gold, potion and gacha rows, the
// equipment screen's item and slot rows, the forges' pair rows, the pub's candidate rows and
// the monster collection's cells.
//
// A list makes one ScrollViewManager per row, adds it to its container (ListScrollView) and
// calls one builder with the row's position, the top-left corner of the row in the
// container:
//
//     auto* row = container->addChild(std::make_unique<ScrollViewManager>());
//     row->CreateInvenScrollImage(tab, {0, H - 84 - 108.0f * i}, position);
//
// The row is a node of the container and owns every picture and text it made, so it goes
// away with the list; rebuilding a list removes the old rows and makes new ones. A row never
// updates itself: the shop's tick rewrites the keeping-box clock and the gacha texts through
// the handles below.
//
// The background is anchored at its top-left corner at the given position; every other
// element is a child of the background in its own coordinates (origin lower-left), except
// the candidate row's figure, name, level and values, which sit in the row's space next to
// the position. Handles a row kind does not have stay null, and so do those whose picture is
// missing. Scenes find the row under a touch with Common::ScrollXY and then test the
// buttons' bounding boxes (converted into the background's space); a dimmed button
// (IsButtonLive false) does nothing.
class ScrollViewManager : public engine::Node {
public:
    // CreateShopScrollImage's row types.
    enum ShopRow {
        kCollectionCell = 0,
        kKeepingBox = 1,
        kGoldPack = 2,
        kPotionPack = 3,
        kGachaBox = 4
    };
    static constexpr int kSlotRowTab = 6;  // CreateInvenScrollImage's tab for "ADDING SLOT"
    static constexpr uint8_t kDimmed = 100;

    ScrollViewManager();
    ~ScrollViewManager() override;

    // Monster collection cell (type 0, index 0-63 in collection order), keeping-box row
    // (type 1, index = keeping-box position, seconds = time left), gold pack (type 2, pack
    // 1-3), AP-potion pack (type 3, pack 1-4) or gacha box (type 4, box 1-2, which reads its
    // timer with DataManager::GachaTimeCheckLoad; seconds is not used). An index outside its
    // range, or an empty keeping-box place, builds nothing.
    void CreateShopScrollImage(int type, engine::Vec2 position, int index, int seconds);
    // Equipment row of tab 1-5 for the inventory record at `item`, or, for tab 6, the
    // "ADDING SLOT" row with the prices of one more slot.
    void CreateInvenScrollImage(int tab, engine::Vec2 position, int item);
    // Forge row of item kind 1-3 for the pair at inventory positions `best` (the copy to be
    // enhanced) and `second` (its partner): the result, its values after enhancement, the
    // job's time and gold price; the button is dimmed when the gold does not cover it.
    void CreateForgeScrollImage(int kind, engine::Vec2 position, int best, int second);
    // Pub row of candidate 0-2, reread from the store first; an empty place (level 0) shows
    // only "list_bar_empty.png".
    void CreateBarScrollImage(int ignored, engine::Vec2 position, int candidate);

    // A button the scenes may act on: it exists, is shown and is not dimmed.
    static bool IsButtonLive(const engine::Node* button);

    // What the row was built for: the builder's type (ShopRow), tab, forge kind or 0 for the
    // pub, and its index, inventory position or candidate; -1 before a builder ran.
    int RowType() const { return rowType_; }
    int RowIndex() const { return rowIndex_; }

    // --- handles --------------------------------------------------------------------------
    engine::Sprite* background = nullptr;
    engine::Sprite* itemPicture = nullptr;  // item rows, the forge's result, the monster
    engine::Sprite* rankBadge = nullptr;
    engine::Sprite* classIcon = nullptr;  // weapons: "attacktype0%d.png"
    engine::Label* nameLabel = nullptr;
    engine::Label* propertyLabel = nullptr;     // yellow, hidden (opacity 0) for property 0
    engine::Label* enhanceLabel = nullptr;      // "+%d"; the forge's result enhancement
    engine::Label* firstValueLabel = nullptr;   // attack / defence / hit-point bonus
    engine::Label* secondValueLabel = nullptr;  // speed "%.1f" / weight / critical

    engine::Sprite* infoButton = nullptr;  // "button_iteminfo.png"
    engine::Sprite* takeButton = nullptr;  // keeping box: "button_shopget.png"
    engine::Sprite* sellButton = nullptr;  // keeping box and equipment rows
    engine::Sprite* equipButton = nullptr;
    engine::Sprite* buyButton = nullptr;       // gold, potion and gacha rows
    engine::Sprite* goldSlotButton = nullptr;  // "ADDING SLOT": "button_gold.png"
    engine::Sprite* cashSlotButton = nullptr;  // "ADDING SLOT": "button_cash.png"
    engine::Sprite* forgeButton = nullptr;     // "button_get.png"
    engine::Sprite* hireButton = nullptr;

    engine::Label* priceLabel = nullptr;      // sale, pack, box, forge or hire price
    engine::Label* cashPriceLabel = nullptr;  // "ADDING SLOT": the potion price
    engine::Label* timeLabel = nullptr;       // keeping box: time left; forge: job time
    engine::Label* nextFreeLabel = nullptr;   // gacha: "Next Free ..." or hidden "00:00:00"
    engine::Label* amountLabel = nullptr;     // gold pack's gold, potion pack's count
    engine::Label* titleLabel = nullptr;      // "ADDING SLOT", the gacha box's name
    engine::Sprite* packPicture = nullptr;    // "gold%d.png", "ap%d.png", "gacha%d.png"
    engine::Sprite* currencyIcon = nullptr;   // "potion.png", "cash.png", "gold.png"
    engine::Sprite* coinIcon = nullptr;       // the gold pack's "gold.png" beside its amount

    engine::Label* killLabel = nullptr;  // collection: "%d Kill"

    engine::Sprite* copyPictures[2] = {};  // forge: the two copies, best first
    engine::Label* copyEnhanceLabels[2] = {};

    engine::Node* figure = nullptr;           // pub: the candidate's still figure
    engine::Label* levelLabel = nullptr;      // pub: "Lv.%d"
    engine::Label* hitPointsLabel = nullptr;  // pub: "%.0f"
    engine::Label* attackLabel = nullptr;     // pub: "%d"
    engine::Label* defenceLabel = nullptr;    // pub: "%d"
    engine::Label* speedLabel = nullptr;      // pub: "%.1f"

private:
    void BuildCollectionCell(engine::Vec2 position, int index);
    void BuildKeepingBoxRow(engine::Vec2 position, int boxPosition, int seconds);
    void BuildGoldPackRow(engine::Vec2 position, int pack);
    void BuildPotionPackRow(engine::Vec2 position, int pack);
    void BuildGachaBoxRow(engine::Vec2 position, int box);
    void BuildEquipmentRow(engine::Vec2 position, int item);
    void BuildSlotRow(engine::Vec2 position);

    // False when the picture is missing: the row then stays empty.
    bool AddBackground(const std::string& file, engine::Vec2 position);
    // The two values of an item at height y, the weapon's class icon one point above.
    void AddValues(int kind, int row, int enhance, float y);

    int rowType_ = -1;
    int rowIndex_ = -1;
};
