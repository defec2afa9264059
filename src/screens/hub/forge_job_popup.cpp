/*
 * Builds the popup for finishing a running forge job and tells which of its buttons a touch is on.
 * Open() reads the job and its remaining time, fixes both prices and hangs the pieces on the
 * background sprite; ButtonAt() turns a touch into an id and ButtonSprite() turns the id back into
 * a sprite. Nothing is paid here: the caller acts on the id and the prices. A non-null background_
 * is what counts as open.
 */
#include "screens/hub/forge_job_popup.h"

#include <string>

#include "content/armours.h"
#include "content/helmets.h"
#include "content/item_labels.h"
#include "content/numbered_text.h"
#include "content/weapons.h"
#include "economy/forge_delivery.h"
#include "economy/item_prices.h"
#include "economy/item_tables.h"
#include "screens/hub/hub_layout.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/localized_text.h"
#include "ui/popup_opening.h"

namespace {

constexpr engine::Color3 kYellow{255, 255, 0};
constexpr uint8_t kDimmed = 100;

template <class Row>
const char* NameIn(const Row& r, int lang) {
    return lang == kLangKorean ? r.name_ko : lang == kLangJapanese ? r.name_ja : r.name_en;
}

// A row its table does not have, or an unknown kind, gives an empty name instead of reading
// through a null pointer.
std::string ItemName(int kind, int row, int lang) {
    switch (kind) {
        case kItemWeapon:
            if (const WeaponInfo* w = WeaponRow(row)) return NameIn(*w, lang);
            break;
        case kItemArmour:
            if (const ArmorInfo* a = ArmorRow(row)) return NameIn(*a, lang);
            break;
        case kItemHelmet:
            if (const HeadInfo* h = HeadRow(row)) return NameIn(*h, lang);
            break;
        default:
            break;
    }
    return {};
}

// A kind that is neither weapon nor armour gets the helmet pattern. Open() fills the number with
// row + 1, so weapon row 0 shows weapon1.png.
const char* ItemPicture(int kind) {
    return kind == kItemWeapon   ? "weapon%d.png"
           : kind == kItemArmour ? "armor%d.png"
                                 : "helm%d.png";
}

// `local` must be in the coordinates of the sprite's parent, which is what boundingBox() is
// measured in; a null or hidden sprite is never hit.
bool Hit(const engine::Sprite* s, engine::Vec2 local) {
    return s != nullptr && s->isVisible() && s->boundingBox().contains(local);
}

}  // namespace

void ForgeJobPopup::Open(engine::Node* parent, int kind) {
    if (IsOpen() || parent == nullptr || !ForgeHasJob(kind)) return;
    // Kinds count from 1 and the job array from 0, so kind 1 reads itemstr_info[0].
    const ForgeJob& job = itemstr_info[kind - 1];
    const int lang = DeviceWH::WhatLang();
    const engine::Vec2 centre = DeviceWH::WH() * 0.5f;
    DataManager* data = DataManager::get_instance();

    dimmer_ = ImageDraw(parent, "black.png", {0.5f, 0.5f}, 100, centre, 39);
    background_ = ImageDraw(parent, "popup_forge.png", {0.5f, 0.5f}, 255, centre, 40);
    if (background_ == nullptr) return;
    kind_ = kind;
    // One reading of the time left serves both prices, so they belong to the same moment.
    const int64_t remaining = ForgeRemaining(kind);
    potionPrice_ = ForgePotionsToFinish(remaining);
    goldPrice_ = ForgeGoldToFinish(remaining);

    // From here on the pieces are children of the background: their positions are relative to it,
    // and they scale and disappear with it.
    ImageDraw(background_, NumberedText("Rank_%d.png", ItemRank(kind, job.row)), {0.5f, 0.5f}, 255,
              {150, 153}, 10);
    // The name and the property stand 10 lower than their rows: the property crossed the
    // popup's top frame and the two lines ran into each other.
    CreateLocalizedText(background_, ItemName(kind, job.row, lang), 17, 0.5f, {0.5f, 0.5f}, 255,
                        {150, 200}, 11);
    if (engine::Sprite* item = ImageDraw(background_, NumberedText(ItemPicture(kind), job.row + 1),
                                         {0.5f, 0.5f}, 255, {150, 162}, 11))
        item->setScale(item->scale() * 2);
    const char* property = kind == kItemWeapon ? WeaponPropertyName(job.property, lang)
                                               : ArmourPropertyName(job.property, lang);
    if (engine::Label* p =
            CreateLocalizedText(background_, property, 17, 0.5f, {0.5f, 0.5f}, 255, {150, 215}, 11))
        p->setColor(kYellow);
    ImageFont::Create(background_, NumberedText("+%d", job.result_enhance), kFontList[kLangEnglish],
                      {1, 0.5f}, 255, {186, 114}, 0.5f, 11);

    potions_ = ImageDraw(background_, "button_cashfinish.png", {0.5f, 0.5f}, 255, {150, 78}, 11);
    engine::Label* potionLabel =
        ImageFont::Create(background_, NumberedText("%d", potionPrice_), kFontList[kLangEnglish],
                          {0.5f, 0.5f}, 255, {156, 78}, 0.5f, 12);
    gold_ = ImageDraw(background_, "button_goldfinish.png", {0.5f, 0.5f}, 255, {150, 33}, 11);
    engine::Label* goldLabel =
        ImageFont::Create(background_, NumberedText("%d", goldPrice_), kFontList[kLangEnglish],
                          {0.5f, 0.5f}, 255, {156, 33}, 0.5f, 12);
    // Dimming changes only the opacity, which Hit() does not look at, so ButtonAt() still returns
    // the id and the caller has to check the balance. Owning exactly the price keeps the button
    // bright.
    if (data->CLoad() < potionPrice_) {
        if (potions_) potions_->setOpacity(kDimmed);
        if (potionLabel) potionLabel->setOpacity(kDimmed);
    }
    if (data->GLoad() < goldPrice_) {
        if (gold_) gold_->setOpacity(kDimmed);
        if (goldLabel) goldLabel->setOpacity(kDimmed);
    }
    close_ = ImageDraw(background_, "button_close.png", {0.5f, 0.5f}, 255, {272, 216}, 11);

    background_->setScale(0);
    background_->runAction(AnimationManager::get_instance()->ScaleBounce(0.4, 1.0f));
}

// The dimmer hangs on the parent, not on the background, so it needs a removal of its own. kind_
// returns to 0 while both prices keep their values, so Kind() has to be read before closing.
void ForgeJobPopup::Close() {
    if (dimmer_ != nullptr) dimmer_->removeFromParent();
    if (background_ != nullptr) background_->removeFromParent();
    dimmer_ = background_ = close_ = potions_ = gold_ = nullptr;
    kind_ = 0;
}

int ForgeJobPopup::ButtonAt(engine::Vec2 point) const {
    if (background_ == nullptr) return 0;
    // It opens over its own forge: a double click on the building would finish the job.
    if (PopupStillOpening(background_)) return 0;
    const engine::Vec2 local = background_->convertToNodeSpace(point);
    if (Hit(close_, local)) return kPopupNo;
    if (Hit(potions_, local)) return kPopupYes;
    if (Hit(gold_, local)) return kForgeGoldButton;
    return 0;
}

// Null comes back for an unknown id and also while the popup is closed, since Close() clears the
// handles.
engine::Sprite* ForgeJobPopup::ButtonSprite(int id) const {
    switch (id) {
        case kPopupNo:
            return close_;
        case kPopupYes:
            return potions_;
        case kForgeGoldButton:
            return gold_;
        default:
            return nullptr;
    }
}
