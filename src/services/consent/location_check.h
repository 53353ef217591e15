#pragma once

#include "platform/http.h"

// Finding out from the player's address whether Europe's privacy rules apply.
namespace Cobbleroot::GDPR {

// For the service that the setting geo.url names.
platform::HttpRequest LocationRequest();

// When in doubt they do: a failed request, or an answer that is not JSON, counts as Europe.
bool IsInEurope(const platform::HttpResponse& response);

} // namespace Cobbleroot::GDPR
