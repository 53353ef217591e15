#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/match3/rules/goals.h"

namespace match3 {

// "7 / 20".
std::string ProgressText(const Goal& goal);

// On a goal's icon: sparkles whenever the goal gains.
class GoalBlockHandler : public engine::Component {
public:
    engine::Ref<engine::Object> effect;

    void ShowEffect();
};

// The goals of the level in the top bar: an icon each, with its count or its check mark.
class scGoals : public engine::Component {
public:
    template <typename T>
    using PerSlot = std::array<engine::Ref<T>, maxGoals>;

    PerSlot<engine::Object> _gGoals;
    PerSlot<GoalBlockHandler> _gImage; // Each beside its picture.
    PerSlot<engine::Text> _gText;
    PerSlot<engine::Object> _gCheck;

    void reset();
    // Shows the goals of the running session, spread over this object's width.
    void init();
    void CheckGoals();
    // The icon of that goal while it is still open, otherwise null.
    engine::Object* IconOf(FieldTarget kind, int colour) const;

    void OnEnable() override { reset(); }

private:
    void ShowCount(int k, const Goal& goal);
    void PopCheck(int k);

    int vGoalCount = 0;
    std::vector<int> vColorID; // Of the colour goals, which come first.
    std::vector<std::string> strGoalType;
    std::array<int, maxGoals> lastCounts{};
    std::array<bool, maxGoals> IsClear{};
};

} // namespace match3
