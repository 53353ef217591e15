#pragma once

#include "drive/players/pillar_touches.h"
#include "engine/scene/world.h"
#include "levels/pillar/sight.h"

namespace pillar {

enum class Outcome { Playing, Won, Lost };

// The game's own field with nothing around it, on which any level can be played many times a second.
class Playground {
public:
    Playground();

    // Starts the level with every item at that scale, and releases the plank when the start slide would. `watch` is
    // called after each frame of the start slide.
    void Start(Level level, float itemScale, int framesLate = 0, const std::function<void()>& watch = {});
    // Answers whether the level goes on.
    bool Step();
    Outcome Result() const;

    // `watch` is called after each frame in which the level goes on.
    Outcome Play(const Touches& touches, const std::function<void()>& watch = {});

    LevelField& Field() const { return *field; }

private:
    engine::World world;
    engine::Ref<LevelField> field;
    engine::Ref<engine::Object> levelHolder;
};

} // namespace pillar
