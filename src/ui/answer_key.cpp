#include "ui/answer_key.h"

#include <memory>

#include "platform/engine/director.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "ui/common_interface.h"

namespace {

// Hears the keys as a layer does and draws nothing. Several popups can be open at once;
// the key answers only the one the player sees on top: a shared message above a screen's own.
class AnswerKey : public engine::Layer {
public:
    AnswerKey(engine::Node* popup, engine::Sprite* ok) : popup_(popup), ok_(ok) {
        setContentSize({0, 0});
    }

    void onKey(engine::Key key) override {
        if (key != engine::Key::Return) return;
        engine::Sprite* shared = CommonInterface::get_instance()->AnswerButton();
        engine::Sprite* button = shared;
        if (ok_) {
            if (shared != nullptr) return;
            button = ok_.get();
        } else if (shared == nullptr || shared->parent() != popup_) {
            return;
        }
        engine::Director::instance().queuePress(button);
    }

private:
    const engine::Node* popup_;
    engine::NodeHandle<engine::Sprite> ok_;  // empty for the shared messages
};

}  // namespace

void AddAnswerKey(engine::Node* popup) {
    if (popup != nullptr) popup->addChild(std::make_unique<AnswerKey>(popup, nullptr));
}

void AddAnswerKey(engine::Node* popup, engine::Sprite* ok) {
    if (popup != nullptr && ok != nullptr) popup->addChild(std::make_unique<AnswerKey>(popup, ok));
}
