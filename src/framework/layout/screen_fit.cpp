/*
 * Fits objects to the screen: Awake shifts or hides them once, from the insets or the pixel size,
 * while the backdrop is rescaled to its camera in each LateUpdate.
 */
#include "framework/layout/screen_fit.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace {

using engine::Vec2;

Vec2 ScreenPixels() {
    return engine::World::Current().screenPixels;
}

void Lift(engine::Object& object, float distance) {
    object.position = {object.position.x, object.position.y + distance, 0};
}

} // namespace

void Orvane::Util::SafeArea::Awake() {
    // An inset of 88 moves a top object by -44 and another by 44.
    Lift(*object, screenInsets.top / (_top ? -2 : 2));
}

engine::Rect SafeArea2::GetSafeArea() {
    return {{0, screenInsets.bottom}, ScreenPixels() - Vec2(0, screenInsets.top)};
}

void SafeArea2::Awake() {
    Lift(*object, (screenInsets.top + screenInsets.bottom) / 3);
}

void XUiSetup::Awake() {
    constexpr Vec2 notched[] = {{1125, 2436}, {1242, 2688}, {828, 1792}};
    // The match is exact, so 2436 by 1125 counts as not notched.
    if (bX != (std::ranges::count(notched, ScreenPixels()) > 0)) object->SetActive(false);
}

void BackgroundScaler::LateUpdate() {
    // With the defaults, camera size 8 gives scale 1.6, and anything below 5 gives 1.
    object->SetScale(std::max(minSize, targetCamera->OrthographicSize()) * multiplier);
}
