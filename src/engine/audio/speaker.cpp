#include "engine/audio/speaker.h"

#include <SDL.h>

namespace engine {

Speaker::Speaker() : thread([this](const std::stop_token& stop) { Run(stop); }) {}

void Speaker::Send(Order order) {
    const std::lock_guard lock(mutex);
    orders.push_back(std::move(order));
    ordered.notify_one();
}

void Speaker::Run(const std::stop_token& stop) {
    {
        Mixer mixer;
        while (const Order order = WaitForOrder(stop)) {
            if (mixer.IsOpen()) order(mixer);
        }
    }
    // SDL keeps this thread's last error in storage that it frees only for threads of its own making.
    SDL_TLSCleanup();
}

Speaker::Order Speaker::WaitForOrder(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    ordered.wait(lock, stop, [this] { return !orders.empty(); });
    if (stop.stop_requested()) return nullptr;
    Order order = std::move(orders.front());
    orders.pop_front();
    return order;
}

} // namespace engine
