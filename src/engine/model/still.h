#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/model/raster.h"

namespace engine {

// A finished picture of a model, row by row from the top.
struct Still {
    glm::ivec2 size{};
    std::vector<glm::u8vec4> pixels; // sRGB, multiplied by alpha.

    // Lays another picture over this one, with its top left corner at `corner`.
    void Overlay(const Still& other, glm::ivec2 corner);
};

struct StillDef {
    ModelCamera camera;
    TimeOfDay time = TimeOfDay::Day;
    int samples = 3; // To a pixel each way, at most 4.
};

// Draws with soft shadows, baked darkening, lamps and their halos. Pure, so any thread may call it.
Still RenderStill(const Model& model, const StillDef& def);

// A square picture that the model fills, seen from a direction.
Still RenderPortrait(const Model& model, float yaw, float pitch, int size);

} // namespace engine
