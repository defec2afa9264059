#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/actions.h"
#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

// Which way an effect faces: the monster side is drawn mirrored, the knight's side as drawn.
enum e_direction : int {
    kFacingLeft = 0,   // mirrored
    kFacingRight = 1,  // unflipped
};

// A short-lived battle picture: it places its sprites in `effect_parent`, runs their actions
// or animates them frame by frame, and marks itself finished. It is a layer by family only
// and is never added to a scene itself; the effect manager or an actor's effect list owns it.
//
// Every node it holds (`sprite`, `label`, those of the subclasses, and the parent itself) is
// a weak handle that reads empty once the node is taken down by someone else (an actor's
// sprite torn down with its status effects, the scene replaced), so an effect never reaches
// a dead node, and deleting an effect takes off whatever it still shows.
class CEffect : public engine::Layer {
public:
    // The node the sprites go into and the number the effect was made with (a status
    // effect's status code). Named apart from the node's own parent() and tag(), which an
    // effect that is never added to the tree would only read as empty.
    engine::NodeHandle<engine::Node> effect_parent;
    int effect_tag = 0;
    uint8_t destroyed = 0;
    int ticks = 0;
    int frame_no = 0;
    engine::NodeHandle<engine::Sprite> sprite;
    engine::NodeHandle<engine::Label> label;

    CEffect(engine::Node* parent, int tag);
    ~CEffect() override;

    virtual void UpdateEffect() {}
    virtual void PauseEffect() {}
    virtual void ResumeEffect() {}

    bool isDestroyEffect() const { return destroyed != 0; }

protected:
    // Makes a sprite of `file`, adds it to `effect_parent` at z and points `slot` at it.
    // Null (nothing added, `slot` empty) when the picture is missing or the parent is gone.
    engine::Sprite* PlaceSprite(const std::string& file, engine::Vec2 anchor, engine::Vec2 at,
                                int z, engine::NodeHandle<engine::Sprite>& slot);
    // Takes a label that is already in `effect_parent` under the same care.
    void AdoptLabel(engine::Label* node, engine::NodeHandle<engine::Label>& slot);

    // Marks the effect finished and takes every node it placed off its parent.
    void Finish();
    // Pauses or resumes the actions of every node still placed.
    void PauseNodes();
    void ResumeNodes();

private:
    void RemovePlaced();

    // Everything the effect put on screen, for removal and pausing.
    std::vector<engine::NodeHandle<engine::Node>> placed_;
};
