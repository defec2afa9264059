// The message popups of CommonInterface: the yes/no catalogue, the fairy's share offer and
// the tutorial pictures.

#include <string>

#include "content/messages.h"
#include "content/notices.h"
#include "content/numbered_text.h"
#include "platform/engine/events.h"
#include "ui/animation_manager.h"
#include "ui/answer_key.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/ink_colours.h"
#include "ui/localized_text.h"
#include "ui/popup_catalogue.h"
#include "ui/popup_opening.h"

namespace {

// Both hit tests, PopupYNButtonAt and FairyButtonAt, answer with these ids and keep 0 for a miss.
constexpr int kButtonYes = 8;
constexpr int kButtonNo = 9;

// The yes/no box is 420 × 192; its text and buttons sit in its own coordinates.
constexpr engine::Vec2 kPopupTextAt{210, 140};
// The message's width inside the 420-wide box: its frame and a margin each side.
constexpr float kPopupTextRoom = 380;
constexpr engine::Vec2 kSingleButtonAt{210, 50};
constexpr engine::Vec2 kNoButtonAt{110, 50};
constexpr engine::Vec2 kYesButtonAt{310, 50};
constexpr uint8_t kDimmerOpacity = 100;
// The message box is cream: every text on it is dark ink, in all three languages (the fonts
// draw white by default, which the cream swallows).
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

}  // namespace

// --- yes/no popup -----------------------------------------------------------------------------

void CommonInterface::removePopupYN() {
    removePieces(popup_.dimmer, popup_.background);  // its text and buttons go with it
    popup_ = {};
}

void CommonInterface::CreatePopupYN(int kind) {
    if (kind == 0 || IsPopupYNOpen()) {
        removePopupYN();
        return;
    }
    const PopupKindInfo* info = FindPopupKind(kind);
    if (info == nullptr) {
        engine::log("CreatePopupYN: no message of kind " + std::to_string(kind));
        return;
    }
    if (!parent_) return;

    const engine::Vec2 centre = ScreenCentre();
    popup_.dimmer = ImageDraw(parent_.get(), "black.png", {0.5f, 0.5f}, kDimmerOpacity, centre, 39);
    popup_.background =
        ImageDraw(parent_.get(), "yesno_background.png", {0.5f, 0.5f}, 255, centre, 40);
    if (!popup_.background) {
        popup_.dimmer.remove();
        return;
    }
    popup_.kind = kind;
    popup_.background->setScale(0);

    popup_.text =
        CreateLocalizedText(popup_.background.get(),
                            info->notice >= 0 ? NoticeText(info->notice, DeviceWH::WhatLang())
                                              : MessageText(info->row, DeviceWH::WhatLang()),
                            17, 0.5f, {0.5f, 0.5f}, 255, kPopupTextAt, 41);
    if (popup_.text) popup_.text->setColor(kInkOnCream);
    // The longest messages (the review request in Japanese) reached the frame's sides.
    FitToWidth(popup_.text.get(), kPopupTextRoom);
    if (info->okOnly) {
        popup_.no = ImageDraw(popup_.background.get(), "button_yes.png", {0.5f, 0.5f}, 255,
                              kSingleButtonAt, 41);
    } else {
        popup_.no =
            ImageDraw(popup_.background.get(), "button_no.png", {0.5f, 0.5f}, 255, kNoButtonAt, 41);
        popup_.yes = ImageDraw(popup_.background.get(), "button_yes.png", {0.5f, 0.5f}, 255,
                               kYesButtonAt, 41);
    }
    AddAnswerKey(popup_.background.get());
    popup_.background->runAction(animation_->ScaleBounce(kBounceSeconds, 1.0f));
}

int CommonInterface::PopupYNButtonAt(engine::Vec2 point) const {
    if (!popup_.background) return 0;
    // A second question opens where the first stood.
    if (PopupStillOpening(popup_.background.get())) return 0;
    engine::Vec2 local = IntoBox(point, popup_.background.get());
    if (Hit(popup_.yes.get(), local)) return kButtonYes;
    if (Hit(popup_.no.get(), local)) return kButtonNo;
    return 0;
}

// --- fairy offer ------------------------------------------------------------------------------

void CommonInterface::removeFairyPopup() {
    // The box takes the reward icon, the texts and the buttons with it.
    removePieces(fairy_.dimmer, fairy_.background);
    fairy_ = {};
}

