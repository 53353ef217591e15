#pragma once

#include "engine/ui/image.h"
#include "games/untangle/factory.h"

namespace Knotwhirl {

// The wall, and the embroidery hoop in the middle of the stage. Answers the wall.
engine::Image& AddScenery(engine::Object& screen);

enum class BoardUse { Playing, Editing };

// A camera on the hoop's linen, and the factory that fills it; both are on one new child of `parent`.
Factory::KnotwhirlFactory& AddBoard(engine::Object& parent, BoardUse use);

// Brings in a board that has just been set up; the more points it has, the smaller they are.
void PresentBoard(IKnotwhirlGameManager& rules);

// For a board that has been untangled.
void CelebrateBoard(IKnotwhirlGameManager& rules);

// Lifts the finished figure out of the hoop, to show below the clear banner and over the dimming; or puts it back.
void ShowOffBoard(Factory::KnotwhirlFactory& board, bool lifted);

} // namespace Knotwhirl
