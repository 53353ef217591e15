#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/audio/mixer.h"

namespace engine {

// The thread that owns the mixer. Opening a sound device can take seconds and decoding an effect milliseconds;
// neither may hold up a frame.
class Speaker {
public:
    using Order = std::function<void(Mixer&)>;

    Speaker();

    // Orders are carried out in turn once the device is open, and dropped when there is none.
    void Send(Order order);

private:
    void Run(const std::stop_token& stop);
    Order WaitForOrder(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any ordered;
    std::deque<Order> orders;
    std::jthread thread; // Last, so that it ends before what it uses.
};

} // namespace engine
