#pragma once

#include "platform/engine/geometry.h"

// Where a fighter's weapon sits on its body in one frame of the body's cycle and how it is
// turned.
struct WeaponPose {
    int frame;
    engine::Vec2 weapon;
    float rotation;
    bool flipped;
    bool drawn;  // the bowstring
};

// One puppet's poses: the knight's, or the duel enemy's mirrored from them.
struct WeaponPoses {
    WeaponPose bowMove;
    WeaponPose bowAttack;
    WeaponPose bowHurt;
    WeaponPose bowPush;
    WeaponPose bowPushStunned;
    WeaponPose bowWait;
    WeaponPose bladeMove;
    WeaponPose bladeSwing;
    WeaponPose bladeHurt;
};

// The pose a motion state shows, for a bow or a blade, stunned or not; a state without a pose
// of its own walks.
const WeaponPose& WeaponPoseFor(const WeaponPoses& poses, int state, bool bow, bool stunned);
