#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

// The handles of the popups ItemManager opens (economy/item_manager.h, "popups"): what the
// calling scene tests its touches against. A popup's picture is centred on the screen and
// its contents are its children, placed in the picture's own coordinates; to test a touch,
// bring the layout point into the picture's space (picture->convertToNodeSpace) or compare
// with the buttons' world boxes. Every handle is null while its popup is closed, and a
// handle whose picture is missing stays null while the popup is open.
//
//     ItemManager::get_instance()->CreateForgePopup(1, this);
//     const ForgePopupPieces& forge = ItemPopups().forge;
//     if (HitsButton(forge.goldFinishButton, point) && ItemPopupButtonLive(forge.goldFinishButton))
//     ...

struct ItemPopupFrame {
    engine::NodeHandle<engine::Sprite> dimmer;   // "black.png", opacity 100, z 9
    engine::NodeHandle<engine::Sprite> picture;  // the popup picture, z 10
    engine::NodeHandle<engine::Node> parent;     // the scene it was drawn over
    bool isOpen() const { return picture != nullptr; }
};

// The item information popup and the gacha result share one layout.
struct ItemInfoPopupPieces : ItemPopupFrame {
    engine::NodeHandle<engine::Sprite> itemPicture;
    engine::NodeHandle<engine::Sprite> rankBadge;
    engine::NodeHandle<engine::Label> nameLabel;
    engine::NodeHandle<engine::Label> propertyLabel;     // yellow; opacity 0 for property 0
    engine::NodeHandle<engine::Label> descriptionLabel;  // the property's description, yellow
    engine::NodeHandle<engine::Label> statLabels[4];     // top to bottom; weapons use all four
    engine::NodeHandle<engine::Sprite>
        glows[2];  // gacha only: "effectgacha1.png", "effectgacha2.png"
    engine::NodeHandle<engine::Sprite> closeButton;
};

struct ForgePopupPieces : ItemPopupFrame {
    int kind = 0;  // the forge it shows, 1-3
    engine::NodeHandle<engine::Sprite> itemPicture;
    engine::NodeHandle<engine::Sprite> rankBadge;
    engine::NodeHandle<engine::Label> nameLabel;
    engine::NodeHandle<engine::Label> propertyLabel;
    engine::NodeHandle<engine::Label> enhanceLabel;         // "+%d", the result's enhancement
    engine::NodeHandle<engine::Sprite> potionFinishButton;  // "button_cashfinish.png"
    engine::NodeHandle<engine::Label> potionPriceLabel;
    engine::NodeHandle<engine::Sprite> goldFinishButton;  // "button_goldfinish.png"
    engine::NodeHandle<engine::Label> goldPriceLabel;
    int potionPrice = 0;  // as computed when the popup opened
    int goldPrice = 0;
    engine::NodeHandle<engine::Sprite> closeButton;
};

struct TitlePopupPieces : ItemPopupFrame {
    bool weapon = false;
    // Indexed by property − 1; null for a property the copies do not carry.
    engine::NodeHandle<engine::Sprite> titleButtons[7];
    engine::NodeHandle<engine::Label> titleLabels[7];
    engine::NodeHandle<engine::Sprite> okButton;
    engine::NodeHandle<engine::Sprite> closeButton;
};

// The hired mercenary's popup and a candidate's.
struct SoldierPopupPieces : ItemPopupFrame {
    int candidate = -1;  // 0-2 for a candidate's popup, -1 for the hired mercenary's
    engine::NodeHandle<engine::Label> nameLabel;
    engine::NodeHandle<engine::Node> figure;
    engine::NodeHandle<engine::Label> levelLabel;
    engine::NodeHandle<engine::Label> valueLabels[4];  // hit points, attack, defence, speed
    engine::NodeHandle<engine::Sprite> rankBadges[3];  // weapon, armour, helmet
    engine::NodeHandle<engine::Sprite> itemPictures[3];
    engine::NodeHandle<engine::Label> itemNames[3];
    // "button_lvup.png" (hidden with its price at the knight's level), "button_rehire.png"
    // or "button_hire.png".
    engine::NodeHandle<engine::Sprite> actionButton;
    engine::NodeHandle<engine::Label> priceLabel;
    int price = 0;
    engine::NodeHandle<engine::Sprite> closeButton;
};

struct ItemPopupSet {
    ItemInfoPopupPieces itemInfo;
    ItemInfoPopupPieces gacha;
    ForgePopupPieces forge;
    TitlePopupPieces title;
    SoldierPopupPieces soldier;
    SoldierPopupPieces candidate;
};

// The popups currently open.
const ItemPopupSet& ItemPopups();

// Shows property `chosen` (1-7, 0 none) with the selected look of "list_title.png" and every
// other title button with the plain look; the forge calls it after setting chosen_title.
void ShowChosenTitle(int chosen);

// A popup button the scene may act on: it exists, is shown and is fully opaque.
bool ItemPopupButtonLive(const engine::Node* button);

// True when a layout point (design space) lies on the button's box on screen.
bool HitsButton(const engine::Node* button, engine::Vec2 point);
