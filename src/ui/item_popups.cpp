// What every ItemManager popup shares: the open popups' handles, the frame (dimmer and
// bouncing picture), forgetting a popup whose scene is gone, and the deletes.

#include "ui/item_popups.h"

#include <functional>
#include <memory>
#include <utility>

#include "economy/item_manager.h"
#include "ui/animation_manager.h"
#include "ui/device_wh.h"
#include "ui/image_loading.h"
#include "ui/item_popups_frame.h"

namespace {

// The one set behind both accessors. It is static so that its address stays fixed: each
// PopupWatcher keeps a pointer to a frame in it, and the forget callback a reference to the
// pieces.
ItemPopupSet& OpenPopups() {
    static ItemPopupSet popups;
    return popups;
}

// Rides on a popup's picture: when the picture dies with its scene, the popup's handles are
// dropped, so the next scene starts with nothing open.
class PopupWatcher : public engine::Node {
public:
    PopupWatcher(const ItemPopupFrame* frame, const engine::Sprite* picture,
                 std::function<void()> forget)
        : frame_(frame), picture_(picture), forget_(std::move(forget)) {}
    ~PopupWatcher() override {
        // ClosePopup clears the handles before it removes the picture, so on a normal close this
        // comparison fails and nothing is forgotten twice. The stored picture pointer is only
        // compared, never followed, as the picture is already being destroyed here.
        if (frame_->picture == picture_) forget_();  // else closed or reopened meanwhile
    }

private:
    const ItemPopupFrame* frame_;
    const engine::Sprite* picture_;
    std::function<void()> forget_;
};

}  // namespace

ItemPopupSet& MutableItemPopups() {
    return OpenPopups();
}

const ItemPopupSet& ItemPopups() {
    return OpenPopups();
}

bool OpenPopupFrame(ItemPopupFrame& frame, engine::Node* parent, const std::string& picture,
                    engine::Vec2 dimmerAnchor, std::function<void()> forget) {
    if (parent == nullptr) return false;
    const engine::Vec2 wh = DeviceWH::WH();
    // An anchor with y 0 stands the dimmer on the bottom edge of the screen; any other anchor puts
    // its position at mid-height.
    const engine::Vec2 dimmerAt{wh.x / 2, dimmerAnchor.y == 0 ? 0 : wh.y / 2};
    engine::Sprite* dimmer = AddPicture(parent, "black.png", dimmerAt, dimmerAnchor, kPopupDimmerZ);
    engine::Sprite* shown = AddPicture(parent, picture, {wh.x / 2, wh.y / 2}, kCentre, kPopupZ);
    // The frame has not been written yet, so after this cleanup the popup still counts as closed.
    // A missing dimmer alone does not stop the popup from opening.
    if (shown == nullptr) {
        if (dimmer != nullptr) dimmer->removeFromParent();
        return false;
    }
    if (dimmer != nullptr) dimmer->setOpacity(100);
    frame.parent = parent;
    frame.dimmer = dimmer;
    frame.picture = shown;
    shown->setScale(0);
    shown->runAction(AnimationManager::get_instance()->ScaleBounce(0.4, 1.0f));
    // The picture owns the watcher, which ties the watcher's life to it. The frame must outlive
    // the picture, since the watcher reads it in its destructor.
    shown->addChild(std::make_unique<PopupWatcher>(&frame, shown, std::move(forget)));
    return true;
}

// Works on the copy of the handles that ClosePopup took, and passes over a piece that is already
// off its parent.
void RemovePopupFrame(const ItemPopupFrame& frame) {
    if (frame.dimmer != nullptr && !frame.dimmer->isDetached()) frame.dimmer->removeFromParent();
    if (frame.picture != nullptr && !frame.picture->isDetached()) frame.picture->removeFromParent();
}

void ShowChosenTitle(int chosen) {
    TitlePopupPieces& title = MutableItemPopups().title;
    const ImageLoading* textures = ImageLoading::get_instance();
    for (int p = 1; p <= 7; ++p) {
        engine::Sprite* button = title.titleButtons[p - 1];
        if (button == nullptr) continue;
        // 1 is the selected look and 0 the plain one, matching the index of listTitleTex. With
        // chosen 0 no button matches, so all turn plain.
        const int look = p == chosen ? 1 : 0;
        // The forge loads both looks; anywhere else the pictures are read by name.
        if (textures->listTitleTex[look])
            button->setTexture(textures->listTitleTex[look]);
        else
            button->setTexture(look == 1 ? "list_title_selected.png" : "list_title.png");
    }
}

bool ItemPopupButtonLive(const engine::Node* button) {
    return button != nullptr && button->isVisible() && button->opacity() == 255;
}

bool HitsButton(const engine::Node* button, engine::Vec2 point) {
    if (button == nullptr || button->parent() == nullptr) return false;
    // A node's bounding box is expressed in its parent's coordinates, so the point is converted
    // into the parent's space, not the button's own.
    const engine::Vec2 local = button->parent()->convertToNodeSpace(point);
    return button->boundingBox().contains(local);
}

// --- the deletes ----------------------------------------------------------------------------

void ItemManager::DeleteItemInfoPopup() {
    ClosePopup(MutableItemPopups().itemInfo);
}
void ItemManager::DeleteItemGachaPopup() {
    ClosePopup(MutableItemPopups().gacha);
}
void ItemManager::DeleteForgePopup() {
    ClosePopup(MutableItemPopups().forge);
}
void ItemManager::DeleteSolInfoPopup() {
    ClosePopup(MutableItemPopups().soldier);
}
void ItemManager::DeleteWaitSolInfoPopup() {
    ClosePopup(MutableItemPopups().candidate);
}
