#include "services/consent/common_config.h"

#include <nlohmann/json.hpp>

#include "framework/locator/locator.h"
#include "framework/routines/coroutine_manager.h"
#include "framework/util/log.h"
#include "platform/settings.h"
#include "services/consent/timed_request.h"

namespace Orvane::ATT::AppTrackingTransparencyServerRequest {
namespace {

using Json = nlohmann::ordered_json;

bool AllowsPrompt(const platform::HttpResponse& response) {
    const Json result = Json::parse(response.body, nullptr, false);
    if (!response.Succeeded() || result.is_discarded()) {
        Util::Log::Error("The common-config request failed: {}",
                         response.Succeeded() ? "The answer is not JSON" : response.error);
        return false;
    }
    const Json::json_pointer enable("/return_data/ATT_ENABLE");
    return result.contains(enable) && result[enable] == 1;
}

} // namespace

void Send(const std::string& index, const std::string& version, std::function<void(bool)> callback) {
    const std::string& ServerURL = platform::Setting("config.url");
    if (ServerURL.empty()) return callback(false);

    const Json packet{{"game_index", index}, {"game_version", version}};
    platform::HttpRequest request{
        .method = "POST",
        .url = platform::WithDefaultPath(ServerURL, "/integration-backend/Api/CommonConfig.php"),
        .body = platform::FormField("packet_param", packet.dump())};
    Manager::Get<Util::ICoroutineManager>()->Coroutine(Common::AskServer(
        std::move(request), [callback](const platform::HttpResponse& response) { callback(AllowsPrompt(response)); }));
}

} // namespace Orvane::ATT::AppTrackingTransparencyServerRequest
