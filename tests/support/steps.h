#pragma once

#include "engine/scene/world.h"

// For tests that run a bare World.
inline void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::World::Current().Step();
}
