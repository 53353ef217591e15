#pragma once

#include "engine/render/shapes.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

#include <vector>

// The translucent fills that darken the whole stage now, as the dim behind a popup does.
inline std::vector<const engine::Object*> DimsOverTheStage() {
    const engine::Rect stage = engine::Rect::Around({}, engine::StageSize());
    std::vector<const engine::Object*> dims;
    for (const engine::Fill* fill : engine::FindComponents<engine::Fill>()) {
        float opacity = fill->color.a;
        for (const engine::Object* step = fill->object; step; step = step->Parent()) opacity *= step->opacity;
        const engine::Rect area = engine::StageRect(*fill->object, fill->object->Bounds());
        if (fill->IsLive() && opacity > 0 && fill->color.a < 1 && area.Intersection(stage) == stage)
            dims.push_back(fill->object);
    }
    return dims;
}
