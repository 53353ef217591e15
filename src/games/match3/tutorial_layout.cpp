#include "engine/input/input.h"
#include "engine/tween/animator.h"
#include "framework/kit/kit.h"
#include "games/match3/tutorial_guide.h"
#include "games/match3/view/pieces.h"

namespace match3 {
namespace {

using engine::Object;
using engine::Vec2;

// The points of the path up to that many steps along it.
std::vector<Vec2> PartOf(const std::vector<Vec2>& path, float steps) {
    const int whole = std::min<int>(steps, std::ssize(path) - 2);
    std::vector<Vec2> part(path.begin(), path.begin() + whole + 1);
    part.push_back(glm::mix(path[whole], path[whole + 1], steps - whole));
    return part;
}

// A hand that draws the path over and over, and steps aside while the player's own finger is down.
void AddDemonstration(Object& overlay, const std::vector<Vec2>& path) {
    constexpr float secondsPerStep = 0.36f, pause = 0.55f;
    Object& hint = overlay.Child("Demonstration");
    for (const Vec2 point : path)
        AddPiece(hint, "match3/ring", point).object->SetScale(glm::distance(path[0], path[1]) / 128);
    auto& trail = hint.Child("Trail").Add<engine::Line>(14, engine::WithAlpha(engine::white, 0.85f));
    Object& hand = *AddPiece(hint, "ui/hand", path.front(), 18).object;

    const float steps = path.size() - 1;
    const float seconds = steps * secondsPerStep + 2 * pause;
    engine::AddLoop(hint, seconds, [&trail, &hand, path, steps, seconds](Object& self, float t) {
        const float time = t * seconds;
        trail.points = PartOf(path, glm::clamp((time - pause) / secondsPerStep, 0.f, steps));
        hand.MoveTo(trail.points.back());
        hand.opacity = trail.object->opacity = std::min(std::min(time, seconds - time) / 0.25f, 1.f);
        self.opacity = glm::clamp(self.opacity + (engine::GetInput().FirstFinger() ? -0.15f : 0.05f), 0.f, 1.f);
    });
}

} // namespace

void BuildTutorialOverlay(Object& overlay, std::string_view textKey, const std::vector<Vec2>& path) {
    overlay.Add<kit::FadeIn>();
    if (!path.empty()) AddDemonstration(overlay, path);

    // The tutorial levels have no booster or skip buttons, so the words take their place under the board.
    Object& bubble = kit::Card(overlay, {.at = {70, -503}, .size = {560, 116}});
    bubble.Add<kit::PopIn>();
    kit::Label(bubble, engine::Localize(textKey), {.at = {0, 3}, .size = {516, 92}}, kit::bodyText.Sized(30));
}

} // namespace match3
