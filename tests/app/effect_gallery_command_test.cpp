// The effect gallery and the command that opens it.
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/commands.h"
#include "app/first_scene.h"
#include "app/options.h"
#include "effects/effect_gallery.h"
#include "effects/effects_fixture.h"

namespace {

class GalleryTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        auto scene = EffectGallery::scene();
        // Taken before scene is moved into the director. The cast gives null if the scene's first
        // child is something else, which the tests assert against.
        gallery_ = dynamic_cast<EffectGallery*>(scene->children().front().get());
        engine::Director::instance().replaceScene(std::move(scene));
        ticks(1);  // the fixture's empty scene goes
    }
    // Borrowed from the running scene; not to be used once that scene has been replaced.
    EffectGallery* gallery_ = nullptr;
};

// Records entry, variant and speed each time one of them changes during a full round, then
// compares the record with a sequence computed from the variant counts.
TEST_F(GalleryTest, PlaysEveryEffectInEveryVariantWithTheSpeedCyclingOneTwoThree) {
    ASSERT_NE(gallery_, nullptr);
    const size_t entries = EffectGallery::EntryNames().size();
    ASSERT_GE(entries, 38u);
    struct Shown {
        size_t entry;
        int variant;
        int speed;
        bool operator==(const Shown&) const = default;
    };
    auto now = [&] {
        return Shown{gallery_->CurrentEntry(), gallery_->CurrentVariant(),
                     gallery_->CurrentSpeed()};
    };
    std::vector<Shown> shown{now()};
    int ticksRun = 0;
    // At most 72000 ticks, so a gallery that never finishes its round fails the check after the
    // loop instead of hanging the suite.
    while (gallery_->Rounds() == 0 && ticksRun < 60 * 60 * 20) {
        const Shown before = shown.back();
        ticks(1);
        ++ticksRun;
        if (!(now() == before)) {
            shown.push_back(now());
            // Something is on screen from the first tick of every showing, at its speed.
            EXPECT_GT(gallery_->LiveEffects(), 0u) << EffectGallery::EntryNames()[now().entry];
            EXPECT_EQ(d_BtGameSpeed, float(now().speed));
        }
    }
    ASSERT_EQ(gallery_->Rounds(), 1) << "one pass took too long";
    // The speed depends on the variant alone: eight variants give 1, 2, 3, 1, 2, 3, 1, 2, and the
    // next entry starts at 1 again.
    std::vector<Shown> expected;
    for (size_t e = 0; e < entries; ++e)
        for (int v = 0; v < EffectGallery::VariantCount(e); ++v)
            expected.push_back({e, v, v % 3 + 1});
    // The tick that completes the round already shows the first entry again, and the loop records
    // it before it ends.
    expected.push_back({0, 0, 1});
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(shown[i] == expected[i]) << i;
}

TEST(GalleryVariants, SwingsShowEveryColourSetAndGradedBurstsEverySizeGrade) {
    const std::vector<std::string> names = EffectGallery::EntryNames();
    size_t colourSets = 0, grades = 0;
    for (size_t e = 0; e < names.size(); ++e) {
        SCOPED_TRACE(names[e]);
        const bool swing = names[e] == "CSwordEffect" || names[e] == "CSpearEffect" ||
                           names[e] == "CBiteEffect" || names[e] == "CClawEffect" ||
                           names[e] == "CPysicsEffect";
        // Graded are the names containing "AttackedEffect", less the bow and axe ones, plus
        // C_RangeBloodEffect.
        const bool graded =
            (names[e].find("AttackedEffect") != std::string::npos &&
             names[e] != "C_BowAttackedEffect" && names[e] != "C_AxeAttackedEffect") ||
            names[e] == "C_RangeBloodEffect";
        if (swing) {
            ++colourSets;
            EXPECT_EQ(EffectGallery::VarietyOf(e), EffectGallery::Variety::ColourSets);
            EXPECT_EQ(EffectGallery::VariantCount(e), 8);
        } else if (graded) {
            ++grades;
            EXPECT_EQ(EffectGallery::VarietyOf(e), EffectGallery::Variety::SizeGrades);
            // rfind with position 0 tests for a prefix. Entries starting with "DamagedEffect" pass
            // through with no claim about their variants.
            EXPECT_EQ(EffectGallery::VariantCount(e), 5);
        } else if (names[e].rfind("DamagedEffect", 0) != 0) {
            EXPECT_EQ(EffectGallery::VariantCount(e), 3);
        }
    }
    // The totals catch a renamed entry, which would otherwise slip into another branch and leave
    // its own rule untested.
    EXPECT_EQ(colourSets, 5u);
    EXPECT_EQ(grades, 13u);
}

