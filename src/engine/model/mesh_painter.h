#pragma once

#include <functional>

#include "engine/model/lighting.h"
#include "engine/model/still.h"

namespace engine {

// Gives the sRGB colour of a point whose position, normal and albedo are filled in.
using PointShader = std::function<Vec3(LitPoint, const Finish&)>;

// Finds what is visible at every sample, then shades each face once for each pixel that it shows in.
Picture PaintMesh(const Mesh& mesh, const StillDef& def, const PointShader& shader);

} // namespace engine
