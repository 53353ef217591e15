#pragma once

#include "engine/scene/object.h"
#include "games/match3/rules/field.h"

namespace match3 {

// The water that fills a missing cell. Neighbouring tiles run together into one pond.
class Blank : public engine::Component {
public:
    explicit Blank(Cell cell) : cell(cell) {}

    // Draws the tile, with a bank wherever the pond ends above it.
    void Initialize(const Field& field);

private:
    engine::Routine Ripple();

    Cell cell;
    engine::Ref<engine::Object> goWater;
};

} // namespace match3
