#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads for slow, pure work. Destroying it drops the waiting jobs and waits for the running ones.
class Workers {
public:
    Workers();

    // An urgent job goes before all that are waiting.
    void Submit(std::function<void()> job, bool urgent = false);

    // A job that nothing waits for runs only while no other job runs or waits, so that it holds back neither the
    // time nor the memory of what is wanted now.
    void SubmitWhenIdle(std::function<void()> job);

private:
    void Serve(std::stop_token stop);
    bool HasWork() const;

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> waiting, whenIdle;
    int running = 0;
    std::vector<std::jthread> threads; // Last, so that they end before the rest is destroyed.
};

// The current World's workers, started when first wanted.
Workers& SharedWorkers();

} // namespace engine
