#include "framework/kit/foot_strip.h"

#include <cassert>

#include "engine/render/view.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "framework/kit/palette.h"

namespace kit {

using namespace engine;

namespace {

constexpr float buttonGap = 12;
constexpr float glideRate = 12; // Of the way to a new resting place, a second.

bool Overlap(const Rect& one, const Rect& other) {
    return !one.Intersection(other).Empty();
}

} // namespace

// Rises, a button at a time, above each reachable one that it would meet.
float FootStrip::RestingHeight() const {
    const float stagePerUnit = StagePoint(*object->Parent(), {0, 1, 0}).y - StagePoint(*object->Parent()).y;
    assert(stagePerUnit > 0);
    const Rect now = StageRect(*object, object->Bounds());
    float height = bannerHeight / 2;
    for (bool rose = true; rose;) {
        rose = false;
        const Vec2 lift(0, (height - object->position.y) * stagePerUnit);
        const Rect there{now.min + lift, now.max + lift};
        for (Button* button : FindComponents<Button>()) {
            const Rect area = button->StageArea();
            if (area.Empty() || !Overlap(area, there) || HitTest(area.Centre()) != button) continue;
            height += (area.max.y - there.min.y) / stagePerUnit + buttonGap;
            rose = true;
            break;
        }
    }
    return height;
}

void FootStrip::LateUpdate() {
    if (shown <= 0) {
        placed = false;
    } else {
        const float height = RestingHeight();
        resting = placed ? glm::mix(resting, height, glm::min(1.f, glideRate * Time::frameSeconds)) : height;
        placed = true;
    }
    const float hidden = -object->Size().y / 2 - 6;
    object->position.y = hidden + (resting - hidden) * shown;
}

} // namespace kit
