/*
 * Combines models and makes the matrices that place them. Add appends copies of another model's
 * joints, shapes and lamps, moved by the given place, and renumbers joint indices to suit the
 * joined list.
 */
#include "engine/model/model.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

void Model::Add(const Model& other, const Mat4& place, int joint) {
    // Read before any joint is added, since it is the offset of the new ones. With 5 joints here
    // already, the other model's joint 2 becomes 7, and -1 becomes the joint passed in.
    const int firstJoint = static_cast<int>(joints.size());
    const auto follow = [&](int own) { return own < 0 ? joint : firstJoint + own; };
    for (const Joint& added : other.joints) joints.push_back({added.name, place * added.frame, follow(added.parent)});
    for (Shape shape : other.shapes) {
        shape.place = place * shape.place;
        shape.joint = follow(shape.joint);
        shapes.push_back(std::move(shape));
    }
    for (Lamp lamp : other.lamps) {
        // Only the position is placed; reach and halo are copied as they are, even when the place
        // scales.
        lamp.position = TransformPoint(place, lamp.position);
        lamps.push_back(lamp);
    }
}

void Model::SetTag(std::uint8_t tag) {
    for (Shape& shape : shapes) shape.tag = tag;
}

int Model::FindJoint(std::string_view name) const {
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? -1 : static_cast<int>(found - joints.begin());
}

Mat4 Moved(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Scaled(Vec3 factors) {
    return glm::scale(Mat4(1), factors);
}

Mat4 TurnedX(float degrees) {
    return glm::rotate(Mat4(1), glm::radians(degrees), {1, 0, 0});
}

Mat4 TurnedY(float degrees) {
    return glm::rotate(Mat4(1), glm::radians(degrees), {0, 1, 0});
}

Mat4 TurnedZ(float degrees) {
    return glm::rotate(Mat4(1), glm::radians(degrees), {0, 0, 1});
}

} // namespace engine
