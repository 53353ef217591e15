#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using TextParameters = std::vector<std::pair<std::string, std::string>>;

// Collects named events about how the game is played.
class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    // Answers on the game thread: with nothing once it is ready, or with what it lacks.
    virtual void CheckDependencies(std::function<void(std::optional<std::string> lack)> answer) = 0;
    virtual void LogEvent(const std::string& name, const TextParameters& parameters) = 0;
};

struct AttributionConfig {
    std::string appToken;
    std::string environment = "production";
    std::string logLevel = "info";
};

struct RevenueEvent {
    std::string eventToken;
    double revenue = 0;
    std::string currency;
    std::string transactionId;
};

// Ties revenue to the campaign that brought the player.
class AttributionProvider {
public:
    virtual ~AttributionProvider() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void Track(const RevenueEvent& event) = 0;
};

} // namespace platform
