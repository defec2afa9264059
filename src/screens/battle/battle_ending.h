#pragma once

#include <string>

class BattleScene;

// How a battle ended, as handed to the result popup; the simulator and the tests read it.
struct BattleOutcome {
    bool ended = false;
    std::string outcome;  // "victory", "walk-off" or "defeat"
    int gold = 0;
    int exp = 0;
    int reward = 0;
    int ticks = 0;
};

// How a battle ends: the death checks every blow ends in, the tallies of what the fallen
// monsters pay, and the victory, walk-off or defeat that hands them to the result popup.
class BattleEnding {
public:
    explicit BattleEnding(BattleScene& scene) : scene_(scene) {}

    void PlayerDieCheck(int b);
    void MonsterDieCheck(int k);
    void Victory(bool walkOff);

    float exp_tally() const { return exp_tally_; }
    float gold_tally() const { return gold_tally_; }
    float reward_sum() const { return reward_sum_; }
    const BattleOutcome& outcome() const { return outcome_; }

private:
    void Finish(int win, int gold, int exp, int reward, const char* outcome);

    BattleScene& scene_;
    float reward_sum_ = 0;
    float exp_tally_ = 0;
    float gold_tally_ = 0;
    BattleOutcome outcome_;
};
