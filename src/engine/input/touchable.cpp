/*
 * Picks the touchable that a stage point lands on: the live one on the highest layer whose visible
 * area holds the point and which accepts it.
 */
#include "engine/input/touchable.h"

#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace engine {

Rect Touchable::StageArea() const {
    return VisibleStageRect(*object, Area());
}

Touchable* HitTest(Vec2 stagePoint) {
    Touchable* front = nullptr;
    for (Touchable* touchable : FindComponents<Touchable>()) {
        if (!touchable->IsLive()) continue;
        const Rect area = touchable->StageArea();
        if (area.Empty() || !area.Contains(stagePoint) || !touchable->Accepts(stagePoint)) continue;
        // On equal layers the later one wins.
        if (!front || FlatLayer(*touchable->object) >= FlatLayer(*front->object)) front = touchable;
    }
    return front;
}

} // namespace engine
