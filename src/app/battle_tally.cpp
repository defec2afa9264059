/*
 * Gathers battle results into counts and sums from which means, a median and a 90th percentile can
 * be drawn at any time. Add takes in one battle and Merge a whole other tally; both only add
 * integers, so neither the order nor the grouping of the battles changes the result. Kept writes
 * this raw state as JSON and FromKept checks and restores it, so a tally can be stored and merged
 * later, which the rounded figures of Summary would not allow.
 */
#include "app/battle_tally.h"

#include <cmath>

namespace {

constexpr int kFloatMantissaBits = 24;

}  // namespace

void BattleTally::Add(const SimulatedBattle& b) {
    ++runs_;
    // An outcome other than these three still counts as a run.
    wins_ += b.outcome == "victory";
    losses_ += b.outcome == "defeat";
    walk_offs_ += b.outcome == "walk-off";
    exp_ += b.exp;
    gold_ += b.gold;
    ++ticks_[b.ticks];
    // Zero adds nothing, and infinities and NaN have no mantissa to add. Such battles stay in the
    // run count, so the mean treats them as 0.
    if (b.knight_hp != 0 && std::isfinite(b.knight_hp)) {
        int exponent = 0;
        // Splits the float into a whole number and a power of two without rounding. 1.5 is 0.75 ×
        // 2^1, so 0.75 × 2^24 = 12582912 goes into bucket 1 − 24 = −23.
        const float fraction = std::frexp(b.knight_hp, &exponent);
        const auto mantissa = static_cast<int64_t>(std::ldexp(fraction, kFloatMantissaBits));
        hp_[exponent - kFloatMantissaBits] += mantissa;
    }
}

void BattleTally::Merge(const BattleTally& other) {
    runs_ += other.runs_;
    wins_ += other.wins_;
    losses_ += other.losses_;
    walk_offs_ += other.walk_offs_;
    exp_ += other.exp_;
    gold_ += other.gold_;
    for (const auto& [ticks, count] : other.ticks_) ticks_[ticks] += count;
    for (const auto& [exponent, sum] : other.hp_) hp_[exponent] += sum;
}

double BattleTally::HitPointsSum() const {
    // Smallest first: each bucket is exact as a double, and the order is fixed, so every
    // tally of the same battles gives the same bits.
    double sum = 0;
    for (const auto& [exponent, mantissas] : hp_)
        sum += std::ldexp(static_cast<double>(mantissas), exponent);
    return sum;
}

double BattleTally::Median() const {
    if (runs_ == 0) return 0;
    // The values at sorted places (n-1)/2 and n/2, the same place for odd n.
    const long low = (runs_ - 1) / 2, high = runs_ / 2;
    long seen = 0;
    int lowValue = 0;
    bool haveLow = false;
    // Walks the tick values upwards, counting battles, until both middle places are passed. For
    // 100, 100, 300 and 400 the places are 1 and 2: the first value covers place 1, 300 covers
    // place 2, and the median is 200.
    for (const auto& [ticks, count] : ticks_) {
        seen += count;
        if (!haveLow && seen > low) {
            lowValue = ticks;
            haveLow = true;
        }
        if (seen > high) return (lowValue + ticks) / 2.0;
    }
    return lowValue;
}

int BattleTally::Percentile90() const {
    if (runs_ == 0) return 0;
    // The nearest-rank 90th percentile: the value at sorted place ceil(0.9 n), from 1.
    const auto rank = static_cast<long>(std::ceil(0.9 * static_cast<double>(runs_)));
    long seen = 0;
    for (const auto& [ticks, count] : ticks_) {
        seen += count;
        if (seen >= std::max(rank, 1L)) return ticks;
    }
    return ticks_.empty() ? 0 : ticks_.rbegin()->first;
}

nlohmann::ordered_json BattleTally::Summary() const {
    // An empty tally divides its zero sums by 1, which gives means of 0 instead of NaN.
    const double n = runs_ == 0 ? 1.0 : static_cast<double>(runs_);
    return {
        {"runs", runs_},
        {"wins", wins_},
        {"losses", losses_},
        {"walk_offs", walk_offs_},
        {"ticks", {{"median", Median()}, {"p90", Percentile90()}}},
        {"exp", {{"mean", static_cast<double>(exp_) / n}}},
        {"gold", {{"mean", static_cast<double>(gold_) / n}}},
        {"knight_hp_left", {{"mean", HitPointsSum() / n}}},
    };
}

nlohmann::ordered_json BattleTally::Kept() const {
    nlohmann::ordered_json ticks = nlohmann::ordered_json::array(),
                           hp = nlohmann::ordered_json::array();
    // Written as pairs in an array, because the keys are numbers and a JSON object allows only
    // strings as keys.
    for (const auto& [value, count] : ticks_) ticks.push_back({value, count});
    for (const auto& [exponent, sum] : hp_) hp.push_back({exponent, sum});
    return {{"runs", runs_},   {"wins", wins_},     {"losses", losses_}, {"walk_offs", walk_offs_},
            {"exp_sum", exp_}, {"gold_sum", gold_}, {"ticks", ticks},    {"knight_hp", hp}};
}

// Builds the tally in a local copy, so `out` stays untouched unless everything passes. The general
// message is set first and holds for every early return.
bool BattleTally::FromKept(const nlohmann::json& kept, BattleTally& out, std::string& error) {
    error = "not a kept tally";
    if (!kept.is_object()) return false;
    BattleTally t;
    const std::pair<const char*, long*> counts[] = {{"runs", &t.runs_},
                                                    {"wins", &t.wins_},
                                                    {"losses", &t.losses_},
                                                    {"walk_offs", &t.walk_offs_}};
    for (const auto& [key, target] : counts) {
        const auto it = kept.find(key);
        if (it == kept.end() || !it->is_number_integer() || it->get<long>() < 0) return false;
        *target = it->get<long>();
    }
    const std::pair<const char*, int64_t*> sums[] = {{"exp_sum", &t.exp_}, {"gold_sum", &t.gold_}};
    for (const auto& [key, target] : sums) {
        const auto it = kept.find(key);
        // Unlike the counts above, the sums may be negative.
        if (it == kept.end() || !it->is_number_integer()) return false;
        *target = it->get<int64_t>();
    }
    const auto ticks = kept.find("ticks"), hp = kept.find("knight_hp");
    if (ticks == kept.end() || !ticks->is_array() || hp == kept.end() || !hp->is_array())
        return false;
    long counted = 0;
    for (const auto& pair : *ticks) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
            !pair[1].is_number_integer() || pair[1].get<long>() <= 0)
            return false;
        // A tick value listed twice is added up, not replaced.
        t.ticks_[pair[0].get<int>()] += pair[1].get<long>();
        counted += pair[1].get<long>();
    }
    for (const auto& pair : *hp) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
            !pair[1].is_number_integer())
            return false;
        t.hp_[pair[0].get<int>()] += pair[1].get<int64_t>();
    }
    // Add enters each battle under one tick value, so those counts must total the runs exactly.
    // The three outcomes may total less, since a battle can end in none of them.
    if (counted != t.runs_ || t.wins_ + t.losses_ + t.walk_offs_ > t.runs_) {
        error = "a kept tally whose counts do not add up";
        return false;
    }
    out = t;
    error.clear();
    return true;
}
