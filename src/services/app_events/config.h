#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Orvane::AppEvent {

struct AppApiKey {
    std::string AppPackageName;
    std::string ApiKey;

    const std::string& GetPlatformApiKey() const { return ApiKey; }
};

// The client's settings, as they are when it is made.
class AppConfig {
public:
    static constexpr float RetryDuation = 3; // Seconds added to the wait by each failure in a row.
    static constexpr const char* RestoreFileName = "AppEventRestore";

    // Without a server's address the client does nothing at all.
    static bool IsOn();

    AppConfig();

    const std::string& GetServerUrl() const { return _serverUrlLive; }
    // This app's; empty when it has none.
    std::string GetApiKey() const;
    std::filesystem::path GetRestoreFilePath() const;

private:
    std::string _serverUrlLive;
    std::string _serverUrlDev;                   // Reserved; every request goes to the live server.
    std::map<std::string, AppApiKey> _apiKeyDic; // By package.
};

} // namespace Orvane::AppEvent
