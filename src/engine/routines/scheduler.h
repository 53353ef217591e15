#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace engine {

struct RoutineRun : Activity {
    Routine root;
    std::vector<Routine::Frame> stack; // The root, then the nested routines that it is inside of.
    Wait wait;
    std::shared_ptr<const Activity> awaited;
    std::int64_t waitingSince = 0; // The frame, or for a physics wait the step, in which the wait began.
    bool stepping = false;
    bool outlastsHiding = false;

    explicit RoutineRun(Routine routine) : root(std::move(routine)) {}
    void Stop();
};

// Resumes routines, in the order they were started, when their waits are over.
class Scheduler {
public:
    ~Scheduler();

    // Takes the routine on; it begins with Resume.
    std::shared_ptr<RoutineRun> Add(Routine routine);
    void Resume(RoutineRun& run);

    void AfterUpdate();
    void AfterPhysicsStep();
    void AtEndOfFrame();

private:
    template <typename IsDue>
    void ResumeDue(IsDue isDue);

    std::vector<std::shared_ptr<RoutineRun>> runs;
    std::int64_t physicsSteps = 0;
};

} // namespace engine
