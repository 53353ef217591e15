#include "services/consent/location_check.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/record.h"
#include "platform/settings.h"

namespace Cobbleroot::GDPR {
namespace {

constexpr std::string_view listEUCountryCode[] = {
    "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "GR", "ES", "FR", "HR", "IT", "CY", "LV", "LT", "LU", "HU",
    "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE", "GB", "IS", "LI", "NO", "CH", "EL", "UK"};

LocationData ReadLocation(const nlohmann::json& answer) {
    const auto code = answer.find("countryCode");
    return {code != answer.end() && code->is_string() ? code->get<std::string>() : ""};
}

} // namespace

platform::HttpRequest LocationRequest() {
    std::string url = platform::WithDefaultPath(platform::Setting("geo.url"), "/json/");
    url += url.find('?') == url.npos ? '?' : '&';
    url += "fields=49155"; // The service's mask for status, message, country and country code.
    if (const std::string& key = platform::Setting("geo.key"); !key.empty())
        url += '&' + platform::FormField("key", key);
    return {.url = url};
}

bool IsInEurope(const platform::HttpResponse& response) {
    const auto location =
        engine::NestsTooDeep(response.body) ? nlohmann::json() : nlohmann::json::parse(response.body, nullptr, false);
    if (!response.Succeeded() || !location.is_object()) {
        engine::LogWarning("The location check failed: {}",
                           response.Succeeded() ? "The answer is not a JSON object" : response.error);
        return true;
    }
    const std::string countryCode = ReadLocation(location).countryCode;
    engine::LogInfo("CountryCode = {}", countryCode);
    return std::ranges::count(listEUCountryCode, countryCode) > 0;
}

} // namespace Cobbleroot::GDPR
