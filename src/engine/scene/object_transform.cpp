/*
 * Turns an object's place, turns and scale into world values and back. Everything is worked out on
 * demand by walking up the parents, so a change to an ancestor shows in the next call. The root
 * ends the walk and counts as identity for points and matrices; the setters for world values need
 * a parent.
 */
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Object::SetPlace(const Place& place) {
    MoveTo(place.at);
    size = place.size;
    anchor = place.anchor;
    stretch = place.stretch;
}

Vec2 Object::Size() const {
    switch (stretch) {
        case Stretch::None: return size;
        // With size (-40, 80) in a parent 800 wide, the result is 760 by 80.
        case Stretch::Width: return size + Vec2(parent->Size().x, 0);
        case Stretch::Height: return size + Vec2(0, parent->Size().y);
        case Stretch::Both: return size + parent->Size();
        case Stretch::Stage: return size + StageSize();
    }
    return size;
}

Vec3 Object::AnchorOffset() const {
    // Anchor (0, 1) in a parent of 800 by 600 gives (0, 300), the middle of its top edge.
    return anchor == Vec2() ? Vec3() : Vec3(anchor * parent->Size() / 2.f, 0);
}

Mat4 Object::LocalMatrix() const {
    Mat4 matrix(1);
    if (rotation.y != 0) matrix = glm::rotate(matrix, glm::radians(rotation.y), {0, 1, 0});
    if (rotation.x != 0) matrix = glm::rotate(matrix, glm::radians(rotation.x), {1, 0, 0});
    if (rotation.z != 0) matrix = glm::rotate(matrix, glm::radians(rotation.z), {0, 0, 1});
    // Scaling the columns makes the scale act before the turns.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position + AnchorOffset(), 1);
    return matrix;
}

Mat4 Object::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : Mat4(1);
}

Vec3 Object::ToWorld(Vec3 local) const {
    if (!parent) return local;
    const bool turned = rotation != Vec3();
    // Without turns the matrix comes down to a scale and a shift, so it need not be built.
    return parent->ToWorld(turned ? TransformPoint(LocalMatrix(), local) : local * scale + position + AnchorOffset());
}

Vec3 Object::ToLocal(Vec3 world) const {
    const Mat4 matrix = WorldMatrix();
    // Scaled to nothing, every point of it is its origin.
    return glm::determinant(matrix) == 0 ? Vec3() : TransformPoint(glm::inverse(matrix), world);
}

void Object::SetWorldPosition(Vec3 world) {
    // LocalMatrix adds the anchor offset again, so it is taken off here.
    position = parent->ToLocal(world) - AnchorOffset();
}

float Object::WorldAngle() const {
    return rotation.z + (parent ? parent->WorldAngle() : 0);
}

void Object::SetWorldAngle(float degrees) {
    rotation.z = degrees - parent->WorldAngle();
}

Vec3 Object::WorldScale() const {
    return parent ? scale * parent->WorldScale() : scale;
}

} // namespace engine
