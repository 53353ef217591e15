/*
 * Connects coroutines to the run that drives them. Awaiting something records it in the run, as a
 * wait, an awaited activity or a nested frame on the stack, and Scheduler::Resume reads it once
 * the coroutine has paused.
 */
#include "engine/routines/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/routines/scheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    return run && !run->finished;
}

void RoutineHandle::Stop() const {
    if (run) run->Stop();
}

std::shared_ptr<const Activity> RoutineHandle::AsActivity() const {
    return run;
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        LogError("A routine failed: {}", error.what());
        // Ends the whole run, even when a nested routine threw. Resume is still stepping, so the
        // frames are freed after it leaves its loop.
        run->Stop();
    }
}

Routine::Pause Routine::promise_type::await_transform(Wait wait) {
    run->wait = wait;
    return {};
}

Routine::Pause Routine::promise_type::await_transform(Routine& nested) {
    if (nested.frame.done()) return {.ready = true};
    nested.frame.promise().run = run;
    // Resume finds this new top of the stack and starts the nested routine in the same call.
    run->stack.push_back(nested.frame);
    return {};
}

Routine::Pause Routine::promise_type::WaitFor(std::shared_ptr<const Activity> activity) {
    // Nothing is left to wait for, so the routine runs straight on, unless it was stopped from
    // inside; then it pauses here and Resume ends it.
    if (!activity || activity->finished) return {.ready = !run->finished};
    run->wait = {Wait::Kind::Activity};
    run->awaited = std::move(activity);
    return {};
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace engine
