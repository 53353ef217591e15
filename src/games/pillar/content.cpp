/*
 * Makes the game's screen and three more scenes known by name. It hands over layout functions and
 * builds nothing itself.
 */
#include "games/pillar/content.h"

#include "engine/scene/scenes.h"
#include "framework/framework.h"
#include "games/pillar/editor/level_test.h"
#include "games/pillar/standalone/scenes.h"

namespace pillar {

void RegisterContent() {
    SceneHandler::RegisterScreen(DEFINE::SCENE::FLUMPET, LayOutScreen);
    engine::Scenes& scenes = engine::World::Current().GetScenes();
    scenes.Register("FlumpetLevelTest", LayOutLevelTest);
    // A layout function takes only the scene, so the lambda supplies the variant.
    scenes.Register("FlumpetStandAlone", [](engine::Object& scene) { LayOutLoader(scene, Variant::Levels); });
    scenes.Register("FlumpetEndless", [](engine::Object& scene) { LayOutLoader(scene, Variant::Endless); });
}

} // namespace pillar
