#pragma once

#include "engine/scene/object.h"

#include <string>

namespace engine {
class SaveFile;
class SaveUnreachable;
} // namespace engine

namespace QF::Manager {

// Tells the player, above every screen, when the save was damaged or mended, and for as long as it cannot be written
// why.
void AddSaveNotices(engine::Object& parent, const engine::SaveFile& save);

// Why the latest play could not be saved, for a quit that would leave it unsaved.
std::string UnsavedQuitText(const engine::SaveFile& save);

// The one sentence that says why the save cannot be opened.
std::string CannotOpenText(const engine::SaveUnreachable& refusal);

} // namespace QF::Manager
