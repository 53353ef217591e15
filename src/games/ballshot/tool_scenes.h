#pragma once

#include "games/ballshot/board_logic.h"

namespace ballshot {

// The editor, the theme scene, the swap hint's scene and the six alternative logics.
void RegisterToolScenes();

// The live board for a scene outside the player's flow: it has popups of its own, shows no results and leaves the
// player's statistics alone. Its counters are added to `hud`.
Game::InGameLogicsPhysXThreeBalls& AddToolBoard(engine::Object& scene, engine::Object& hud,
                                                const engine::Place& counters);

void LayOutEditorScene(engine::Object& scene);
void LayOutThemeScene(engine::Object& scene);
void LayOutSwapHintScene(engine::Object& scene);
void RegisterVariantScenes();

} // namespace ballshot
