/*
 * Turns analytics events, the attribution start and revenue events into JSON objects and appends
 * each as a line to a journal in the host's data folder. The two classes only shape the
 * parameters; Append adds the time and the service, and moves a full file aside before it writes.
 */
#include "platform/providers/telemetry_journal.h"

#include <fcntl.h>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/storage/files.h"
#include "platform/host.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Telemetry is not worth a complaint: a line that cannot be written is lost.
void Append(std::string_view service, std::string_view event, const Json& parameters) {
    const Json entry{
        {"time", engine::Now().Text()}, {"service", service}, {"event", event}, {"parameters", parameters}};
    // Invalid UTF-8 in a name or value becomes a replacement character here, where dump's default
    // handler would throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const fs::path& folder = Host::Current().folders.data;
    const fs::path file = folder / "telemetry.jsonl";
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // The size includes the line to come: 524,200 bytes plus a line of 100 exceed 524,288, so the
    // file moves first. While there is no file yet, file_size sets the error and the move is
    // skipped.
    if (!error && size + line.size() > telemetryFileLimit) fs::rename(file, folder / "telemetry.old.jsonl", error);
    engine::WriteFile(file, line, O_APPEND);
}

} // namespace

void JournalAnalytics::LogEvent(const std::string& name, const TextParameters& parameters) {
    Json members = Json::object();
    for (const auto& [key, value] : parameters) members[key] = value;
    Append("analytics", name, members);
}

void JournalAttribution::Start(const AttributionConfig& config) {
    Append("attribution", "start", {{"environment", config.environment}, {"log_level", config.logLevel}});
}

void JournalAttribution::Track(const RevenueEvent& event) {
    Append("attribution", "revenue",
           {{"revenue", event.revenue}, {"currency", event.currency}, {"transaction_id", event.transactionId}});
}

} // namespace platform
