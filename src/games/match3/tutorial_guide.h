#pragma once

#include "engine/scene/object.h"
#include "games/match3/rules/tutorial_steps.h"

namespace match3 {

// Leads the player through the overlays of the first levels, one for each move. They are shown under its object.
class TutorialGuide : public engine::Component {
public:
    // For the selected level; most have no steps.
    void Begin();
    void Stop();
    void OnMove();

private:
    engine::Routine TutoStart();
    engine::Routine TutoStart2();
    void ShowStep();
    void Dismiss();

    bool bTutoEnd() const { return iTutoStep + 1 >= std::ssize(steps); } // No further step follows.

    std::span<const TutorialStep> steps;
    int iTutoStep = 0;
    engine::Ref<engine::Object> gTuto;
};

// In tutorial_layout.cpp. The path is in the overlay's own units.
void BuildTutorialOverlay(engine::Object& overlay, std::string_view textKey, const std::vector<engine::Vec2>& path);

} // namespace match3
