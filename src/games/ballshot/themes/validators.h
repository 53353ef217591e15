/*
 * Gives themes a common yes-or-no unlock condition, with a variant that compares a saved statistic
 * to a required score.
 */
#pragma once

#include "games/ballshot/statistics.h"

namespace Game::Validator {

// The condition on which a theme unlocks; this one always holds.
class ThemeValidator : public engine::Component {
public:
    virtual bool isUnlocked() const { return true; }
};

// The statistic is bound by reference, so isUnlocked reads its present value at each call.
template <const SavedInt& statistic>
class ScoreUnlocker : public ThemeValidator {
public:
    explicit ScoreUnlocker(int requiredScore = 0) : requiredScore(requiredScore) {}

    int requiredScore;

    // The bound is inclusive: with 100 required, 99 fails and 100 passes.
    bool isUnlocked() const override { return statistic >= requiredScore; }
};

using CumulativeScoreUnlocker = ScoreUnlocker<SaveData::cumulativeScore>;
using BestSingleShotUnlocker = ScoreUnlocker<SaveData::bestSingleShotScore>;
using BestShareUnlocker = ScoreUnlocker<SaveData::bestScoreShared>;

} // namespace Game::Validator
