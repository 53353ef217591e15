#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace engine {

class Object;

// A piece of behaviour on an Object. docs/engine.md gives the order of the notices.
class Component : public Entity {
public:
    Object* object = nullptr;

    virtual void Awake() {}    // Once, when its object is first active.
    virtual void OnEnable() {} // Each time it becomes enabled on an active object.
    virtual void Start() {}    // Once, before its first update.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {} // At the end of the frame, if it was ever woken.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    // Enabled, and its object is active.
    bool IsLive() const { return live; }
    // Destroys this component alone.
    void Remove();

    // Runs the routine's first step now. It stops when the object is hidden; on a hidden object it never begins.
    RoutineHandle StartRoutine(Routine routine);
    // As StartRoutine, but it goes on while the object is hidden and stops only when this component is destroyed.
    RoutineHandle Schedule(Routine routine);
    // Stops the routines of both kinds.
    void StopRoutines();

private:
    friend class Object;
    friend class World;
    friend class UpdateList;
    enum Phase { fixedUpdate, update, lateUpdate, phaseCount };

    RoutineHandle Run(Routine routine, bool outlastsHiding);
    void Refresh();

    std::vector<std::shared_ptr<RoutineRun>> routines;
    std::array<bool, phaseCount> wantsPhase{};
    std::array<int, phaseCount> placeInPhase{};
    bool enabled = true;
    bool live = false;
    bool woken = false;
    bool started = false;
};

} // namespace engine
