#pragma once

#include <cstdint>

#include "platform/providers/telemetry.h"

namespace platform {

// The desktop's telemetry never leaves the machine. Each event is a line of JSON in telemetry.jsonl in the data
// folder; a full file becomes telemetry.old.jsonl, replacing the one before. Tokens are not written.
inline constexpr std::uintmax_t telemetryFileLimit = 512 * 1024; // Bytes.

class JournalAnalytics final : public AnalyticsProvider {
public:
    void CheckDependencies(std::function<void(std::optional<std::string>)> answer) override { answer(std::nullopt); }
    void LogEvent(const std::string& name, const TextParameters& parameters) override;
};

class JournalAttribution final : public AttributionProvider {
public:
    void Start(const AttributionConfig& config) override;
    void Track(const RevenueEvent& event) override;
};

} // namespace platform
