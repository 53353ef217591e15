#pragma once

#include "engine/render/shapes.h"
#include "engine/ui/button.h"
#include "housing/common/top_bar.h"

namespace housing {

// What the collection and the achievement screens share: a wall in the colour of the mansion's current page.
class GalleryScreen : public TopBarScreen {
public:
    engine::Ref<engine::Fill> wall;

protected:
    void PaintWall();
};

// Adds the wall and the counter, and answers the layer for the rest. Its top bar is still to be added.
engine::Object& LayOutGallery(engine::Object& screen, GalleryScreen& gallery, const char* titleKey, const char* keeper);

// The counter above the banner, with the screen's title and its keeper. Answers the Home button, to be bound.
engine::Button& AddCounterRow(engine::Object& layer, const char* titleKey, const char* keeper);

// The board between a row of tabs and the counter.
inline constexpr engine::Place galleryBoard{.at = {0, -4}, .size = {-48, -448}, .stretch = engine::Stretch::Both};
inline constexpr float galleryTabsY = -166; // From the top of the stage.

} // namespace housing
