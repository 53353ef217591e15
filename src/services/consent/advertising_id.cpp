/*
 * Finds an identifier and gives it to a callback with the limit-tracking flag. The platform is
 * asked first; the device's identifier, flagged as limited, is the fallback.
 */
#include "services/consent/advertising_id.h"

#include "framework/locator/locator.h"
#include "framework/util/log.h"
#include "platform/device.h"
#include "platform/providers/tracking.h"

namespace Orvane {

void DefaultAdvertisementIdentifier::GetAdId(Callback callback) {
    callback(platform::DeviceIdentifier(), true);
}

void AndroidAdvertisementIdentifier::GetAdId(Callback callback) {
    // Captures the callback and not this: AdId::GetAdId() calls on a temporary, which may be gone
    // when the answer comes.
    Manager::Get<platform::AdvertisingIdSource>()->Request([callback](const platform::AdvertisingId& answer) {
        if (answer.error.empty()) return callback(answer.id, answer.limitTracking);
        Util::Log::Error(answer.error);
        DefaultAdvertisementIdentifier().GetAdId(callback);
    });
}

void AdId::GetAdId(IAdvertisementIdentifier::Callback callback) {
    AndroidAdvertisementIdentifier().GetAdId(std::move(callback));
}

} // namespace Orvane
