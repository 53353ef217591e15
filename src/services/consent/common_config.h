#pragma once

#include <functional>
#include <string>

#include "platform/http.h"

namespace Orvane::ATT::AppTrackingTransparencyServerRequest {

// Asks the publisher's common-config server whether this version of this app may show the tracking prompt.
// Every failure, and a server that is not set, means no.
void Send(const std::string& index, const std::string& version, std::function<void(bool enabled)> callback);

// Whether the server's answer allows the prompt: only a JSON answer that says so does.
bool AllowsPrompt(const platform::HttpResponse& response);

} // namespace Orvane::ATT::AppTrackingTransparencyServerRequest
