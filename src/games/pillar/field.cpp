/*
 * Steps both pillars and lets them carry the plank, and resets all three for a new start. Stand
 * needs both pillar references, which FindMissingPillars can fill by name.
 */
#include "games/pillar/field.h"

#include "global/global.h"

namespace pillar {
namespace {

void Place(Game::PillarControl& pillar, HeightRange limits) {
    pillar.lowerPillarLimit = limits.min;
    pillar.upperPillarLimit = limits.max;
    pillar.SetPipe();
    pillar.setRevers();
    pillar.setFirstPosition();
}

} // namespace

// A point exactly on the centre line belongs to the left pillar.
Game::PillarControl& Field::GetPillarByPosition(Vec2 worldPos) const {
    return worldPos.x > centerTransform->WorldPosition().x ? *rightPillar : *leftPillar;
}

void Field::FixedUpdate() {
    if (!leftPillar || !rightPillar) return;
    leftPillar->onFixedUpdate();
    rightPillar->onFixedUpdate();
    // Both pillars have taken their step by now, so the plank's tilt comes from two heights of the
    // same step.
    if (paddle.Alive()) paddle->Carry({leftPillar->NextHeight(), rightPillar->NextHeight()});
}

// Looks up only the references that are still empty; the names must match those given to the
// pillars' objects when the field is laid out.
void Field::FindMissingPillars() {
    if (!leftPillar) leftPillar = object->Find("LeftPillar")->Get<Game::PillarControl>();
    if (!rightPillar) rightPillar = object->Find("RightPillar")->Get<Game::PillarControl>();
}

void Field::Stand(const Heights& heights, PlankKind plank, int crossings) {
    Place(*leftPillar, heights.Left());
    Place(*rightPillar, heights.Right());
    if (paddle.Alive()) paddle->object->Destroy();
    paddle = BuildPaddle(*camera->object, plank, crossings, heights.StartHeight(GLOBAL::bRevers));
}

} // namespace pillar
