#pragma once

#include <memory>
#include <typeinfo>

#include "platform/providers/purchase_service.h"
#include "services/analytics/event_args.h"

namespace Orvane::Analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void LogEvent(const std::string& eventName, const EventArgs& args) = 0;
    virtual void LogIAPEvent(const std::string& eventName, const EventArgs& args, const platform::Product& product,
                             bool isRestored) = 0;
};

// The analytics services, one of each class. An operation given a class reaches only the service of that class, if
// there is one; without, it reaches all in the order of registration.
class AnalyticsManager {
public:
    void RegisterService(std::unique_ptr<IAnalyticsService> service);

    template <typename T>
    void Initialize() {
        for (IAnalyticsService* service : Services(typeid(T))) service->Initialize();
    }

    template <typename T = IAnalyticsService>
    void LogEvent(const std::string& eventName, const EventArgs& args) {
        for (IAnalyticsService* service : Services(typeid(T))) service->LogEvent(eventName, args);
    }

    template <typename T = IAnalyticsService>
    void LogIAPEvent(const std::string& eventName, const EventArgs& args, const platform::Product& product,
                     bool isRestored) {
        for (IAnalyticsService* service : Services(typeid(T)))
            service->LogIAPEvent(eventName, args, product, isRestored);
    }

private:
    std::vector<IAnalyticsService*> Services(const std::type_info& type) const;

    std::vector<std::unique_ptr<IAnalyticsService>> _serviceTable;
};

using IAnalyticsManager = AnalyticsManager;

} // namespace Orvane::Analytics
