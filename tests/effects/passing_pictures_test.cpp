// An unwatched battle makes no passing pictures, but must draw the game's random numbers as a
// watched one does, or every fight after the first blow would change.
#include "effects/passing_pictures.h"

#include <cstdlib>
#include <functional>

#include "effects/damaged_effect.h"
#include "effects/mark_effects.h"
#include "effects_fixture.h"

namespace {

using PassingPicturesTest = EffectTest;

// Plays each case twice from the same seed, once with passing pictures shown and once without,
// then compares the next number lrand48 gives. Equal numbers mean both runs left the generator at
// the same point, which a skipped or extra draw would shift. The effect list shows whether
// pictures were really made, so it has to be emptied between the runs.
TEST_F(PassingPicturesTest, APictureNotMadeTakesTheRandomNumbersItWouldHaveTaken) {
    struct Case {
        const char* what;
        std::function<void(engine::Node*)> make;
    };
    const Case cases[] = {
        {"dust",
         [](engine::Node* n) {
             manager()->AddEffect(MakePuff(n, kFacingRight, {90, 60}, false));
         }},
        {"haste",
         [](engine::Node* n) {
             manager()->AddEffect(MakePuff(n, kFacingLeft, {90, 60}, true));
         }},
        {"number",
         [](engine::Node* n) {
             manager()->AddEffect(MakeNumber(n, {90, 150}, 42));
         }},
        {"slash burst",
         [](engine::Node* n) {
             DamagedEffect(n, 1, 3, {90, 60});
         }},
        {"arrow burst and droplets",
         [](engine::Node* n) {
             DamagedEffect(n, 2, 5, {90, 60});
         }},
        {"axe burst and droplets",
         [](engine::Node* n) {
             DamagedEffect(n, 7, 1, {90, 60});
         }},
        {"breath burst",
         [](engine::Node* n) {
             DamagedEffect(n, 15, 2, {90, 60});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        srand48(11);
        ShowPassingPictures(true);
        c.make(scene_);
        const size_t made = manager()->EffectCount();
        // This is drawn before the list is emptied, so it reflects the making alone.
        const long nextWatched = lrand48();
        manager()->DestoryEffect();

        srand48(11);
        ShowPassingPictures(false);
        c.make(scene_);
        EXPECT_EQ(manager()->EffectCount(), 0u);
        EXPECT_EQ(lrand48(), nextWatched);
        ShowPassingPictures(true);
        // Without this check, a case that makes nothing even when watched would pass without
        // testing anything.
        EXPECT_GT(made, 0u);
        manager()->DestoryEffect();
    }
}

TEST_F(PassingPicturesTest, AHitCountsTheSameEffectsWhetherOrNotItIsShown) {
    for (int t : {1, 2, 7, 9, 13}) {
        SCOPED_TRACE(t);
        ShowPassingPictures(true);
        // The generator is not reseeded between the two calls, so the count must not hang on the
        // numbers drawn.
        const int watched = DamagedEffect(scene_, t, 5, {90, 60});
        ShowPassingPictures(false);
        EXPECT_EQ(DamagedEffect(scene_, t, 5, {90, 60}), watched);
        ShowPassingPictures(true);
        manager()->DestoryEffect();
    }
}

}  // namespace
