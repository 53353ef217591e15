/*
 * Feeds the attribution provider: the component starts it with the app token, and the service
 * tracks each purchase under the purchase token. Amount, currency and transaction come from the
 * product; the event's name, its args and the restored flag are ignored.
 */
#include "services/analytics/attribution.h"

#include "framework/locator/locator.h"
#include "platform/providers/telemetry.h"
#include "platform/settings.h"

void QF::Common::AdjustComponent::Awake() {
    Orvane::Manager::Get<platform::AttributionProvider>()->Start(
        {.appToken = platform::Setting("attribution.app_token")});
}

void QF::AppEvent::AdjustAnalyticsService::LogIAPEvent(const std::string&, const Orvane::Analytics::EventArgs&,
                                                       const platform::Product& product, bool) {
    Orvane::Manager::Get<platform::AttributionProvider>()->Track(
        {.eventToken = platform::Setting("attribution.purchase_token"),
         .revenue = product.localizedPrice,
         .currency = product.isoCurrencyCode,
         .transactionId = product.transactionId});
}
