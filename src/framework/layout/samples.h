#pragma once

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

// Components for trying things out in a scene. Nothing includes this file: no scene of the game has them.

class Ball : public engine::Component {};

// Asks for 60 frames a second, which is the engine's only rate.
class TestII : public engine::Component {};

class LoadExamples : public engine::Component {
public:
    void LoadExample(std::string_view name) { engine::World::Current().GetScenes().LoadAsync(name); }
};
