#pragma once

#include <optional>
#include <string_view>

#include "global/achievement_tables.h"

namespace Common::Ahievement {

using AchievementKind = QF::Global::DEFINE::ACHIEVEMENT_TYPE;

struct Chain {
    AchievementKind kind; // Its sub-kind is 0.
    std::string_view sIconName;
};

// The achievements that have a card, from the top.
inline constexpr QF::Global::Table<Chain, 7> chains{{{
    {AchievementKind::MINIGAME, "Achievement_icon/Achieve_000"},
    {AchievementKind::COIN, "Achievement_icon/Achieve_005"},
    {AchievementKind::FURNITURE, "Achievement_icon/Achieve_007"},
    {AchievementKind::ANIMAL, "Achievement_icon/Achieve_013"},
    {AchievementKind::REWARDAD, "Achievement_icon/Achieve_014"},
    {AchievementKind::PHOTO, "Achievement_icon/Achieve_017"},
    {AchievementKind::SHARE, "Achievement_icon/Achieve_016"},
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
