#include "services/consent/timed_request.h"

#include "engine/scene/time.h"

namespace Common {

engine::Routine AskServer(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> answer) {
    constexpr double patienceSeconds = 10;
    const double deadline = engine::Time::Unscaled() + patienceSeconds;
    const platform::HttpCall call(std::move(request));
    do {
        co_await engine::NextFrame();
    } while (!call.IsDone() && engine::Time::Unscaled() < deadline);

    const platform::HttpResponse timedOut{.error = "The server did not answer in time"};
    answer(call.IsDone() ? call.Response() : timedOut);
}

} // namespace Common
