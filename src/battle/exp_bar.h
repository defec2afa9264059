#pragma once

// The result's EXP bar as a rule: each tick a tenth of the EXP still to come flows into the
// knight's bar (all of it once less than ten is left), and a step that does not fit in what
// is left of the bar raises the level, empties the bar and spends only what the bar still
// lacked. So one result may cross any number of levels and leaves the rest in the bar.
//
// A step that fills the bar to the brim raises the level at once: a saved game cannot hold a
// full bar (its experience reads back as one short of the next level), and the level would
// come with the next step anyway.
//
// At the highest level the bar stops one short of full and what does not fit is dropped.
struct ExpBar {
    int level = 1;
    int exp = 0;
    int remaining = 0;  // EXP still to flow into the bar
};

enum class ExpStep {
    Done,     // nothing is left: the result saves and lets the player leave
    Filled,   // the bar grew
    LevelUp,  // the knight reached the next level with an empty bar
};

ExpStep StepExpBar(ExpBar& bar);

// The EXP a step moves (what the next StepExpBar takes from `remaining` when it fits).
int ExpBarStepSize(int remaining);

// The bar's share of the level: exp / (level² × 100 + level × 500).
float ExpBarScale(int level, int exp);

// The action-point maximum at a level: (level + 49) × 2, so 100 at level 1 and two more per
// level.
int ActionPointMaximum(int level);
