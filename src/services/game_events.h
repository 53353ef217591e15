#pragma once

#include <map>
#include <typeindex>

#include "engine/core/signal.h"

namespace Orvane::GameEvent {

struct IGameEvent {
    virtual ~IGameEvent() = default;
};

struct ShowBannerEvent : IGameEvent {};
struct HideBannerEvent : IGameEvent {};
struct BannerLoadedEvent : IGameEvent {};

// The app's event bus. An event reaches the listeners of exactly its own type, in the order they registered.
class IGameEventManager {
public:
    virtual ~IGameEventManager() = default;

    // An owner has one callback for each type; registering again replaces it.
    template <typename T>
    void RegisterEvent(const engine::Entity& owner, std::function<void(const T&)> callback) {
        if (!callback) return;
        UnregisterEvent<T>(owner);
        Listeners(typeid(T)).Connect(owner,
                                     [callback](const IGameEvent& event) { callback(static_cast<const T&>(event)); });
    }

    template <typename T>
    void UnregisterEvent(const engine::Entity& owner) {
        Listeners(typeid(T)).Disconnect(owner);
    }

    void Fire(const IGameEvent& event) { Listeners(typeid(event)).Emit(event); }

protected:
    using EventInfo = engine::Signal<const IGameEvent&>;
    virtual EventInfo& Listeners(std::type_index type) = 0;
};

class GameEventManager final : public IGameEventManager {
    EventInfo& Listeners(std::type_index type) override { return _eventTable[type]; }

    std::map<std::type_index, EventInfo> _eventTable;
};

} // namespace Orvane::GameEvent
