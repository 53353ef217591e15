#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

// Models have a space of their own: x right, y up and z towards whoever faces the model's front.
namespace engine {

enum class TimeOfDay { Day, Dusk, Night };

// An sRGB colour for each time of day. Only skies differ between the three.
using Paint = std::array<Vec3, 3>;

struct Finish {
    Paint paint{};
    Paint topPaint{}; // What the paint fades to at the top of the shape.
    float alpha = 1;
    float selfLit = 0; // The share of the colour that ignores the light.
    bool glows = false;
    bool glossy = false;
    bool castsShadow = true;
    bool nightOnly = false;
};

enum class ShapeKind { Box, Cylinder, Ball, Rod, Cap, Torus, Lathe, Poly };

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    std::vector<float> sizes; // As written in the model text (docs/models.md).
    float bevel = 0;
    float arc = 360;
    bool soft = false;
    Mat4 place{1};
    Finish finish;
    int joint = -1;
    std::uint8_t tag = 0; // Says in a picture which piece a pixel belongs to.
};

struct Lamp {
    Vec3 position{};
    Vec3 colour{}; // sRGB.
    float reach = 0;
    float halo = 0;
};

// A pivot that shapes follow when a model is posed. Parents come before their children.
struct Joint {
    std::string name;
    Mat4 frame{1};
    int parent = -1;
};

struct Model {
    std::vector<Shape> shapes;
    std::vector<Lamp> lamps;
    std::vector<Joint> joints;

    // Copies another model in at `place`. Whatever in it follows no joint comes to follow `joint`.
    void Add(const Model& other, const Mat4& place = Mat4(1), int joint = -1);
    void SetTag(std::uint8_t tag);

    // The first joint of that name, or -1.
    int FindJoint(std::string_view name) const;
};

Mat4 Moved(Vec3 offset);
Mat4 Scaled(Vec3 factors);
Mat4 TurnedX(float degrees);
Mat4 TurnedY(float degrees);
Mat4 TurnedZ(float degrees);

} // namespace engine
