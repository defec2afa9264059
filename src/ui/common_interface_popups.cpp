// The message popups of CommonInterface: the yes/no catalogue, the fairy's share offer and
// the tutorial pictures.

#include <string>

#include "content/messages.h"
#include "content/numbered_text.h"
#include "platform/engine/events.h"
#include "ui/animation_manager.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/localized_text.h"
#include "ui/popup_catalogue.h"

namespace {

// Both hit tests, PopupYNButtonAt and FairyButtonAt, answer with these ids and keep 0 for a miss.
constexpr int kButtonYes = 8;
constexpr int kButtonNo = 9;

// The yes/no box is 420 × 192; its text and buttons sit in its own coordinates.
constexpr engine::Vec2 kPopupTextAt{210, 140};
// With the box 420 wide its middle is x = 210. A single button sits there, while a pair stands 100
// to each side, at 110 and 310.
constexpr engine::Vec2 kSingleButtonAt{210, 50};
constexpr engine::Vec2 kNoButtonAt{110, 50};
constexpr engine::Vec2 kYesButtonAt{310, 50};
// Out of 255, so the black picture covers the scene at roughly 39 percent.
constexpr uint8_t kDimmerOpacity = 100;
// The message box is cream: every text on it is dark ink, in all three languages (the fonts
// draw white by default, which the cream swallows).
constexpr engine::Color3 kInkOnCream{64, 40, 24};
constexpr double kBounceSeconds = 0.4;

engine::Vec2 ScreenCentre() {
    return DeviceWH::WH() * 0.5f;
}

// Brings a layout point into the space of a centred box's children.
engine::Vec2 IntoBox(engine::Vec2 point, const engine::Sprite* box) {
    // For the 420 × 192 box on a 568 × 320 window the offset is (210 - 284, 96 - 160) = (-74,
    // -64). It comes from the unscaled content size, so it matches the box as drawn at scale 1.
    engine::Size size = box->contentSize();
    engine::Vec2 centre = ScreenCentre();
    return Common::PopupSetupXY(point, {size.width / 2 - centre.x, size.height / 2 - centre.y});
}

// Null counts as a miss, which lets OK-only popups leave the yes button unset.
bool Hit(const engine::Sprite* button, engine::Vec2 local) {
    return button != nullptr && button->boundingBox().contains(local);
}

// Takes the pointer by reference to clear the caller's own field, so a second removal does nothing
// and the open checks read closed.
template <class T>
void Remove(T*& node) {
    if (node != nullptr) node->removeFromParent();
    node = nullptr;
}

}  // namespace

// --- yes/no popup -----------------------------------------------------------------------------

void CommonInterface::removePopupYN() {
    Remove(popupDimmer_);
    Remove(popupBackground_);  // its text and buttons go with it
    // These were children of the box and left with it, so the pointers are cleared before anything
    // can follow them.
    popupYes_ = popupNo_ = nullptr;
    popupText_ = nullptr;
    popupKind_ = 0;
}

void CommonInterface::CreatePopupYN(int kind) {
    // An open popup is closed, not replaced: asking for kind 5 while kind 3 is shown only removes
    // kind 3, and a second call is needed to show 5.
    if (kind == 0 || IsPopupYNOpen()) {
        removePopupYN();
        return;
    }
    // The lookup comes before any drawing, so an unknown kind leaves a log line and an unchanged
    // screen.
    const PopupKindInfo* info = FindPopupKind(kind);
    if (info == nullptr) {
        engine::log("CreatePopupYN: no message of kind " + std::to_string(kind));
        return;
    }
    if (parent_ == nullptr) return;

    const engine::Vec2 centre = ScreenCentre();
    // The dimmer is at z 39, the box at 40 and its contents at 41, above the fairy offer and the
    // tutorial, which use 9 to 11 in the same layer.
    popupDimmer_ =
        ImageDraw(parent_, "black.png", {0.5f, 0.5f}, kDimmerOpacity, centre, 39).sprite();
    popupBackground_ =
        ImageDraw(parent_, "yesno_background.png", {0.5f, 0.5f}, 255, centre, 40).sprite();
    // Without the box the popup counts as closed, so a dimmer left behind would darken the scene
    // with no button to dismiss it.
    if (popupBackground_ == nullptr) {
        Remove(popupDimmer_);
        return;
    }
    popupKind_ = kind;
    // The box starts at nothing and the bounce at the end of this method grows it to full size,
    // with its text and buttons, as they are its children.
    popupBackground_->setScale(0);

    popupText_ = CreateLocalizedText(popupBackground_, MessageText(info->row, DeviceWH::WhatLang()),
                                     17, 0.5f, {0.5f, 0.5f}, 255, kPopupTextAt, 41);
    if (popupText_ != nullptr) popupText_->setColor(kInkOnCream);
    // The single OK button is kept as the "no" button although it shows the yes picture. A touch
    // on it therefore reports 9, and a scene that waits for 8 never gets it from an OK-only kind.
    if (info->okOnly) {
        popupNo_ =
            ImageDraw(popupBackground_, "button_yes.png", {0.5f, 0.5f}, 255, kSingleButtonAt, 41)
                .sprite();
    } else {
        popupNo_ = ImageDraw(popupBackground_, "button_no.png", {0.5f, 0.5f}, 255, kNoButtonAt, 41)
                       .sprite();
        popupYes_ =
            ImageDraw(popupBackground_, "button_yes.png", {0.5f, 0.5f}, 255, kYesButtonAt, 41)
                .sprite();
    }
    popupBackground_->runAction(animation_->ScaleBounce(kBounceSeconds, 1.0f));
}

