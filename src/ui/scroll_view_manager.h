#pragma once

#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/node_handle.h"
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
    engine::NodeHandle<engine::Sprite> background;
    engine::NodeHandle<engine::Sprite> itemPicture;  // item rows, the forge's result, the monster
    engine::NodeHandle<engine::Sprite> rankBadge;
    engine::NodeHandle<engine::Sprite> classIcon;  // weapons: "attacktype0%d.png"
    engine::NodeHandle<engine::Label> nameLabel;
    engine::NodeHandle<engine::Label> propertyLabel;    // yellow, hidden (opacity 0) for property 0
    engine::NodeHandle<engine::Label> enhanceLabel;     // "+%d"; the forge's result enhancement
    engine::NodeHandle<engine::Label> firstValueLabel;  // attack / defence / hit-point bonus
    engine::NodeHandle<engine::Label> secondValueLabel;  // speed "%.1f" / weight / critical

    engine::NodeHandle<engine::Sprite> infoButton;  // "button_iteminfo.png"
    engine::NodeHandle<engine::Sprite> takeButton;  // keeping box: "button_shopget.png"
    engine::NodeHandle<engine::Sprite> sellButton;  // keeping box and equipment rows
    engine::NodeHandle<engine::Sprite> equipButton;
    engine::NodeHandle<engine::Sprite> buyButton;       // gold, potion and gacha rows
    engine::NodeHandle<engine::Sprite> goldSlotButton;  // "ADDING SLOT": "button_gold.png"
    engine::NodeHandle<engine::Sprite> cashSlotButton;  // "ADDING SLOT": "button_cash.png"
    engine::NodeHandle<engine::Sprite> forgeButton;     // "button_get.png"
    engine::NodeHandle<engine::Sprite> hireButton;

    engine::NodeHandle<engine::Label> priceLabel;      // sale, pack, box, forge or hire price
    engine::NodeHandle<engine::Label> cashPriceLabel;  // "ADDING SLOT": the potion price
    engine::NodeHandle<engine::Label> timeLabel;       // keeping box: time left; forge: job time
    engine::NodeHandle<engine::Label> nextFreeLabel;  // gacha: "Next Free ..." or hidden "00:00:00"
    engine::NodeHandle<engine::Label> amountLabel;    // gold pack's gold, potion pack's count
    engine::NodeHandle<engine::Label> titleLabel;     // "ADDING SLOT", the gacha box's name
    engine::NodeHandle<engine::Sprite> packPicture;   // "gold%d.png", "ap%d.png", "gacha%d.png"
    engine::NodeHandle<engine::Sprite> currencyIcon;  // "potion.png", "cash.png", "gold.png"
    engine::NodeHandle<engine::Sprite> coinIcon;  // the gold pack's "gold.png" beside its amount

    engine::NodeHandle<engine::Label> killLabel;  // collection: "%d Kill"

    engine::NodeHandle<engine::Sprite> copyPictures[2];  // forge: the two copies, best first
    engine::NodeHandle<engine::Label> copyEnhanceLabels[2];

    engine::NodeHandle<engine::Node> figure;           // pub: the candidate's still figure
    engine::NodeHandle<engine::Label> levelLabel;      // pub: "Lv.%d"
    engine::NodeHandle<engine::Label> hitPointsLabel;  // pub: "%.0f"
    engine::NodeHandle<engine::Label> attackLabel;     // pub: "%d"
    engine::NodeHandle<engine::Label> defenceLabel;    // pub: "%d"
    engine::NodeHandle<engine::Label> speedLabel;      // pub: "%.1f"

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
