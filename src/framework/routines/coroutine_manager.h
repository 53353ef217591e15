/*
 * Puts starting, stopping and timing of routines behind an interface that one shared engine
 * component implements. Coroutine returns a handle, and Stop takes that handle back to end the
 * routine.
 */
#pragma once

#include "engine/scene/component.h"

namespace Orvane::Util {

// Runs routines for plain objects, and routines that must outlive a screen.
class ICoroutineManager {
public:
    virtual ~ICoroutineManager() = default;

    virtual engine::Wait WaitForOneSecond() const = 0;
    virtual engine::Wait WaitForEndOfFrame() const = 0;
    virtual engine::Wait WaitForFixedUpdate() const = 0;
    virtual engine::RoutineHandle Coroutine(engine::Routine routine) = 0;
    virtual void Stop(const engine::RoutineHandle& routine) = 0;
};

class CoroutineManager : public engine::Component, public ICoroutineManager {
public:
    // Makes a host when there is none.
    static CoroutineManager* Instance();

    engine::Wait WaitForOneSecond() const override { return engine::Seconds(1); }
    engine::Wait WaitForEndOfFrame() const override { return engine::EndOfFrame(); }
    engine::Wait WaitForFixedUpdate() const override { return engine::NextPhysicsStep(); }
    engine::RoutineHandle Coroutine(engine::Routine routine) override { return Schedule(std::move(routine)); }
    // The handle does the work, so nothing here keeps a list of running routines.
    void Stop(const engine::RoutineHandle& routine) override { routine.Stop(); }

    void Awake() override;

private:
    // Set by the first Awake; a second component finds it taken and destroys its own object.
    static inline engine::Ref<CoroutineManager> _instance;
};

} // namespace Orvane::Util
