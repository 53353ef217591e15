/*
 * Hands over the layout functions of three scenes and of the achievement card, then lets the rooms
 * register theirs; the layouts are passed as functions and not run here.
 */
#include "housing/housing_screens.h"

#include "framework/framework.h"
#include "housing/achievements/achievement_screen.h"
#include "housing/collection/collection_screen.h"
#include "housing/lobby/lobby_layout.h"
#include "housing/rooms/room.h"

namespace housing {

void RegisterHousing() {
    using enum DEFINE::SCENE;
    using Common::Ahievement::scAhievementSlot;
    SceneHandler::RegisterScreen(NEW_LOBBY, Common::NewLobby::LayOutLobby);
    SceneHandler::RegisterScreen(COLLECTION, Common::Collection::LayOutCollection);
    SceneHandler::RegisterScreen(ACHIEVEMENT, Common::Ahievement::LayOutAchievements);
    engine::RegisterTemplate(scAhievementSlot::templatePath, Common::Ahievement::LayOutAchievementCard);
    Common::NewLobby::RegisterRooms();
}

} // namespace housing
