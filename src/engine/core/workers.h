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

private:
    void Serve(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> waiting;
    std::vector<std::jthread> threads; // Last, so that they end before the rest is destroyed.
};

// The current World's workers, started when first wanted.
Workers& SharedWorkers();

} // namespace engine
