#pragma once

#include "engine/scene/object.h"

namespace engine {
class SaveFile;
}

namespace QF::Manager {

// Tells the player, above every screen, when the save was damaged and for as long as it cannot be written.
void AddSaveNotices(engine::Object& parent, const engine::SaveFile& save);

} // namespace QF::Manager
