/*
 * Builds the parts list rows share: a background picture, then the value texts and class icon as
 * its children. AddBackground therefore comes before AddValues.
 */
#include "ui/scroll_view_manager.h"

#include "content/numbered_text.h"
#include "content/weapons.h"
#include "economy/item_tables.h"
#include "ui/item_parts.h"

namespace {

// Where a row's two values and the weapon's class icon sit; the forge row's are 3 higher.
constexpr float kFirstValueX = 244;
constexpr float kSecondValueX = 289;
constexpr float kClassIconX = 215;

}  // namespace

ScrollViewManager::ScrollViewManager() = default;
ScrollViewManager::~ScrollViewManager() = default;

// Full opacity is required, so a dimmed button does not count as live even while it is visible.
bool ScrollViewManager::IsButtonLive(const engine::Node* button) {
    return button != nullptr && button->isVisible() && button->opacity() == 255;
}

// The anchor (0, 1) hangs the picture from its top left corner, matching rows laid out downward.
bool ScrollViewManager::AddBackground(const std::string& file, engine::Vec2 position) {
    background = AddPicture(this, file, position, {0, 1});
    return background != nullptr;
}

void ScrollViewManager::AddValues(int kind, int row, int enhance, float y) {
    ItemValueTexts values = ItemValueTextsOf(kind, row, enhance);
    firstValueLabel = AddNumberText(background, values.first, {kFirstValueX, y}, 0.4f, kLeftMiddle);
    secondValueLabel =
        AddNumberText(background, values.second, {kSecondValueX, y}, 0.4f, kLeftMiddle);
    // Only weapons have a class; for other kinds classIcon keeps its earlier value.
    if (kind == kItemWeapon)
        classIcon = AddPicture(background, NumberedText("attacktype0%d.png", WeaponClassOf(row)),
                               {kClassIconX, y + 1});
}
