/*
 * Runs levels on a bare field, one after another. Start replaces the previous level and steps
 * through the start slide, and only then can Step or Play carry it on. Result reads the outcome
 * from the field, so it has to be asked before the next Start.
 */
#include "levels/pillar/playground.h"

#include "engine/scene/templates.h"

namespace pillar {

constexpr int startSlideFrames = 96;

Playground::Playground() {
    engine::Build(engine::CreateObject("Playground"), "Field", [this](engine::Object& root) {
        field = root.Add<LevelField>();
        LayOutLevelField(*field);
        levelHolder = field->camera->object->Child("TestLevel");
    });
}

void Playground::Start(Level level, float itemScale, int framesLate, const std::function<void()>& watch) {
    // Equal ends leave no range of sizes, so repeated plays are comparable.
    level.scaleMin = level.scaleMax = itemScale;
    levelHolder->DestroyChildren();
    field->gHero->SetActive(true);
    field->ball->object->SetActive(true);
    field->SetLevelData(&BuildLevel(*levelHolder, "Level", level));
    field->StartLevel(false);
    // `framesLate` may be negative: -2 releases the plank after 94 frames.
    for (int frame = 0; frame < startSlideFrames + framesLate; ++frame) {
        world.Step();
        if (watch) watch();
    }
    field->GameStart();
}

bool Playground::Step() {
    world.Step();
    return LevelField::IsPlaying();
}

Outcome Playground::Result() const {
    if (LevelField::IsPlaying()) return Outcome::Playing;
    return field->clearScore == field->itemsToGet ? Outcome::Won : Outcome::Lost;
}

Outcome Playground::Play(const Touches& touches, const std::function<void()>& watch) {
    OneFinger([&] {
        const bool goesOn = Step();
        // The frame that ends the play is not watched.
        if (goesOn && watch) watch();
        return goesOn;
    }).Play(touches);
    return Result();
}

} // namespace pillar
