/*
 * Maps points between objects, the world and the stage, through the nearest view. Projector builds
 * an object's matrix and pairs it with that view; the stage points and rectangles are made from
 * it. Camera projects forwards with Project and backwards with RayThrough and ToWorld, so a change
 * to one direction needs the same change in the other.
 */
#include "engine/render/view.h"

#include <limits>

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float farBehind = 1000; // Where a ray starts when there is no eye.

// Works down from the topmost object, whose own matrix is not used, and turns billboards on the
// way.
Mat4 DrawnMatrix(const Object& object, const Camera* camera) {
    if (!object.Parent()) return Mat4(1);
    const Mat4 above = DrawnMatrix(*object.Parent(), camera);
    return object.billboard && camera ? Billboarded(above, object, *camera) : above * object.LocalMatrix();
}

// Maps the object's points to the stage.
auto Projector(const Object& object) {
    // The matrix is worked out once here, so the returned function maps many points without
    // walking the tree again.
    const View* view = object.GetInParents<View>();
    return [view, matrix = DrawnMatrix(object, dynamic_cast<const Camera*>(view))](Vec3 local) {
        const Vec3 world = TransformPoint(matrix, local);
        return Vec2(view ? view->Project(world) : world);
    };
}

} // namespace

float Camera::OrthographicSize() const {
    return designStage.y / 2 / zoom;
}

void Camera::SetOrthographicSize(float halfHeight) {
    zoom = designStage.y / 2 / halfHeight;
}

// With turn as (c, s), the up column is (0, c, -s) and the forward column (0, s, c).
Mat4 Camera::Facing() const {
    const Vec2 turn = Direction(tilt);
    return {{1, 0, 0, 0}, {0, turn.x, -turn.y, 0}, {0, turn.y, turn.x, 0}, {0, 0, 0, 1}};
}

Vec3 Camera::Project(Vec3 world) const {
    Vec3 seen = world - target;
    // A vector on the left multiplies by the transpose, which for a rotation is the inverse: world
    // directions become picture directions.
    if (tilt != 0) seen = Vec4(seen, 0) * Facing();
    // At distance 10, a point 10 beyond the target gets 10 / 20 = 0.5. The lower bound caps the
    // factor at 100 and keeps points at or behind the eye from dividing by zero or flipping.
    const float nearness = distance > 0 ? distance / glm::max(distance + seen.z, distance / 100) : 1;
    return {offset + Vec2(seen) * zoom * nearness, seen.z};
}

Ray Camera::RayThrough(Vec2 stagePoint) const {
    const Mat4 facing = Facing();
    const Vec3 forward = facing[2];
    // Lies in the plane through the target that faces the camera, where nearness is 1 and zoom
    // alone sets the scale.
    const Vec3 through = target + TransformPoint(facing, Vec3((stagePoint - offset) / zoom, 0));
    const Vec3 eye = distance > 0 ? target - forward * distance : through - forward * farBehind;
    return {eye, distance > 0 ? glm::normalize(through - eye) : forward};
}

Vec3 Camera::ToWorld(Vec2 stagePoint, float planeZ) const {
    if (tilt == 0 && distance == 0) return {Vec2(target) + (stagePoint - offset) / zoom, planeZ};
    const Ray ray = RayThrough(stagePoint);
    // Follows the ray until its z reaches planeZ, so the ray must not run parallel to that plane.
    return ray.origin + ray.direction * ((planeZ - ray.origin.z) / ray.direction.z);
}

Mat4 Billboarded(const Mat4& parentMatrix, const Object& object, const Camera& camera) {
    Mat4 local = object.LocalMatrix();
    // Taken before the translation is cleared below, so the object keeps its place while its axes
    // are replaced.
    const Vec4 origin = parentMatrix * local[3];
    local[3] = {0, 0, 0, 1};
    Mat4 matrix = camera.Facing();
    // Column lengths carry over the parent's scale but drop its rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= glm::length(Vec3(parentMatrix[axis]));
    matrix[3] = origin;
    return matrix * local;
}

Vec2 StagePoint(const Object& object, Vec3 local) {
    return Projector(object)(local);
}

// All four corners are needed, since tilt and perspective can turn a rectangle into another shape.
// Starting from the first corner keeps the stage's origin from being drawn in.
Rect StageRect(const Object& object, const Rect& local) {
    const auto project = Projector(object);
    const Vec2 first = project(Vec3(local.min, 0));
    Rect around{first, first};
    for (const Vec2 corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = project(Vec3(corner, 0));
        around = around.Union({point, point});
    }
    return around;
}

std::tuple<int, int> FlatLayer(const Object& object) {
    int order = 0;
    for (const Object* step = &object; step; step = step->Parent()) order += step->order;
    const View* view = object.GetInParents<View>();
    return {view ? view->depth : 0, order};
}

// Starts at the parent because an object's own clips flag affects only its descendants, as in
// painting.
Rect VisibleStageRect(const Object& object, const Rect& local) {
    Rect visible = StageRect(object, local).Intersection(Rect::Around({}, StageSize()));
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (above->clips) visible = visible.Intersection(StageRect(*above, above->Bounds()));
    }
    return visible;
}

} // namespace engine
