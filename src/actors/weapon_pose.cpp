/*
 * Chooses how a fighter's weapon is held from its motion state, weapon type and stun. The result
 * refers into the caller's own set of poses, so that set must outlive it.
 */
#include "actors/weapon_pose.h"

#include "battle/actor_state.h"

const WeaponPose& WeaponPoseFor(const WeaponPoses& poses, int state, bool bow, bool stunned) {
    switch (state) {
        case kMotionAttack:
            return bow ? poses.bowAttack : poses.bladeSwing;
        case kMotionHurt:
        case kMotionDying:
            return bow ? poses.bowHurt : poses.bladeHurt;
        // Only here and in a clash does stun matter: a stunned blade takes the hurt pose,
        // otherwise the swing.
        case kMotionPushBack:
            if (bow) return stunned ? poses.bowPushStunned : poses.bowPush;
            return stunned ? poses.bladeHurt : poses.bladeSwing;
        case kMotionAttackWait:
            return bow ? poses.bowWait : poses.bladeSwing;
        case kMotionClash:
            if (bow) return poses.bowMove;
            return stunned ? poses.bladeHurt : poses.bladeSwing;
        default:
            return bow ? poses.bowMove : poses.bladeMove;
    }
}
