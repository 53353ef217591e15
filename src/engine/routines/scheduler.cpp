/*
 * Keeps the started runs and resumes each when its wait is due. The three hooks serve different
 * waits: timed ones and activities after the update, physics waits after a step, end-of-frame
 * waits last. Finished runs stay in the list until AtEndOfFrame removes them, so indexes hold
 * while routines are being resumed.
 */
#include "engine/routines/scheduler.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

// Sums of 1/60 fall a hair short of round durations.
constexpr float waitTolerance = 1e-4f;

bool CountDown(RoutineRun& run, float seconds) {
    // A wait never ends in the frame it began, so NextFrame, a wait of 0 seconds, lasts until the
    // next one.
    if (run.waitingSince == Time::Frame()) return false;
    run.wait.seconds -= seconds;
    return run.wait.seconds <= waitTolerance;
}

} // namespace

void RoutineRun::Stop() {
    finished = true;
    if (stepping) return; // Its frame is still on the call stack; Resume frees it.
    stack.clear();
    awaited.reset();
    // Assignment swaps, so the temporary takes the old frame and destroys it, along with nested
    // routines held in it. The stack's handles do not own frames and are cleared first.
    root = Routine({});
}

// Handles share the runs and may outlive the scheduler; stopping frees the frames and makes those
// handles report finished.
Scheduler::~Scheduler() {
    for (const auto& run : runs) run->Stop();
}

std::shared_ptr<RoutineRun> Scheduler::Add(Routine routine) {
    auto run = std::make_shared<RoutineRun>(std::move(routine));
    run->root.frame.promise().run = run.get();
    run->stack.push_back(run->root.frame);
    runs.push_back(run);
    return run;
}

void Scheduler::Resume(RoutineRun& run) {
    run.stepping = true;
    while (!run.finished) {
        const Routine::Frame frame = run.stack.back();
        frame.resume();
        // A finished routine is popped and the one that awaited it continues at once. An unchanged
        // top means it paused on a wait; a new top is a nested routine to run next.
        if (frame.done()) {
            run.stack.pop_back();
            run.finished |= run.stack.empty();
        } else if (run.stack.back() == frame) {
            break;
        }
    }
    run.stepping = false;
    // Physics waits are stamped in steps and the others in frames, matching the counter each is
    // later compared with.
    run.waitingSince = run.wait.kind == Wait::Kind::PhysicsStep ? physicsSteps : Time::Frame();
    if (run.finished) run.Stop();
}

template <typename IsDue>
void Scheduler::ResumeDue(IsDue isDue) {
    // By index and up to the present count: a step may start more routines.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        // Refers to the run, not the vector's slot, so it survives the list growing during Resume.
        RoutineRun& run = *runs[i];
        if (!run.finished && isDue(run)) Resume(run);
    }
}

void Scheduler::AfterUpdate() {
    const float delta = Time::Delta();
    ResumeDue([delta](RoutineRun& run) {
        switch (run.wait.kind) {
            case Wait::Kind::Seconds: return CountDown(run, delta);
            case Wait::Kind::UnscaledSeconds: return CountDown(run, Time::frameSeconds);
            // WaitFor sets awaited together with this kind, so it is not null here.
            case Wait::Kind::Activity: return run.awaited->finished;
            default: return false;
        }
    });
}

void Scheduler::AfterPhysicsStep() {
    ++physicsSteps;
    ResumeDue([this](const RoutineRun& run) {
        // A wait begun in step 5 is due in step 6, not again in step 5.
        return run.wait.kind == Wait::Kind::PhysicsStep && run.waitingSince < physicsSteps;
    });
}

void Scheduler::AtEndOfFrame() {
    ResumeDue([](const RoutineRun& run) { return run.wait.kind == Wait::Kind::EndOfFrame; });
    std::erase_if(runs, [](const auto& run) { return run->finished; });
}

} // namespace engine
