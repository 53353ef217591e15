#pragma once

#include "levels/pillar/draft.h"

// The arrangements that levels are built on. Each picks one of a few ways to show its piece, with the fish that give
// the piece a purpose.
namespace pillar::settings {

void Open(Draft& draft);
void Walls(Draft& draft);
void Trampoline(Draft& draft);
void Belts(Draft& draft);
void Grow(Draft& draft);
void Shrink(Draft& draft);
void FixedPillar(Draft& draft);
void Portals(Draft& draft);
void Breaking(Draft& draft);
void LooseFish(Draft& draft);
void Balloon(Draft& draft);
void Pinball(Draft& draft);
void Gloves(Draft& draft);
void Delivery(Draft& draft);
void Pinwheel(Draft& draft);

} // namespace pillar::settings
