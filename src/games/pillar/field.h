#pragma once

#include "engine/render/view.h"
#include "games/pillar/paddle.h"
#include "games/pillar/pillar_control.h"

namespace pillar {

// The two pillars and the plank on them: what the levels, the endless game and the stand-alone title all have.
class Field : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<Game::PillarControl> leftPillar;
    engine::Ref<Game::PillarControl> rightPillar;
    engine::Ref<Game::GamePaddle> paddle;
    engine::Ref<engine::Object> gPipeLeft; // A pillar's pipe and water.
    engine::Ref<engine::Object> gPipeRight;
    engine::Ref<engine::Object> centerTransform;

    // The right one beyond the centre line, otherwise the left.
    Game::PillarControl& GetPillarByPosition(Vec2 worldPos) const;

    void FindMissingPillars();
    // Sets the pillars' limits and puts them, and a new plank, at the start.
    void Stand(const Heights& heights, PlankKind plank = PlankKind::Plain, int crossings = 0);

    void FixedUpdate() override;
};

// Gives the field's object the sky and the sea, a camera, and the pillars with their pipes.
void LayOutField(Field& field);

} // namespace pillar
