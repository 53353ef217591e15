#pragma once

#include "engine/model/mesh.h"

namespace engine {

// Appends the shape's vertices and triangles in its own space, straying at most `tolerance` from its curves.
void MeshShape(const Shape& shape, float tolerance, Mesh& mesh);

} // namespace engine
