/*
 * Registers analytics services and finds them by class for the templates in the header.
 */
#include "services/analytics/analytics_manager.h"

#include "framework/locator/locator.h"
#include "framework/util/log.h"

namespace Orvane::Analytics {

void AnalyticsManager::RegisterService(std::unique_ptr<IAnalyticsService> service) {
    const std::type_info& type = typeid(*service);
    // A refused service is destroyed on return, as the parameter owns it.
    if (!Services(type).empty()) return Util::Log::Error("{} is already registered.", TypeName(type));
    _serviceTable.push_back(std::move(service));
}

std::vector<IAnalyticsService*> AnalyticsManager::Services(const std::type_info& type) const {
    std::vector<IAnalyticsService*> found;
    for (const auto& service : _serviceTable) {
        // Asking for IAnalyticsService matches every entry; any other class matches only objects
        // of exactly that class.
        if (type == typeid(IAnalyticsService) || type == typeid(*service)) found.push_back(service.get());
    }
    return found;
}

} // namespace Orvane::Analytics
