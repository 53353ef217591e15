#include "engine/input/touchable.h"

#include <tuple>

#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::tuple<int, int> Layer(const Object& object) {
    int order = 0;
    for (const Object* step = &object; step; step = step->Parent()) order += step->order;
    const View* view = object.GetInParents<View>();
    return {view ? view->depth : 0, order};
}

} // namespace

Rect Touchable::StageArea() const {
    return VisibleStageRect(*object, Area());
}

Touchable* HitTest(Vec2 stagePoint) {
    Touchable* front = nullptr;
    for (Touchable* touchable : FindComponents<Touchable>()) {
        if (!touchable->IsLive()) continue;
        const Rect area = touchable->StageArea();
        if (area.Empty() || !area.Contains(stagePoint) || !touchable->Accepts(stagePoint)) continue;
        if (!front || Layer(*touchable->object) >= Layer(*front->object)) front = touchable;
    }
    return front;
}

} // namespace engine
