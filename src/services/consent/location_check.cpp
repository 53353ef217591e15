/*
 * Builds the request that asks for the device's country and decides from the answer whether it
 * counts as Europe. IsInEurope() answers true when the request failed, the answer is not a JSON
 * object or its code is malformed, so an unknown place is treated as European.
 */
#include "services/consent/location_check.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/storage/record.h"
#include "platform/settings.h"

namespace Cobbleroot::GDPR {
namespace {

// Wider than the EU: IS, LI, NO, CH and GB are in it too. Greece and the United Kingdom have two
// entries each, GR with EL and GB with UK, so either spelling matches.
constexpr std::string_view listEUCountryCode[] = {
    "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "GR", "ES", "FR", "HR", "IT", "CY", "LV", "LT", "LU", "HU",
    "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE", "GB", "IS", "LI", "NO", "CH", "EL", "UK"};

bool IsTwoLetters(const nlohmann::json& code) {
    // get_ptr() gives null for anything but a string, so a number or a null fails the test without
    // a throw.
    const auto* text = code.get_ptr<const std::string*>();
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text && text->size() == 2 && std::ranges::all_of(*text, isLetter);
}

// Nothing for an answer whose code is not one: a server may quote the request, key and all, and its newlines would
// forge lines of the log.
std::optional<LocationData> ReadLocation(const nlohmann::json& answer) {
    const auto code = answer.find("countryCode");
    // A missing code is not a failure and yields a default LocationData; one that is present but
    // malformed is.
    if (code == answer.end()) return LocationData{};
    if (!IsTwoLetters(*code)) return std::nullopt;
    return LocationData{code->get<std::string>()};
}

std::string_view FailureOf(const platform::HttpResponse& response, const nlohmann::json& answer) {
    // The view may point into the response, so it must be used while the response lives.
    if (!response.Succeeded()) return response.error;
    return answer.is_object() ? "The country code is not two letters, so it was rejected"
                              : "The answer is not a JSON object";
}

} // namespace

platform::HttpRequest LocationRequest() {
    std::string url = platform::WithDefaultPath(platform::Setting("geo.url"), "/json/");
    // An address ending in /json/ gets ?fields=, while one with a query already, such as
    // /json/?lang=en, gets &fields=.
    url += url.find('?') == url.npos ? '?' : '&';
    url += "fields=49155"; // The service's mask for status, message, country and country code.
    if (const std::string& key = platform::Setting("geo.key"); !key.empty())
        url += '&' + platform::FormField("key", key);
    return {.url = url};
}

bool IsInEurope(const platform::HttpResponse& response) {
    // Too deep a nesting gives a null value and bad JSON a discarded one; neither is an object, so
    // both take the failure path below.
    const auto answer =
        engine::NestsTooDeep(response.body) ? nlohmann::json() : nlohmann::json::parse(response.body, nullptr, false);
    const auto location = response.Succeeded() && answer.is_object() ? ReadLocation(answer) : std::nullopt;
    if (!location) {
        engine::LogWarning("The location check failed: {}", FailureOf(response, answer));
        return true;
    }
    engine::LogInfo("CountryCode = {}", location->countryCode);
    return std::ranges::count(listEUCountryCode, location->countryCode) > 0;
}

} // namespace Cobbleroot::GDPR
