#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// One frame's picture as triangles in window pixels, y up, back to front.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color; // Premultiplied; alpha 0 adds light.
    };

    // Triangles that lie close together and share a texture and a clip.
    struct Shape {
        std::shared_ptr<Texture> texture;
        Rect clip;
        Rect bounds;
        std::uint64_t hash;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        bool blends;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Shape> shapes;
    bool incomplete = false;
};

} // namespace engine
