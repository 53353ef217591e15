#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Something under way that a routine can wait for: another routine or a tween.
struct Activity {
    bool finished = false;
};

// What a routine waits for; made by the functions below.
struct Wait {
    enum class Kind { Seconds, UnscaledSeconds, PhysicsStep, EndOfFrame, Activity };
    Kind kind = Kind::Seconds;
    float seconds = 0;
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait UnscaledSeconds(float seconds) {
    return {Wait::Kind::UnscaledSeconds, seconds};
}
inline Wait NextFrame() {
    return {Wait::Kind::UnscaledSeconds, 0};
}
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

struct RoutineRun;

// A started routine. Copies refer to the same run; an empty handle counts as finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    // From inside the routine, it runs on to its next wait and ends there.
    void Stop() const;
    std::shared_ptr<const Activity> AsActivity() const;

private:
    std::shared_ptr<RoutineRun> run;
};

// The result of a coroutine that a component runs (Component::StartRoutine). Inside one:
//     co_await Seconds(0.5f);
//     while (!ready) co_await NextFrame();
//     Routine fall = Fall(chip);  co_await fall;     // a nested routine, a RoutineHandle or a Tween, each by name
// GCC 12 miscompiles temporaries inside an awaited expression, so only the waits above and named things can be
// awaited. Take parameters by value, keep co_await out of conditions, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    struct Pause {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRun* run = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Pause await_transform(Wait wait);
        Pause await_transform(Routine& nested);
        template <typename Running>
        requires requires(Running& running) { running.AsActivity(); }
        Pause await_transform(Running& running) { return WaitFor(running.AsActivity()); }

    private:
        Pause WaitFor(std::shared_ptr<const Activity> activity);
    };

private:
    friend class Scheduler;
    Frame frame;
};

// Ends at once if the condition holds, otherwise in the first frame that it does.
Routine WaitUntil(std::function<bool()> condition);

// Calls the action after that many scaled seconds.
Routine CallAfter(float seconds, std::function<void()> action);

} // namespace engine
