/*
 * Checks which pose WeaponPoseFor picks from a WeaponPoses table for a motion state, a bow or a
 * blade, and a stunned flag. Each of the nine poses gets its own frame number, so the frame that
 * comes back identifies the pose.
 */
#include "actors/weapon_pose.h"

#include <gtest/gtest.h>

#include "battle/actor_state.h"

namespace {

// Each pose told apart by its frame.
constexpr WeaponPoses kNumbered{
    .bowMove = {1, {}, 0, false, false},
    .bowAttack = {2, {}, 0, false, false},
    .bowHurt = {3, {}, 0, false, false},
    .bowPush = {4, {}, 0, false, false},
    .bowPushStunned = {5, {}, 0, false, false},
    .bowWait = {6, {}, 0, false, false},
    .bladeMove = {7, {}, 0, false, false},
    .bladeSwing = {8, {}, 0, false, false},
    .bladeHurt = {9, {}, 0, false, false},
};

TEST(WeaponPose, EachMotionShowsItsPose) {
    struct Case {
        int state;
        bool stunned;
        int bow;
        int blade;
    };
    // Stunning turns the blade from 8 to 9 in both push-back and clash, but the bow changes in
    // push-back alone, from 4 to 5; a clashing bow stays at the walk, 1.
    const Case cases[] = {
        {kMotionMove, false, 1, 7},
        {kMotionAttack, false, 2, 8},
        {kMotionHurt, false, 3, 9},
        {kMotionDying, false, 3, 9},
        {kMotionPushBack, false, 4, 8},
        {kMotionPushBack, true, 5, 9},
        {kMotionAttackWait, false, 6, 8},
        {kMotionClash, false, 1, 8},
        {kMotionClash, true, 1, 9},
        {0, false, 1, 7},
        {7, true, 1, 7},  // no pose of its own: the walk
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " stunned " << c.stunned);
        EXPECT_EQ(WeaponPoseFor(kNumbered, c.state, true, c.stunned).frame, c.bow);
        EXPECT_EQ(WeaponPoseFor(kNumbered, c.state, false, c.stunned).frame, c.blade);
    }
}

}  // namespace
