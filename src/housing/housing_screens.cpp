#include "housing/housing_screens.h"

#include "framework/scenes/scene_handler.h"
#include "housing/lobby/lobby_layout.h"
#include "housing/rooms/room.h"

namespace housing {

void RegisterHousing() {
    using enum QF::Global::DEFINE::SCENE;
    SceneHandler::RegisterScreen(NEW_LOBBY, Common::NewLobby::LayOutLobby);
    Common::NewLobby::RegisterRooms();
}

} // namespace housing
