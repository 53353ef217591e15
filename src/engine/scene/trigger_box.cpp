/*
 * Tests boxes against each other and against rays. Detect compares a box with its siblings,
 * remembers in `touching` whom it has met and emits only for new meetings. Pick measures a ray
 * against the live boxes below a root and keeps the nearest.
 */
#include "engine/scene/trigger_box.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float miss = std::numeric_limits<float>::infinity();

// The slab test, in the box's own space.
float DistanceAlong(const Ray& ray, const TriggerBox& box) {
    const Vec3 origin = box.object->ToLocal(ray.origin);
    // The difference of two points drops the shift. It is not normalised, so distances count in
    // lengths of ray.direction and compare between boxes of different scale.
    const Vec3 direction = box.object->ToLocal(ray.origin + ray.direction) - origin;
    // Starting at 0 rules out boxes behind the origin and makes a ray that starts inside hit at 0.
    float enter = 0, leave = miss;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = box.centre[axis] - origin[axis], half = box.size[axis] / 2;
        if (direction[axis] == 0) {
            if (glm::abs(offset) > half) return miss;
            continue;
        }
        // With offset 5, half 1 and direction 1 the slab spans 4 to 6. A negative direction swaps
        // the ends, hence min and max.
        const float a = (offset - half) / direction[axis], b = (offset + half) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // `leave` is still infinite if the direction is zero on every axis, and such a ray hits
    // nothing.
    return enter <= leave && leave != miss ? enter : miss;
}

} // namespace

bool TriggerBox::Overlaps(const TriggerBox& other) const {
    const auto middle = [](const TriggerBox& box) { return box.object->position + box.centre * box.object->scale; };
    const Vec3 reach = (glm::abs(size * object->scale) + glm::abs(other.size * other.object->scale)) / 2.f;
    // Strictly less, so two boxes of width 2 with centres 2 apart do not overlap.
    return glm::all(glm::lessThan(glm::abs(middle(*this) - middle(other)), reach));
}

void TriggerBox::Detect() {
    std::vector<Ref<TriggerBox>> now;
    for (const Object* sibling : object->Parent()->Children()) {
        TriggerBox* other = sibling->Get<TriggerBox>();
        if (other && other != this && other->IsLive() && Overlaps(*other)) now.push_back(other);
    }
    // Stored before anything is emitted, so a listener that calls Detect again does not announce
    // the same meetings twice.
    const auto before = std::exchange(touching, now);
    for (const Ref<TriggerBox>& other : now) {
        if (std::ranges::find(before, other) != before.end()) continue;
        entered.Emit(*other->object);
        other->entered.Emit(*object);
    }
    // A listener may have moved this box away again, and then the next approach is a new meeting.
    std::erase_if(touching, [this](const Ref<TriggerBox>& other) { return !Overlaps(*other); });
}

Object* Pick(const Object& root, const Ray& ray) {
    Object* nearest = nullptr;
    float nearestDistance = miss;
    for (const TriggerBox* box : root.GetAllInChildren<TriggerBox>()) {
        const float distance = box->IsLive() ? DistanceAlong(ray, *box) : miss;
        // A miss is infinite and never less, so it cannot be picked; of equal distances the first
        // found wins.
        if (distance < nearestDistance) {
            nearest = box->object;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace engine
