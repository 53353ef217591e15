#pragma once

#include "engine/render/shapes.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

// How many translucent fills darken the whole stage now, as the dim behind a popup does.
inline int DimsOverTheStage() {
    const engine::Rect stage = engine::Rect::Around({}, engine::StageSize());
    int dims = 0;
    for (const engine::Fill* fill : engine::FindComponents<engine::Fill>()) {
        float opacity = fill->color.a;
        for (const engine::Object* step = fill->object; step; step = step->Parent()) opacity *= step->opacity;
        const engine::Rect area = engine::StageRect(*fill->object, fill->object->Bounds());
        if (fill->IsLive() && opacity > 0 && fill->color.a < 1 && area.Intersection(stage) == stage) ++dims;
    }
    return dims;
}
