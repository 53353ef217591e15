#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>

#include "framework/locator/lifecycle.h"

namespace Orvane {

// A type's full name, as the source spells it.
std::string TypeName(std::type_index type);

// A service object, seen as its key type and as each lifecycle phase that it implements.
class Service {
public:
    Service() = default;

    template <typename Key>
    explicit Service(std::shared_ptr<Key> service) : object(service) {
        if constexpr (std::is_polymorphic_v<Key>)
            std::apply([&]<typename... Phase>(Phase*&... view) { ((view = dynamic_cast<Phase*>(service.get())), ...); },
                       phases);
    }

    void* Object() const { return object.get(); }

    template <typename Phase>
    Phase* As() const {
        return std::get<Phase*>(phases);
    }

private:
    std::shared_ptr<void> object;
    std::tuple<IPreInitializable*, IInitializable*, ITick*, IApplicationFocus*, IApplicationPause*, IApplicationQuit*,
               IDisposable*>
        phases;
};

// How to make the service of one key.
struct ManagerCreationInfo {
    const std::type_info* From = nullptr; // The type to construct,
    const std::type_info* To = nullptr;   // and the key to register it under.
    std::function<Service()> Construct;   // Holds the constructor's arguments.
    bool Lazy = false;                    // Made by the first Get.

    void SetLazy(bool lazy) { Lazy = lazy; }
};

// The service locator: Orvane::Manager::Get<IAnalyticsHandler>()->LogLevelStart(...).
// The first registration of a key wins.
class Manager {
public:
    class ManagerSystemComponent;

    // Null until the first declaration component wakes.
    static std::shared_ptr<Manager>& Instance;
    static void CreateInstance();

    // Null when nothing is registered under T.
    template <typename T>
    static T* Get() {
        return static_cast<T*>(Instance ? Instance->Resolve(typeid(T)) : nullptr);
    }

    template <typename T>
    static bool Has() {
        return Instance && Instance->Live(typeid(T)).Object();
    }

    void CreateInstance(const ManagerCreationInfo& info);
    void AddInstance(std::type_index key, Service service);
    // Disposes of the service first.
    void RemoveInstance(std::type_index key);

private:
    Service Live(std::type_index key) const;
    void* Resolve(std::type_index key);
    void* CreateInstantInternal(const ManagerCreationInfo& info);

    std::map<std::type_index, Service> _managerTable;
    std::map<std::type_index, ManagerCreationInfo> _lazyManagerTable;
};

} // namespace Orvane
