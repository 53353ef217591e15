#pragma once

#include "platform/http.h"

// Finding out from the player's address whether Europe's privacy rules apply.
namespace Cobbleroot::GDPR {

struct LocationData {
    std::string countryCode; // Empty when the answer has none.
};

// Reserved; nothing uses it.
struct GDPRStatus {
    int id = 0;
    int status = 0;
    std::string text_1;
    std::string text_2;
};

// For the service that the setting geo.url names.
platform::HttpRequest LocationRequest();

// When in doubt they do: a failed request, an answer that is not JSON, or a country code that is not two letters,
// counts as Europe.
bool IsInEurope(const platform::HttpResponse& response);

} // namespace Cobbleroot::GDPR
