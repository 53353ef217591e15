#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/model/raster.h"
#include "engine/render/picture.h"

namespace engine {

struct StillDef {
    ModelCamera camera;
    TimeOfDay time = TimeOfDay::Day;
    int samples = 3; // To a pixel each way, at most 4.
};

struct StillScene {
    Model model;
    StillDef def;
};

// Draws with soft shadows, baked darkening, lamps and their halos. Pure, so any thread may call it.
// A `detail` below 1 makes curves coarser, for a picture that is needed quickly.
Picture RenderStill(const StillScene& scene, float detail = 1);

// For a square picture that the model fills, seen from a direction.
ModelCamera PortraitCamera(const Model& model, float yaw, float pitch, int size);

// Lays a picture over another, with its top left corner at `corner`.
void Overlay(Picture& under, const Picture& over, glm::ivec2 corner);

inline glm::u8vec4& PixelAt(Picture& picture, int column, int row) {
    return *reinterpret_cast<glm::u8vec4*>(picture.At(column, row));
}

} // namespace engine
