/*
 * Carries a component through its notices. Enabling, removal and changes of its object all lead to
 * Refresh, which compares what should hold now with the woken and live flags and sends only the
 * notices that are due. Routines go through Run, which lists them so that Refresh and StopRoutines
 * can end them.
 */
#include "engine/scene/component.h"

#include "engine/routines/scheduler.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Remove() {
    if (destroyed) return;
    destroyed = true;
    Refresh();
    World::Current().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return object->IsActive() ? Run(std::move(routine), false) : RoutineHandle();
}

RoutineHandle Component::Schedule(Routine routine) {
    return Run(std::move(routine), true);
}

void Component::StopRoutines() {
    // The list is emptied first, so a routine started while these are stopping does not disturb
    // the loop.
    for (const auto& run : std::exchange(routines, {})) run->Stop();
}

RoutineHandle Component::Run(Routine routine, bool outlastsHiding) {
    if (destroyed) return {};
    Scheduler& scheduler = World::Current().Routines();
    const auto run = scheduler.Add(std::move(routine));
    run->outlastsHiding = outlastsHiding;
    std::erase_if(routines, [](const auto& old) { return old->finished; });
    routines.push_back(run);
    // Listed before its first step, since that step may hide or remove this component, and Refresh
    // must then find the run.
    scheduler.Resume(*run);
    return RoutineHandle(run);
}

// Brings the component in line with its object. Each notice may change either, so every step asks afresh.
void Component::Refresh() {
    const auto shown = [this] { return object->IsActive() && !destroyed; };
    if (shown() && !woken) {
        woken = true;
        Awake();
    }
    if (!shown()) {
        for (const auto& run : routines) {
            if (destroyed || !run->outlastsHiding) run->Stop();
        }
    }
    if (live == (shown() && enabled)) return;
    // Flipped before the notices, so a Refresh called from inside one compares with the new state.
    live = !live;
    World::Current().OnLiveChanged(*this);
    live ? OnEnable() : OnDisable();
}

} // namespace engine
