/*
 * Checks the order in which Workers runs its jobs: ordinary ones go first, and idle ones follow
 * singly once no ordinary job is queued or running. One latch keeps the first job unfinished for
 * as long as the test likes, and the other tells when all jobs are done.
 */
#include "engine/core/workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <string>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Workers, AJobThatNothingWaitsForRunsAloneAfterAllTheOthers) {
    std::mutex mutex;
    std::vector<std::string> ran;
    const auto record = [&](std::string what) {
        const std::lock_guard lock(mutex);
        ran.push_back(std::move(what));
    };
    std::atomic<int> running = 0, mostAtOnce = 0;
    const auto idle = [&](std::string what) {
        return [&, what] {
            // The count includes the job itself, so 1 means it ran alone. The sleep that follows
            // gives a second idle job time to overlap and raise it to 2.
            mostAtOnce = std::max(mostAtOnce.load(), ++running);
            std::this_thread::sleep_for(10ms);
            record(what);
            --running;
        };
    };
    std::latch release(1);
    // One count for each job: the held one, three idle ones and the queued one.
    std::latch finished(5);
    {
        Workers workers;
        workers.Submit([&] {
            release.wait();
            record("held");
            finished.count_down();
        });
        for (const char* name : {"idle 1", "idle 2", "idle 3"})
            workers.SubmitWhenIdle([&, job = idle(name)] {
                job();
                finished.count_down();
            });
        workers.Submit([&] {
            record("queued");
            finished.count_down();
        });
        // Time for an idle job to start wrongly. The queued job has to finish meanwhile, which
        // takes a second thread, as the held job blocks its own.
        std::this_thread::sleep_for(50ms);
        {
            const std::lock_guard lock(mutex);
            EXPECT_EQ(ran, std::vector<std::string>{"queued"}) << "nothing idle runs beside a job that is held";
        }
        release.count_down();
        // Each job records before it counts down, so nothing writes to the list after this and it
        // can be read without the lock.
        finished.wait();
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"queued", "held", "idle 1", "idle 2", "idle 3"}));
    EXPECT_EQ(mostAtOnce, 1);
}

} // namespace
} // namespace engine
