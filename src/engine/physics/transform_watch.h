#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

// Notices when an object or any of its ancestors has been moved, turned, scaled or re-parented, far more cheaply
// than working out its world matrix.
class TransformWatch {
public:
    bool Changed(const Object& object) const {
        const Object* step = &object;
        for (const Link& link : chain) {
            if (!step || link != LinkOf(*step)) return true;
            step = step->Parent();
        }
        return step != nullptr;
    }

    void Remember(const Object& object) {
        chain.clear();
        for (const Object* step = &object; step; step = step->Parent()) chain.push_back(LinkOf(*step));
    }

    void Forget() { chain.clear(); }

private:
    struct Link {
        const Object* object;
        Vec3 position, rotation, scale;
        bool operator==(const Link&) const = default;
    };
    static Link LinkOf(const Object& object) { return {&object, object.position, object.rotation, object.scale}; }

    std::vector<Link> chain;
};

} // namespace engine
