/*
 * Holds services by key in two tables: live objects, and recipes for lazy ones. The first Resolve
 * of a lazy key turns its recipe into a live object, which later calls then find. CreateInstance
 * ignores a key that is in either table.
 */
#include "framework/locator/locator.h"

#include <cxxabi.h>

#include "engine/core/statics.h"
#include "framework/util/log.h"

namespace Orvane {

std::string TypeName(std::type_index type) {
    // The demangler allocates its result with malloc, hence the free; it returns null on failure,
    // and the raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::shared_ptr<Manager>& Manager::Instance = engine::Static<std::shared_ptr<Manager>>();

void Manager::CreateInstance() {
    Instance = std::make_shared<Manager>();
}

void Manager::CreateInstance(const ManagerCreationInfo& info) {
    // A ready-made instance is declared without From, since it arrives through AddInstance and
    // there is nothing to construct.
    if (!info.From || !info.To || _managerTable.contains(*info.To) || _lazyManagerTable.contains(*info.To)) return;
    if (info.Lazy) {
        _lazyManagerTable.emplace(*info.To, info);
    } else {
        CreateInstantInternal(info);
    }
}

void* Manager::CreateInstantInternal(const ManagerCreationInfo& info) {
    try {
        // Construct runs before emplace, so a constructor that throws leaves no entry behind.
        return _managerTable.emplace(*info.To, info.Construct()).first->second.Object();
    } catch (const std::exception& error) {
        Util::Log::Warning(error);
        Util::Log::Error("Failed to create a {0} instance.", TypeName(*info.From));
        return nullptr;
    }
}

void Manager::AddInstance(std::type_index key, Service service) {
    if (_managerTable.contains(key)) return;
    if (!service.Object()) return Util::Log::Error("{0} instance is null", TypeName(key));
    _managerTable.emplace(key, std::move(service));
}

void Manager::RemoveInstance(std::type_index key) {
    // A lazy service that was never made yields an empty Service, so there is nothing to dispose
    // of and only its recipe is erased.
    if (IDisposable* disposable = Live(key).As<IDisposable>()) disposable->Dispose();
    _managerTable.erase(key);
    _lazyManagerTable.erase(key);
}

Service Manager::Live(std::type_index key) const {
    const auto entry = _managerTable.find(key);
    return entry == _managerTable.end() ? Service() : entry->second;
}

void* Manager::Resolve(std::type_index key) {
    if (void* object = Live(key).Object()) return object;
    // The recipe is taken out before construction. A constructor that asks for its own key
    // therefore gets null instead of recursing, and a failed construction is not tried again.
    const auto waiting = _lazyManagerTable.extract(key);
    return waiting ? CreateInstantInternal(waiting.mapped()) : nullptr;
}

} // namespace Orvane
