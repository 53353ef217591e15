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

// The goals of the level in the top bar: an icon each, with its count or its check mark.
class scGoals : public engine::Component {
public:
    struct GoalSlot {
        engine::Ref<engine::Object> root;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Object> check;
    };

    std::array<GoalSlot, maxGoals> _gGoals;

    void reset();
    // Shows the goals of the running session, spread over this object's width.
    void init();
    void CheckGoals();

    // The icon of that goal while it is still open, otherwise null.
    engine::Object* IconOf(FieldTarget kind, int colour) const;

    void OnEnable() override { reset(); }

private:
    void ShowMet(const GoalSlot& slot);

    std::vector<Goal> shown;
};

} // namespace match3
