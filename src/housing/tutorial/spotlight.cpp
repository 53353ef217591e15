/*
 * Provides the parts that steer a player to one button: a shield that takes touches meant for
 * anything else, a dark cover with a round hole, and a pointer that follows the button. Shield and
 * pointer both recognise a button by its object name, so renaming one in a layout breaks the
 * match.
 */
#include "housing/tutorial/spotlight.h"

#include "engine/render/painter.h"
#include "housing/common/reveal.h"

namespace Common::Tuto {

using namespace engine;

bool Shield::Accepts(Vec2 stagePoint) const {
    if (lookingBehind) return false;
    // HitTest may ask this shield again. The flag makes it answer false then, so the search goes
    // on to what lies behind and does not recurse forever.
    lookingBehind = true;
    const auto* button = dynamic_cast<const Button*>(HitTest(stagePoint));
    lookingBehind = false;
    // The shield also takes touches that hit no button; only the allowed one gets through.
    return !button || button->name != allowedName();
}

void Spotlight::Draw(Painter& painter) {
    constexpr std::uint32_t sides = 40;
    // Each ring's share of the radius, and its darkness. The last lies beyond every corner of the stage.
    constexpr std::pair<float, float> rings[] = {{0.55f, 0}, {0.65f, 0.2f}, {0.85f, 0.85f}, {1, 1}, {16, 1}};
    std::vector<Corner> corners;
    for (const auto& [reach, darkness] : rings) {
        for (std::uint32_t side = 0; side < sides; ++side) {
            const Vec2 at = Direction(360.f * side / sides) * radius * reach;
            corners.push_back({{at, 0}, {}, WithAlpha(white, darkness)});
        }
    }
    std::vector<std::uint32_t> indices;
    for (std::uint32_t corner = 0; corner + sides < corners.size(); ++corner) {
        // The next corner on the same ring, wrapping at its end: corner 79 gives 79 - 39 + 0 = 40,
        // the first of the second ring.
        const std::uint32_t next = corner - corner % sides + (corner + 1) % sides;
        indices.insert(indices.end(), {corner, next, next + sides, corner, next + sides, corner + sides});
    }
    painter.DrawTriangles(nullptr, corners, indices);
}

void Pointer::LateUpdate() {
    // The search through the screen is repeated only while there is no live target.
    if (!target || !target->IsLive()) target = FindTarget();
    if (target) object->SetPlace({target->StageArea().Centre(), target->StageArea().Size()});
    // Only the children are hidden, not the pointer's own object, so it can go on looking for the
    // button.
    for (Object* child : object->Children()) housing::Show(*child, static_cast<bool>(target));
}

Button* Pointer::FindTarget() const {
    for (Button* button : screen->GetAllInChildren<Button>()) {
        if (button->IsLive() && button->name == buttonName) return button;
    }
    return nullptr;
}

} // namespace Common::Tuto
