/*
 * Runs jobs on a few threads that share two queues under one mutex. Each thread sleeps in Serve
 * until HasWork holds, takes a job and runs it unlocked.
 */
#include "engine/core/workers.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace engine {
namespace {

auto& sharedWorkers = Static<std::shared_ptr<Workers>>();

} // namespace

Workers::Workers() {
    // At least two, so that an urgent job need not wait behind a long one; half of the cores stay free for drawing.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 3u);
    for (unsigned i = 0; i < count; ++i) threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
}

void Workers::Submit(std::function<void()> job, bool urgent) {
    const std::lock_guard lock(mutex);
    // The newest urgent job also goes before earlier urgent ones.
    waiting.insert(urgent ? waiting.begin() : waiting.end(), std::move(job));
    wake.notify_one();
}

void Workers::SubmitWhenIdle(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    whenIdle.push_back(std::move(job));
    wake.notify_one();
}

bool Workers::HasWork() const {
    return !waiting.empty() || (!whenIdle.empty() && running == 0);
}

void Workers::Serve(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // The wait can return true after a stop request if jobs remain, so the second test is what
    // drops them.
    while (wake.wait(lock, stop, [this] { return HasWork(); }) && !stop.stop_requested()) {
        auto& queue = waiting.empty() ? whenIdle : waiting;
        const std::function<void()> job = std::move(queue.front());
        queue.pop_front();
        ++running;
        lock.unlock();
        job();
        lock.lock();
        // Idle jobs were held back while running was above 0, and nothing else would wake a thread
        // for them now.
        if (--running == 0 && !whenIdle.empty()) wake.notify_one();
    }
}

Workers& SharedWorkers() {
    if (!sharedWorkers) sharedWorkers = std::make_shared<Workers>();
    return *sharedWorkers;
}

} // namespace engine
