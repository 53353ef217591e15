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

// When in doubt they do: a failed request, an answer that is not a JSON object, or a country code that is there but
// is not two letters counts as Europe. An answer with no country code counts as outside it. A code of two letters of
// either case passes, and is then looked up as given among codes in capitals, so a lower-case "de" matches no country
// and counts as outside Europe.
bool IsInEurope(const platform::HttpResponse& response);

} // namespace Cobbleroot::GDPR
