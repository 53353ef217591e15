#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};
};

// A box around its object, for the games that need no more of 3D physics than "touches" and "is under the finger".
class TriggerBox : public Component {
public:
    explicit TriggerBox(Vec3 size, Vec3 centre = {}) : size(size), centre(centre) {}

    Vec3 size;
    Vec3 centre;
    // Emitted on both boxes, each with the other's object.
    Signal<Object&> entered;

    // Looks for boxes on sibling objects that this one has come to overlap; turns are ignored. A mover calls it
    // after each move, so what it meets does not depend on how frames and physics steps fall.
    void Detect();

private:
    bool Overlaps(const TriggerBox& other) const;

    std::vector<Ref<TriggerBox>> touching;
};

// The object of the nearest live box below `root` that the ray hits, or null.
Object* Pick(const Object& root, const Ray& ray);

} // namespace engine
