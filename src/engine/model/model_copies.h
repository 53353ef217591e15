#pragma once

#include "engine/model/model_values.h"

namespace engine {

// One of the things that a line makes once its moves, mirrors and repeats are applied.
struct ModelCopy {
    Mat4 place{1};
    Mat4 pivot{1}; // The moves made after `bone`.
    int index = 0; // Chooses among alternating colours.
    float shade = 0;
};

std::vector<ModelCopy> PlaceCopies(const Statement& line, const ModelScope& scope);

} // namespace engine
