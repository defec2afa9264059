#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/actions.h"
#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/sprite.h"

// Which way an effect faces: the monster side is drawn mirrored, the knight's side as drawn.
enum e_direction : int {
    kFacingLeft = 0,   // mirrored
    kFacingRight = 1,  // unflipped
};

// A short-lived battle picture: it places its sprites in `effect_parent`, runs their actions or
// animates them frame by frame, and marks itself finished. It is a layer by family only and
// is never added to a scene itself; the effect manager or an actor's effect list owns it.
//
// Its node handles (`sprite`, `label` and those of the subclasses) empty themselves when the
// node is destroyed by someone else (an actor's sprite torn down with its status effects, the
// scene replaced), so an effect never reaches through a dead handle, and deleting an effect
// takes off whatever it still shows.
class CEffect : public engine::Layer {
public:
    // The node the sprites go into and the number the effect was made with (a status
    // effect's status code). Named apart from the node's own parent() and tag(), which an
    // effect that is never added to the tree would only read as empty.
    engine::Node* effect_parent = nullptr;
    int effect_tag = 0;
    uint8_t destroyed = 0;
    int ticks = 0;
    int frame_no = 0;
    engine::Sprite* sprite = nullptr;
    engine::Label* label = nullptr;

    CEffect(engine::Node* parent, int tag);
    ~CEffect() override;

    virtual void UpdateEffect() {}
    virtual void PauseEffect() {}
    virtual void ResumeEffect() {}

    bool isDestroyEffect() const { return destroyed != 0; }

protected:
    // Makes a sprite of `file` and adds it to `effect_parent` at z; `slot` then follows the
    // sprite's life. Null (nothing added) when the picture is missing or there is no parent.
    engine::Sprite* PlaceSprite(const std::string& file, engine::Vec2 anchor, engine::Vec2 at,
                                int z, engine::Sprite*& slot);
    // Takes a label that is already in `effect_parent` under the same care.
    void AdoptLabel(engine::Label* node, engine::Label*& slot);

    // Marks the effect finished and takes every node it placed off its parent.
    void Finish();
    // Pauses or resumes the actions of every node still placed.
    void PauseNodes();
    void ResumeNodes();

private:
    friend class EffectNodeWatch;
    struct Placed {
        engine::Node* node;
        std::function<void()> forget;  // empties the subclass's typed handle
    };
    void Adopt(engine::Node* node, std::function<void()> forget);
    void Forget(size_t index);
    void RemovePlaced();

    std::vector<Placed> placed_;
    // Shared with the watchers on the placed nodes; emptied when the effect goes, so a node
    // destroyed later no longer reports to it.
    std::shared_ptr<CEffect*> self_;
};