void CommonInterface::CreateFairyPopupYN(int kind) {
    if (kind == 0 || IsFairyPopupOpen()) {
        removeFairyPopup();
        return;
    }
    if (kind != 1 || !parent_) return;  // the share offer is the only one there is

    const engine::Vec2 centre = ScreenCentre();
    fairy_.dimmer = ImageDraw(parent_.get(), "black.png", {0.5f, 0.5f}, kDimmerOpacity, centre, 9);
    fairy_.background =
        ImageDraw(parent_.get(), "yesno_background.png", {0.5f, 0.5f}, 255, centre, 10);
    if (!fairy_.background) {
        fairy_.dimmer.remove();
        return;
    }
    fairy_.background->setScale(0);

    constexpr int kShareRow = 0;
    engine::Label* offer =
        CreateLocalizedText(fairy_.background.get(), MessageText(kShareRow, DeviceWH::WhatLang()),
                            20, 0.5f, {0.5f, 0.5f}, 255, kPopupTextAt, 11);
    if (offer != nullptr) offer->setColor(kInkOnCream);
    // In the gap the reward's label leaves between "Reward :" and "x 1" (at 250 it covered
    // the x).
    ImageDraw(fairy_.background.get(), "potion.png", {0.5f, 0.5f}, 255, {238, 100}, 11);
    engine::Label* reward =
        ImageFont::Create(fairy_.background.get(), "Reward :      x 1", kFontList[kLangEnglish],
                          {0, 0.5f}, 255, {142, 100}, 0.5f, 11);
    if (reward != nullptr) reward->setColor(kInkOnCream);
    fairy_.no = ImageDraw(fairy_.background.get(), "button_nothanks.png", {0.5f, 0.5f}, 255,
                          kNoButtonAt, 11);
    fairy_.yes =
        ImageDraw(fairy_.background.get(), "button_ok2.png", {0.5f, 0.5f}, 255, kYesButtonAt, 11);
    AddAnswerKey(fairy_.background.get());
    fairy_.background->runAction(animation_->ScaleBounce(kBounceSeconds, 1.0f));
}

int CommonInterface::FairyButtonAt(engine::Vec2 point) const {
    if (!fairy_.background) return 0;
    // The fairy flies anywhere: a double click on her could land on the offer's buttons.
    if (PopupStillOpening(fairy_.background.get())) return 0;
    engine::Vec2 local = IntoBox(point, fairy_.background.get());
    if (Hit(fairy_.yes.get(), local)) return kButtonYes;
    if (Hit(fairy_.no.get(), local)) return kButtonNo;
    return 0;
}

// --- the answer key ---------------------------------------------------------------------------

engine::Sprite* CommonInterface::AnswerButton() const {
    if (IsPopupYNOpen()) return popup_.yes ? popup_.yes.get() : popup_.no.get();
    if (IsFairyPopupOpen()) return fairy_.yes.get();
    if (IsTutorialOpen()) return tutorial_.ok.get();
    return nullptr;
}

// --- tutorial pictures ------------------------------------------------------------------------

void CommonInterface::CreateTutorialPopup(int k) {
    if (!parent_) return;
    // A picture still open would be left on screen with nothing to close it.
    DeleteTutorialPopup();

    static constexpr const char* kPatterns[3] = {"popup_tuto%02dkr.png", "popup_tuto%02den.png",
                                                 "popup_tuto%02djp.png"};
    const std::string file = NumberedText(kPatterns[DeviceWH::WhatLang()], k + 1);
    tutorial_.picture = ImageDraw(parent_.get(), file, {0.5f, 0.5f}, 255, ScreenCentre(), 10);
    if (!tutorial_.picture) return;
    tutorial_.picture->setScale(0);
    tutorial_.ok =
        ImageDraw(tutorial_.picture.get(), "button_yes.png", {0.5f, 0.5f}, 255, {260, 0}, 11);
    AddAnswerKey(tutorial_.picture.get());
    tutorial_.picture->runAction(animation_->ScaleBounce(kBounceSeconds, 1.0f));
}

void CommonInterface::DeleteTutorialPopup() {
    removePieces(tutorial_.picture);  // with its OK button
    tutorial_ = {};
}

bool CommonInterface::TutorialOKAt(engine::Vec2 point) const {
    if (!tutorial_.picture) return false;
    return Hit(tutorial_.ok.get(), IntoBox(point, tutorial_.picture.get()));
}
