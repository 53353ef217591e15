/*
 * Registers what the house and the games can show, either through an area's own register function
 * or by pairing a scene with the function that lays it out. App does this before it enters the
 * first scene, so that a scene named on the command line can be found. PrintToolScenes repeats it
 * in a world of its own, to list the names without starting the game.
 */
#include "app/content.h"

#include <iostream>

#include "engine/scene/scenes.h"
#include "framework/framework.h"
#include "games/ballshot/screen_layout.h"
#include "games/ballshot/tool_scenes.h"
#include "games/chase/editor/level_editor.h"
#include "games/chase/screen_layout.h"
#include "games/match3/level_runner.h"
#include "games/match3/tools/tool_scenes.h"
#include "games/pillar/content.h"
#include "games/pinsweep/screen_layout.h"
#include "games/pinsweep/tools/map_tool.h"
#include "games/untangle/editor/map_editor.h"
#include "games/untangle/screen_layout.h"
#include "housing/housing_screens.h"
#include "housing/shop/shop_screen.h"
#include "popups/housing/housing_popups.h"
#include "popups/level/level_popups.h"
#include "popups/service_popups.h"

namespace app {

void RegisterContent() {
    Common::Popup::RegisterLevelPopups();
    SceneHandler::RegisterScreen(DEFINE::SCENE::RONDABEL, RB::Main::LayOutScreen);
    SceneHandler::RegisterScreen(DEFINE::SCENE::GLIMMERAX, ballshot::LayOutScreen);
    ballshot::RegisterToolScenes();
    RB::RegisterToolScenes();
    match3::RegisterScreen();
    match3::RegisterToolScenes();
    Game::Chaser::RegisterPellimor();
    Game::Editor::Chaser::RegisterLevelEditor();
    SceneHandler::RegisterScreen(DEFINE::SCENE::KNOTWHIRL, Knotwhirl::LayOutScreen);
    Knotwhirl::MapEditor::RegisterMapEditor();
    Common::Popup::RegisterServicePopups();
    SceneHandler::RegisterScreen(DEFINE::SCENE::SHOP, Common::Shop::LayOutShop);
    Common::Popup::RegisterHousingPopups();
    housing::RegisterHousing();
    pillar::RegisterContent();
}

int PrintToolScenes() {
    // Has to exist before RegisterContent, which registers into the current world and is given
    // none.
    engine::World world;
    RegisterContent();
    for (const std::string& name : world.GetScenes().Names()) std::cout << name << '\n';
    // Main returns this as the exit status.
    return 0;
}

} // namespace app
