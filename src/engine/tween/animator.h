#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/object.h"

namespace engine {

struct AnimatorState {
    float seconds = 1;
    bool loops = false;
    // Poses the animator's object for a time from 0 to 1.
    std::function<void(Object& object, float t)> pose;
    // The state that follows one that does not loop; without it the last pose is held.
    std::string next;
};

// Plays named states on its object. The first state defined plays from the start.
class Animator : public Component {
public:
    bool unscaled = false;

    Animator& Define(std::string name, AnimatorState state);
    Animator& DefineTrigger(std::string trigger, std::string stateName);

    // An unknown state or trigger is an error line.
    void Play(std::string_view name, float normalizedTime = 0);
    void SetTrigger(std::string_view trigger);

    const std::string& CurrentState() const { return currentName; }
    // Runs past 1 in a state that loops or is held.
    float NormalizedTime() const { return time; }

    void Update() override;

private:
    void Pose();

    std::map<std::string, AnimatorState, std::less<>> states;
    std::map<std::string, std::string, std::less<>> triggers;
    const AnimatorState* current = nullptr;
    std::string currentName;
    float time = 0;
};

// A looping motion of the object, for bobbing, breathing and spinning: `pose` gets a time from 0 to 1.
Animator& AddLoop(Object& object, float seconds, std::function<void(Object& object, float t)> pose);

} // namespace engine
