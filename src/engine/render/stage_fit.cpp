#include "engine/render/stage_fit.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float tallestStage = 1700;

} // namespace

// Members initialise in declaration order, each from the one before. Raising the window to at
// least 1 pixel keeps density above zero, so dividing by it works.
StageFit::StageFit(Vec2 windowPixels)
    : window(glm::max(windowPixels, 1.f)),
      density(glm::min(window.x / designStage.x, window.y / designStage.y)),
      stage(designStage.x, glm::clamp(window.y / density, designStage.y, tallestStage)) {}

void StageFit::Apply() const {
    World::Current().stageSize = stage;
    World::Current().screenPixels = window;
}

} // namespace engine
