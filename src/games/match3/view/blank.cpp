#include "games/match3/view/blank.h"

#include "engine/tween/animator.h"
#include "games/match3/view/pieces.h"

namespace match3 {

void Blank::Initialize(const Field& field) {
    constexpr std::pair<Side, float> banks[] = {{Side::Top, 0}, {Side::TopRight, -60}, {Side::TopLeft, 60}};
    constexpr float bankDistance = 49;
    AddPiece(*object, "match3/water");
    for (const auto& [side, turn] : banks)
        if (!field.GetNearBlank(cell, side))
            AddPiece(*object, "match3/water_bank", bankDistance * engine::Direction(90 + turn), turn);
    StartRoutine(Ripple());
}

// Each tile begins at its own moment of the first five seconds, so that a pond never ripples in step.
engine::Routine Blank::Ripple() {
    co_await engine::Seconds((cell.x * 17 + cell.y * 29) % 50 / 10.f);
    goWater = AddPiece(*object, "match3/ripple", {3, -15}).object;
    goWater->opacity = 0;
    engine::AddLoop(*goWater, 5, [](engine::Object& ripple, float t) {
        ripple.opacity = std::min(1.6f * glm::sin(engine::pi * t), 0.8f);
    });
}

} // namespace match3
