/*
 * Moves the clock of one current state on in Update and hands that state's pose function a time
 * from 0 to 1. Play changes the state and sets the clock, whether called directly, by a trigger or
 * for a state's `next`.
 */
#include "engine/tween/animator.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace engine {

Animator& Animator::Define(std::string name, AnimatorState state) {
    // Map nodes stay where they are, so `current` stays valid as states are added, and redefining
    // the current state changes it in place.
    const auto& [key, defined] = *states.insert_or_assign(std::move(name), std::move(state)).first;
    if (!current) {
        current = &defined;
        currentName = key;
    }
    return *this;
}

Animator& Animator::DefineTrigger(std::string trigger, std::string stateName) {
    triggers.insert_or_assign(std::move(trigger), std::move(stateName));
    return *this;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const auto state = states.find(name);
    if (state == states.end()) return LogError("{}: its animator has no state \"{}\"", object->name, name);
    current = &state->second;
    currentName = state->first;
    time = normalizedTime;
    if (IsEnabled()) Pose();
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = triggers.find(trigger);
    if (found == triggers.end()) return LogError("{}: its animator has no trigger \"{}\"", object->name, trigger);
    Play(found->second);
}

void Animator::Update() {
    if (!current) return;
    // Read before the clock moves, so the frame that passes 1 still poses the end, and later
    // frames leave the object alone.
    const bool held = !current->loops && time >= 1;
    time += (unscaled ? Time::frameSeconds : Time::Delta()) / current->seconds;
    if (!held) Pose();
    if (!current->loops && time >= 1 && !current->next.empty()) Play(current->next);
}

void Animator::Pose() {
    // A time of 2.25 poses a loop at 0.25 and any other state at 1.
    if (current->pose) current->pose(*object, current->loops ? glm::fract(time) : glm::min(time, 1.f));
}

Animator& AddLoop(Object& object, float seconds, std::function<void(Object&, float)> pose) {
    return object.Add<Animator>().Define("Loop", {.seconds = seconds, .loops = true, .pose = std::move(pose)});
}

} // namespace engine
