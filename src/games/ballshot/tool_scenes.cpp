/*
 * Registers the tool scenes by name and sets up the board that they can share. AddToolBoard puts
 * the game type, scratch statistics and popup manager in place before it adds the board, then
 * hands the board its counter labels.
 */
#include "games/ballshot/tool_scenes.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/ballshot/screen_layout.h"
#include "games/ballshot/statistics.h"

namespace ballshot {

using namespace engine;

void RegisterToolScenes() {
    Scenes& scenes = World::Current().GetScenes();
    scenes.Register("GlimmeraxEditor", LayOutEditorScene);
    scenes.Register("GlimmeraxThemes", LayOutThemeScene);
    scenes.Register("GlimmeraxSwapHint", LayOutSwapHintScene);
    RegisterVariantScenes();
}

Game::InGameLogicsPhysXThreeBalls& AddToolBoard(Object& scene, Object& hud, const Place& counters) {
    GLOBAL::gameType = DEFINE::GAMETYPE::Glimmerax;
    scene.Add<Game::ScratchStatistics>();
    PopupMgr::Inst = Common::Popup::AddPopupMgr(scene);
    auto& logic = AddBoard(scene);
    // Endings then go to the scene's own handler, as the theme scene does through
    // endedWithoutResult.
    logic.skipsResults = true;

    Object& row = hud.Child("Counters", counters);
    logic.tLevel = kit::Label(row, "", {.at = {0, 44}, .size = {400, 56}}, kit::Outlined(44, Rgb(0x3A2C8C)));
    logic.tObj = kit::Pill(row, "icons/star", {.at = {-92, -28}, .size = {150, 64}});
    logic.tCount = kit::Pill(row, "glimmerax/icon_moves", {.at = {108, -28}, .size = {150, 64}});
    return logic;
}

} // namespace ballshot
