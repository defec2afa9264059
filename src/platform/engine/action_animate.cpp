/*
 * Plays a list of textures on a sprite by choosing one from the elapsed fraction of the action's
 * duration. start() remembers the sprite and its current texture, update() swaps in the frame that
 * is due, and stop() puts the first texture back if asked to.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/actions.h"
#include "platform/engine/sprite.h"

namespace engine {
namespace {

// Frame animation: frame i shows from i × delay on. Works on sprites only; on any other
// node or a plain placement it just takes its time.
class AnimateAction : public IntervalAction {
public:
    AnimateAction(std::vector<TexturePtr> frames, double delay, bool restore)
        : IntervalAction(double(frames.size()) * delay),
          frames_(std::move(frames)),
          delay_(delay),
          restore_(restore) {}
    void start(ActionTarget target) override {
        IntervalAction::start(target);
        // Null for other nodes and for placements, which turns update() and stop() into no-ops.
        sprite_ = dynamic_cast<Sprite*>(target.node);
        original_ = sprite_ ? sprite_->texture() : nullptr;
        shown_ = -1;
    }
    void update(double t) override {
        if (!sprite_ || frames_.empty()) return;
        int n = int(frames_.size());
        // The tiny addition absorbs rounding just below a frame boundary. With 4 frames, t 0.5
        // gives 2, and t 1 gives 4, clamped to 3.
        int index = std::clamp(int(std::floor(t * n + 1e-9)), 0, n - 1);
        // A null frame is passed over, leaving the previous picture up.
        if (index != shown_ && frames_[size_t(index)]) {
            sprite_->setTexture(frames_[size_t(index)]);
            shown_ = index;
        }
    }
    void stop() override {
        if (restore_ && sprite_ && original_) sprite_->setTexture(original_);
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<AnimateAction>(frames_, delay_, restore_);
    }

private:
    std::vector<TexturePtr> frames_;
    double delay_;
    bool restore_;
    Sprite* sprite_ = nullptr;
    TexturePtr original_;
    int shown_ = -1;
};

}  // namespace

IntervalPtr Animate(std::vector<TexturePtr> frames, double delayPerFrame, bool restoreOriginal) {
    return std::make_unique<AnimateAction>(std::move(frames), delayPerFrame, restoreOriginal);
}

}  // namespace engine
