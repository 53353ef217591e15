/*
 * Asks a server whether the tracking prompt may be shown and reduces the answer to a bool. Send()
 * posts the app's index and version, and AllowsPrompt() judges the response: a failed request, a
 * text that is not JSON or a missing ATT_ENABLE ends as no.
 */
#include "services/consent/common_config.h"

#include <nlohmann/json.hpp>

#include "engine/storage/record.h"
#include "framework/locator/locator.h"
#include "framework/routines/coroutine_manager.h"
#include "framework/util/log.h"
#include "platform/settings.h"
#include "services/consent/timed_request.h"

namespace Orvane::ATT::AppTrackingTransparencyServerRequest {
namespace {

using Json = nlohmann::ordered_json;

struct NetworkResultData {
    int ATT_ENABLE = 0;
};

struct NetworkResult {
    std::string return_code;
    NetworkResultData return_data;
};

// A member that is missing, or of another type, keeps its default.
NetworkResult ReadResult(const Json& json) {
    NetworkResult result;
    const Json::json_pointer code("/return_code"), enable("/return_data/ATT_ENABLE");
    if (json.contains(code) && json[code].is_string()) result.return_code = json[code];
    // Only an integer counts: 1 allows the prompt, while true, "1" and 1.0 leave the default 0 and
    // so refuse it.
    if (json.contains(enable) && json[enable].is_number_integer()) result.return_data.ATT_ENABLE = json[enable];
    return result;
}

} // namespace

bool AllowsPrompt(const platform::HttpResponse& response) {
    // A text that nests too deep is not parsed at all, and parse() with exceptions off returns a
    // discarded value for bad JSON, so both end in the same refusal without a throw.
    const Json json = engine::NestsTooDeep(response.body) ? Json(Json::value_t::discarded)
                                                          : Json::parse(response.body, nullptr, false);
    if (!response.Succeeded() || json.is_discarded()) {
        Util::Log::Error("The common-config request failed: {}",
                         response.Succeeded() ? "The answer is not JSON" : response.error);
        return false;
    }
    return ReadResult(json).return_data.ATT_ENABLE == 1;
}

void Send(const std::string& index, const std::string& version, std::function<void(bool)> callback) {
    const std::string& ServerURL = platform::Setting("config.url");
    // Here the callback runs before Send() returns; otherwise it waits for the server's answer, so
    // a caller must be ready for both.
    if (ServerURL.empty()) return callback(false);

    // Travels as JSON text inside a single form field, for example
    // {"game_index":"7","game_version":"1.2"}.
    const Json packet{{"game_index", index}, {"game_version", version}};
    platform::HttpRequest request{
        .method = "POST",
        .url = platform::WithDefaultPath(ServerURL, "/integration-backend/Api/CommonConfig.php"),
        .body = platform::FormField("packet_param", packet.dump())};
    Manager::Get<Util::ICoroutineManager>()->Coroutine(Common::AskServer(
        std::move(request), [callback](const platform::HttpResponse& response) { callback(AllowsPrompt(response)); }));
}

} // namespace Orvane::ATT::AppTrackingTransparencyServerRequest