TEST_F(GalleryTest, SwingsOfAShowingUseItsColourSetOnBothSides) {
    ASSERT_NE(gallery_, nullptr);
    // The first entry is the sword swing: showing v draws "swordfx(v+1).png" twice.
    for (int v = 0; v < 8; ++v) {
        ASSERT_EQ(gallery_->CurrentEntry(), 0u);
        ASSERT_EQ(gallery_->CurrentVariant(), v);
        int swings = 0;
        for (const auto& child : gallery_->children())
            if (auto* s = dynamic_cast<engine::Sprite*>(child.get()))
                if (s->texture() &&
                    s->texture()->name() == "swordfx" + std::to_string(v + 1) + ".png")
                    ++swings;
        EXPECT_EQ(swings, 2) << v;
        // Ticks until the variant moves on. If 2000 ticks are not enough, the variant check at the
        // top of the next pass fails. After variant 7 the loop ends as soon as the following
        // showing begins.
        const int from = v;
        for (int i = 0; i < 2000 && gallery_->CurrentVariant() == from; ++i) ticks(1);
    }
}

TEST_F(GalleryTest, LeavingTheGalleryDropsItsEffectsAndRestoresTheSpeed) {
    ticks(700);
    engine::Director::instance().replaceScene(engine::Scene::create());
    // As in SetUp, the old scene goes with the next tick, so the checks must come after it. The
    // speed is a global and would otherwise carry over into whatever runs next.
    ticks(1);
    EXPECT_EQ(d_BtGameSpeed, 1.0f);
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, "~EffectGallery"));
}

TEST(GalleryCommandTest, RefusesUnknownGalleriesWithOneLine) {
    GlobalOptions options;
    options.headless = true;
    // No gallery name, an unknown name, and a known name with a word too many.
    for (std::vector<std::string> args :
         {std::vector<std::string>{}, {"monsters"}, {"effects", "extra"}}) {
        std::ostringstream out, err;
        CommandContext ctx{args, out, err, &options};
        EXPECT_EQ(runGalleryCommand(ctx), kExitBadInput);
        EXPECT_EQ(out.str(), "");
        // One line naming the galleries, the effects first.
        EXPECT_EQ(err.str().rfind("usage: gallery effects", 0), 0u) << err.str();
        // The prefix check above also rules out an empty message, for which this comparison would
        // hold by wrap-around.
        EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
    }
}

// Uses the plain EffectTest fixture because the command itself must open the gallery; under
// GalleryTest one would be running already.
TEST_F(EffectTest, GalleryCommandPlaysTheScriptOnTheGalleryInsteadOfTheTitle) {
    const std::string script = (folder_ / "gallery.txt").string();
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the command opens it.
    std::ofstream(script) << "# two seconds of effects\nwait 120\n";
    GlobalOptions options;
    options.headless = true;
    options.scriptFile = script;
    std::ostringstream out, err;
    CommandContext ctx{{"effects"}, out, err, &options};
    EXPECT_EQ(runGalleryCommand(ctx), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, "EffectGallery"));
    EXPECT_FALSE(engine::EventLog::instance().contains(engine::EventKind::Log, "GameStart"));
    EXPECT_FALSE(hasFirstSceneOverride()) << "the game starts on its title again afterwards";
    ASSERT_NE(dynamic_cast<EffectGallery*>(
                  engine::Director::instance().runningScene()->children().front().get()),
              nullptr);
}

}  // namespace
