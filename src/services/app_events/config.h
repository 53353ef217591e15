#pragma once

#include <filesystem>
#include <string>

#include "platform/host.h"
#include "platform/http.h"

namespace Orvane::AppEvent {

// The client's settings.
struct AppConfig {
    static constexpr float RetryDuation = 3; // Seconds added to the wait by each failure in a row.
    static constexpr const char* RestoreFileName = "AppEventRestore";

    // Without a server's address the client does nothing at all.
    bool IsOn() const { return !platform::Setting("appevent.url").empty(); }

    std::string GetServerUrl() const {
        return platform::WithDefaultPath(platform::Setting("appevent.url"), "/api/appevent");
    }
    const std::string& GetApiKey() const { return platform::Setting("appevent.key"); }
    std::filesystem::path GetRestoreFilePath() const {
        return platform::Host::Current().folders.data / (std::string(RestoreFileName) + ".json");
    }
};

} // namespace Orvane::AppEvent
