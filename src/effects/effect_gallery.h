#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/effect.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"

// A scene that plays every battle effect in turn over a battle background, for screenshots
// and for the eye; after the last one it starts again. Each effect is shown in each of its
// variants: swings in all eight colour sets (properties 0-7), graded hit bursts and blood in
// all five size grades, the rest once per battle speed; the speed cycles 1, 2, 3 through the
// variants. Swings, marks and dust are shown twice, beside a fighter on the knight's side
// facing right and one on the monster side facing left. Status auras sit on a third fighter,
// in an effect list of the gallery's own, the way an actor keeps them. The random draws are
// seeded, so every run shows the same pictures.
class EffectGallery : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();

    EffectGallery();
    ~EffectGallery() override;

    // What an effect's showings differ in.
    enum class Variety { Speeds, ColourSets, SizeGrades };

    // The effects in the order they are shown.
    static std::vector<std::string> EntryNames();
    static int VariantCount(size_t entry);  // 3 speeds, 8 colour sets or 5 size grades
    static Variety VarietyOf(size_t entry);

    size_t CurrentEntry() const { return entry_; }
    int CurrentVariant() const { return variant_; }
    int CurrentSpeed() const { return speed_; }
    int Rounds() const { return rounds_; }  // completed passes over every effect
    size_t LiveEffects() const;

    // The gallery's per-frame work, scheduled at construction.
    void Tick();

private:
    struct Entry;
    static const std::vector<Entry>& Entries();
    void StartShowing();
    void StopShowing();
    bool ShowingDone() const;

    engine::NodeHandle<engine::Node> actor_;  // the stand-in the status auras hang on
    engine::NodeHandle<engine::Label> title_;
    engine::NodeHandle<engine::Label> caption_;
    std::vector<std::unique_ptr<CEffect>> actorEffects_;
    size_t entry_ = 0;
    int variant_ = 0;
    int speed_ = 1;
    int rounds_ = 0;
    int shownTicks_ = 0;
    int quietTicks_ = 0;
};
