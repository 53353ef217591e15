/*
 * Turns the platform's settings into the client's server address, key and restore file path.
 * IsOn() asks for the setting at each call, whereas an AppConfig keeps the values it was built
 * with.
 */
#include "services/app_events/config.h"

#include "platform/host.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace Orvane::AppEvent {
namespace {

constexpr const char* thisPackage = "com.orvane.burrowick";

const std::string& Server() {
    return platform::Setting("appevent.url");
}

} // namespace

bool AppConfig::IsOn() {
    return !Server().empty();
}

AppConfig::AppConfig()
    : _serverUrlLive(platform::WithDefaultPath(Server(), "/api/appevent")),
      _serverUrlDev(platform::WithDefaultPath(Server(), "/api/appevent_v2")),
      _apiKeyDic{{thisPackage, {thisPackage, platform::Setting("appevent.key")}}} {}

std::string AppConfig::GetApiKey() const {
    // The constructor adds this entry, so an empty key means that the setting itself is empty, and
    // logEvent() then refuses every event.
    const auto entry = _apiKeyDic.find(thisPackage);
    return entry == _apiKeyDic.end() ? "" : entry->second.GetPlatformApiKey();
}

std::filesystem::path AppConfig::GetRestoreFilePath() const {
    return platform::Host::Current().folders.data / (std::string(RestoreFileName) + ".json");
}

} // namespace Orvane::AppEvent