int CommonInterface::PopupYNButtonAt(engine::Vec2 point) const {
    if (popupBackground_ == nullptr) return 0;
    // The buttons' boxes are in the popup's own coordinates, so the point is converted before
    // either test.
    engine::Vec2 local = IntoBox(point, popupBackground_);
    if (Hit(popupYes_, local)) return kButtonYes;
    if (Hit(popupNo_, local)) return kButtonNo;
    return 0;
}

// --- fairy offer ------------------------------------------------------------------------------

void CommonInterface::removeFairyPopup() {
    Remove(fairyDimmer_);
    Remove(fairyBackground_);  // with the reward icon, the texts and the buttons
    fairyYes_ = fairyNo_ = nullptr;
}

void CommonInterface::CreateFairyPopupYN(int kind) {
    if (kind == 0 || IsFairyPopupOpen()) {
        removeFairyPopup();
        return;
    }
    if (kind != 1 || parent_ == nullptr) return;  // the share offer is the only one there is

    const engine::Vec2 centre = ScreenCentre();
    // The dimmer is a sibling of the box and not its parent, so removeFairyPopup has to take off
    // both.
    fairyDimmer_ =
        ImageDraw(parent_, "black.png", {0.5f, 0.5f}, kDimmerOpacity, centre, 9).sprite();
    fairyBackground_ =
        ImageDraw(parent_, "yesno_background.png", {0.5f, 0.5f}, 255, centre, 10).sprite();
    if (fairyBackground_ == nullptr) {
        Remove(fairyDimmer_);
        return;
    }
    fairyBackground_->setScale(0);

    // The offer reads its message row directly and does not go through the popup catalogue.
    constexpr int kShareRow = 0;
    engine::Label* offer =
        CreateLocalizedText(fairyBackground_, MessageText(kShareRow, DeviceWH::WhatLang()), 20,
                            0.5f, {0.5f, 0.5f}, 255, kPopupTextAt, 11);
    if (offer != nullptr) offer->setColor(kInkOnCream);
    ImageDraw(fairyBackground_, "potion.png", {0.5f, 0.5f}, 255, {250, 100}, 11);
    // The run of spaces leaves a gap for the potion picture drawn at x = 250. The words are
    // English in every language, so the English bitmap font is used whatever WhatLang says.
    engine::Label* reward =
        ImageFont::Create(fairyBackground_, "Reward :      x 1", kFontList[kLangEnglish], {0, 0.5f},
                          255, {142, 100}, 0.5f, 11);
    if (reward != nullptr) reward->setColor(kInkOnCream);
    fairyNo_ =
        ImageDraw(fairyBackground_, "button_nothanks.png", {0.5f, 0.5f}, 255, kNoButtonAt, 11)
            .sprite();
    fairyYes_ =
        ImageDraw(fairyBackground_, "button_ok2.png", {0.5f, 0.5f}, 255, kYesButtonAt, 11).sprite();
    fairyBackground_->runAction(animation_->ScaleBounce(kBounceSeconds, 1.0f));
}

// Uses the same ids and conversion as PopupYNButtonAt, but on the fairy's box; with no offer open
// it answers 0.
int CommonInterface::FairyButtonAt(engine::Vec2 point) const {
    if (fairyBackground_ == nullptr) return 0;
    engine::Vec2 local = IntoBox(point, fairyBackground_);
    if (Hit(fairyYes_, local)) return kButtonYes;
    if (Hit(fairyNo_, local)) return kButtonNo;
    return 0;
}

// --- tutorial pictures ------------------------------------------------------------------------

void CommonInterface::CreateTutorialPopup(int k) {
    if (parent_ == nullptr) return;
    // A picture still open would be left on screen with nothing to close it.
    DeleteTutorialPopup();

    // The order must match WhatLang: 0 Korean, 1 English, 2 Japanese.
    static constexpr const char* kPatterns[3] = {"popup_tuto%02dkr.png", "popup_tuto%02den.png",
                                                 "popup_tuto%02djp.png"};
    // `k` counts from 0 and the files from 1, so k = 0 in English loads popup_tuto01en.png.
    const std::string file = NumberedText(kPatterns[DeviceWH::WhatLang()], k + 1);
    tutorialPicture_ = ImageDraw(parent_, file, {0.5f, 0.5f}, 255, ScreenCentre(), 10).sprite();
    if (tutorialPicture_ == nullptr) return;
    tutorialPicture_->setScale(0);
    // At y = 0 the button's centre lies on the picture's bottom edge, so half of it hangs below.
    tutorialOK_ =
        ImageDraw(tutorialPicture_, "button_yes.png", {0.5f, 0.5f}, 255, {260, 0}, 11).sprite();
    tutorialPicture_->runAction(animation_->ScaleBounce(kBounceSeconds, 1.0f));
}

// Does nothing when no picture is open, which is why CreateTutorialPopup can call it every time.
void CommonInterface::DeleteTutorialPopup() {
    Remove(tutorialPicture_);
    tutorialOK_ = nullptr;
}

bool CommonInterface::TutorialOKAt(engine::Vec2 point) const {
    if (tutorialPicture_ == nullptr) return false;
    return Hit(tutorialOK_, IntoBox(point, tutorialPicture_));
}
