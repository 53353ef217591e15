#pragma once

#include <functional>

#include "engine/routines/routine.h"
#include "platform/http.h"

namespace Common {

// Sends the request and calls back once, in a later frame. No answer within ten seconds is a failure.
engine::Routine AskServer(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> answer);

} // namespace Common
