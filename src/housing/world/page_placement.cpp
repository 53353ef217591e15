/*
 * Measures the width that spaces and scales the pages, using the stage's width while there is no
 * canvas.
 */
#include "housing/world/page_placement.h"

#include "engine/scene/world.h"
#include "framework/layout/screen_fit.h"
#include "framework/locator/locator.h"

namespace housing {

float GetScrollSizeForTheme() {
    const auto* reference = Orvane::Manager::Get<Common::UI::CanvasReference>();
    return reference && reference->Canvas() ? reference->Canvas()->object->Size().x : engine::StageSize().x;
}

float CanvasScale() {
    constexpr float referenceWidth = 765;
    // A canvas 1530 wide gives a scale of 2.
    return GetScrollSizeForTheme() / referenceWidth;
}

} // namespace housing
