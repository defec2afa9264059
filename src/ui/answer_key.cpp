#include "ui/answer_key.h"

#include <memory>

#include "platform/engine/director.h"
#include "platform/engine/layer.h"
#include "ui/common_interface.h"

namespace {

// Hears the keys as a layer does and draws nothing. Several popups can be open at once;
// the key answers only the one the player sees on top.
class AnswerKey : public engine::Layer {
public:
    explicit AnswerKey(engine::Node* popup) : popup_(popup) { setContentSize({0, 0}); }

    void onKey(engine::Key key) override {
        if (key != engine::Key::Return) return;
        const CommonInterface& ui = *CommonInterface::get_instance();
        engine::Sprite* button = ui.AnswerButton();
        if (button != nullptr && button->parent() == popup_)
            engine::Director::instance().queuePress(button);
    }

private:
    const engine::Node* popup_;
};

}  // namespace

void AddAnswerKey(engine::Node* popup) {
    if (popup != nullptr) popup->addChild(std::make_unique<AnswerKey>(popup));
}
