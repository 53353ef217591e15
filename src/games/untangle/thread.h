#pragma once

#include "engine/render/drawable.h"

namespace Knotwhirl::Game {

// The picture of a line: yarn along its object's y axis, one unit long before the object is stretched. A crossed
// thread is striped as well as dyed, so colour alone never tells. It blends from one look to the other.
class Thread : public engine::Drawable {
public:
    engine::Color dye = engine::white;
    bool striped = false;
    float thickness = 1;
    float lift = 0; // At 1 it has a golden rim, to be followed through a tangle.

    void Start() override;
    void Update() override;
    void Draw(engine::Painter& painter) override;

private:
    engine::Color shownDye = engine::white;
    float stripes = 0; // How strongly they show, from 0 to 1.
};

} // namespace Knotwhirl::Game
