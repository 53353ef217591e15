#pragma once

#include <tuple>

#include "engine/scene/object.h"
#include "engine/scene/trigger_box.h"

namespace engine {

// How the objects below it reach the stage. Each object belongs to the nearest view above it; views are drawn, and
// touched, in order of depth. Objects under no view behave as under a Canvas of depth 0.
class View : public Component {
public:
    explicit View(int depth) : depth(depth) {}

    int depth;

    // x and y are the stage point; z grows with the distance from the viewer.
    virtual Vec3 Project(Vec3 world) const { return world; }
};

// A flat view whose units are stage units. Its object is as large as the stage, and its descendants are drawn in
// tree order within each Object::order.
class Canvas : public View {
public:
    explicit Canvas(int depth = 0) : View(depth) {}
    void Awake() override { object->stretch = Stretch::Stage; }
};

// A view of a game's own world. Within each Object::order, far things are drawn first.
class Camera : public View {
public:
    explicit Camera(int depth = -50) : View(depth) {}

    Vec3 target{};                // The world point looked at.
    Vec2 offset{};                // Where on the stage the target appears.
    float zoom = 100;             // Stage units to a world unit, at the target.
    float tilt = 0;               // 0 looks straight at the xy plane; more lays it back, with +y going away and -z up.
    float distance = 0;           // From the eye to the target, for perspective; 0 means none.
    float artPixelsPerUnit = 100; // How many pixels of a sprite's drawing make a world unit.

    // Half the height of the design stage, in world units.
    float OrthographicSize() const;
    void SetOrthographicSize(float halfHeight);

    Vec3 Project(Vec3 world) const override;
    Vec2 ToStage(Vec3 world) const { return Project(world); }
    Ray RayThrough(Vec2 stagePoint) const;
    // The point of the plane z = planeZ that shows there.
    Vec3 ToWorld(Vec2 stagePoint, float planeZ = 0) const;
    // The world directions of the picture's right, up and forward, as columns.
    Mat4 Facing() const;
};

// Where a point of the object is on the stage.
Vec2 StagePoint(const Object& object, Vec3 local = {});
// The stage rectangle around a rectangle of the object.
Rect StageRect(const Object& object, const Rect& local);
// The part of that which is on the stage and inside every clipping ancestor.
Rect VisibleStageRect(const Object& object, const Rect& local);

// Where the object's drawing stands among flat views: its view's depth, then the orders summed down the tree. Of two
// objects, the one with the larger is in front.
std::tuple<int, int> FlatLayer(const Object& object);

// The object's matrix once it is turned to face the camera; its own turn about z stays as a turn in the picture.
Mat4 Billboarded(const Mat4& parentMatrix, const Object& object, const Camera& camera);

} // namespace engine
