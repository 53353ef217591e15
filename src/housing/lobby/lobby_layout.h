#pragma once

#include "engine/scene/object.h"

namespace Common::NewLobby {

// The lobby screen: the mansion, the interface of its three modes and the tutorial.
void LayOutLobby(engine::Object& screen);

} // namespace Common::NewLobby
