#include "framework/kit/foot_strip.h"

#include <cassert>

#include "engine/render/shapes.h"
#include "engine/render/view.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "framework/kit/palette.h"

namespace kit {

using namespace engine;

namespace {

constexpr float buttonGap = 12;
constexpr float rimWidth = 8;
constexpr float glideRate = 12; // Of the way to a new resting place, a second.

bool Overlap(const Rect& one, const Rect& other) {
    return !one.Intersection(other).Empty();
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.5f; // Of a stage point, for the rounding of two rectangles laid out alike.
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - slack)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + slack));
}

bool Below(const Object& object, const Object& piece) {
    for (const Object* step = &object; step; step = step->Parent())
        if (step == &piece) return true;
    return false;
}

// Whether the strip at `there` must rise above the piece: a button that a finger can reach, or a board that takes
// touches and stands out of the strip, as a chooser's panel does. A board that lies whole in it, as the banner does,
// it covers; one that covers it whole, as a dim does, it cannot rise above.
bool InTheWay(const Touchable& piece, const Rect& there) {
    const Rect area = piece.StageArea();
    if (area.Empty() || !Overlap(area, there)) return false;
    const Touchable* reached = HitTest(area.Centre());
    if (dynamic_cast<const Button*>(&piece)) return reached == &piece;
    return reached && Below(*reached->object, *piece.object) && !Inside(area, there) && !Inside(there, area);
}

} // namespace

// Rises, a piece at a time, above each one in its way.
float FootStrip::RestingHeight() const {
    const float stagePerUnit = StagePoint(*object->Parent(), {0, 1, 0}).y - StagePoint(*object->Parent()).y;
    assert(stagePerUnit > 0);
    const Rect now = StageRect(*object, object->Bounds());
    float height = bannerHeight / 2;
    for (bool rose = true; rose;) {
        rose = false;
        const Vec2 lift(0, (height - object->position.y) * stagePerUnit);
        const Rect there{now.min + lift, now.max + lift};
        for (const Touchable* piece : FindComponents<Touchable>()) {
            if (!InTheWay(*piece, there)) continue;
            height += (piece->StageArea().max.y - there.min.y) / stagePerUnit + buttonGap;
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

FootStrip& AddFootStrip(Object& layer, std::string name, Color rim, Color face) {
    Object& strip =
        layer.Child(std::move(name), {.size = {0, bannerHeight}, .anchor = anchor::bottom, .stretch = Stretch::Width});
    strip.Add<Fill>(rim);
    strip.Child("Face", {.size = Vec2(-2 * rimWidth), .stretch = Stretch::Both})
        .Add<Fill>(face, bannerHeight / 2 - rimWidth);
    return strip.Add<FootStrip>();
}

} // namespace kit
