#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "games/match3/rules/path.h"

namespace match3 {

// The line through the joined chips, and the pyramid over a closed triangle.
class PathView : public engine::Component {
public:
    // Makes the picture match the path.
    void Show(const Path& path);

    void Awake() override;

private:
    void AddSegment(const Slot& from, const Slot& to);
    void RaisePyramid(const Path& path);
    void SinkPyramid(float seconds);

    struct Segment {
        const Slot* to = nullptr;
        engine::Ref<engine::Object> rim;
        engine::Ref<engine::Object> core;
    };

    std::vector<Segment> SlotLine;
    engine::Ref<engine::Object> rims;
    engine::Ref<engine::Object> cores;
    engine::Ref<engine::Object> goTriangle;
};

} // namespace match3
