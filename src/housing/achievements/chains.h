#pragma once

#include <optional>
#include <string_view>

#include "global/achievement_tables.h"

namespace Common::Ahievement {

using AchievementKind = QF::Global::DEFINE::ACHIEVEMENT_TYPE;

struct Chain {
    AchievementKind kind; // Its sub-kind is 0.
    std::string_view icon;
};

// The achievements that have a card, from the top.
inline constexpr QF::Global::Table<Chain, 7> chains{{{
    {AchievementKind::MINIGAME, "icons/more_games"},
    {AchievementKind::COIN, "icons/coin_pile_medium"},
    {AchievementKind::FURNITURE, "icons/armchair"},
    {AchievementKind::ANIMAL, "icons/paw"},
    {AchievementKind::REWARDAD, "icons/video"},
    {AchievementKind::PHOTO, "icons/photo"},
    {AchievementKind::SHARE, "house/heart"},
}}};

struct AchievementStep {
    AchievementKind kind = AchievementKind::MINIGAME;
    int subKind = 0;
    int row = 0;
    int step = 0;
};

// The chain's first step that is not yet claimed, or its last.
AchievementStep CurrentStep(const Chain& chain);

// The step of a description number, or of a place among the steps of one kind.
std::optional<AchievementStep> SetAllSlot(int number);
std::optional<AchievementStep> StepOfKind(AchievementKind kind, int index);

inline auto SetMiniGameSlot(int index) {
    return StepOfKind(AchievementKind::MINIGAME, index);
}
inline auto SetCoinSlot(int index) {
    return StepOfKind(AchievementKind::COIN, index);
}
inline auto SetFurnitureSlot(int index) {
    return StepOfKind(AchievementKind::FURNITURE, index);
}
inline auto SetHouseSlot(int index) {
    return StepOfKind(AchievementKind::HOUSE, index);
}
inline auto SetAnimalSlot(int index) {
    return StepOfKind(AchievementKind::ANIMAL, index);
}
inline auto SetRewardSlot(int index) {
    return StepOfKind(AchievementKind::REWARDAD, index);
}

} // namespace Common::Ahievement
