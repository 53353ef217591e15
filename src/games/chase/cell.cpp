/*
 * Drops a cell's island and bridges out of the board, fading them, and removes the cell.
 */
#include "games/chase/cell.h"

#include "engine/tween/tween.h"
#include "games/chase/effects.h"

namespace Game::Chaser {

void ChaserCellData::Collapse() {
    effects::Rubble(*object->Parent(), object->position);
    // The island moves up to the cell's parent, or it would be destroyed with the cell below
    // before its fall.
    island->SetParent(*object->Parent(), true);
    Tumble(*island, crumbleSeconds, 14);
    float degrees = 35;
    for (const auto& bridge : bridges) {
        // Both end cells list a bridge, so the other's collapse may have removed it. The turn
        // alternates: -35 degrees, then 35.
        if (bridge.Alive()) Tumble(*bridge, crumbleSeconds + 0.05f, degrees = -degrees);
    }
    object->Destroy();
}

void Tumble(Object& picture, float delay, float degrees) {
    constexpr float seconds = 0.55f;
    engine::TweenMoveY(picture, picture.position.y - 260, seconds).With(engine::Ease::InQuad).Delay(delay);
    engine::TweenRotate(picture, {0, 0, degrees}, seconds).With(engine::Ease::InQuad).Delay(delay);
    // The three tweens share delay and length, so the picture is destroyed as its fall ends.
    engine::TweenFade(picture, 0, seconds).With(engine::Ease::InCubic).Delay(delay).OnComplete([&picture] {
        picture.Destroy();
    });
}

} // namespace Game::Chaser
