#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// A notice with any number of listeners, told in the order they connected. Every connection belongs to an owner and
// ends with it. Listeners may connect, disconnect and destroy things while they are told.
template <typename... Args>
class Signal {
public:
    void Connect(const Entity& owner, std::function<void(Args...)> listener) {
        std::erase_if(connections, [](const auto& connection) { return !connection->owner.Alive(); });
        connections.push_back(std::make_shared<Connection>(Connection{Handle(&owner), std::move(listener)}));
    }

    template <typename Owner, typename Base>
    void Connect(Owner& owner, void (Base::*method)(Args...)) {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Disconnect(const Entity& owner) {
        for (const auto& connection : connections) {
            if (connection->owner.Get() == &owner) connection->owner = {};
        }
    }

    void Emit(Args... args) const {
        for (const auto& connection : std::vector(connections)) {
            if (connection->owner.Alive()) connection->listener(args...);
        }
    }

private:
    struct Connection {
        Handle owner;
        std::function<void(Args...)> listener;
    };
    std::vector<std::shared_ptr<Connection>> connections;
};

} // namespace engine
