/*
 * Checks the call once a frame from inside a routine, so the game keeps running while the answer
 * is awaited.
 */
#include "services/consent/timed_request.h"

namespace Common {

engine::Routine AskServer(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> answer) {
    request.timeLimit = std::chrono::seconds(10);
    platform::HttpCall call(std::move(request));
    do {
        co_await engine::NextFrame();
    } while (!call.IsDone());
    answer(*call.Response());
}

} // namespace Common
