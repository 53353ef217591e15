/*
 * Queues events, sends them by PUT from a routine and mirrors the queue in the restore file. The
 * static calls reach the instance only while a server is set. initialize() must come first, since
 * logEvent() refuses events without a config. From there an event is pushed, written to the file
 * and sent by CoSendEvent(), which removes it only after a successful answer and then starts the
 * next. _isSending keeps a single send under way.
 */
#include "services/app_events/client.h"

#include <limits>

#include "engine/assets/assets.h"
#include "engine/storage/save_copies.h"
#include "platform/device.h"

namespace Orvane::AppEvent {
namespace {

constexpr std::size_t longestLoggedLine = 1000;

} // namespace

AppEventMgr* AppEventMgr::InstanceIfOn() {
    return AppConfig::IsOn() ? Instance() : nullptr;
}

void AppEventMgr::Initialize(std::string userId, std::unique_ptr<OrvaneSDK::Core::IOvLog> log) {
    if (AppEventMgr* client = InstanceIfOn()) client->initialize(std::move(userId), std::move(log));
}

void AppEventMgr::Event(const std::string& name, EvParams parameters) {
    if (AppEventMgr* client = InstanceIfOn()) client->logEvent(name, std::move(parameters));
}

void AppEventMgr::SessionStartEvent(std::string userId, EvParams parameters) {
    // Set before the event is made, because logEvent() copies the current user id into it.
    if (AppEventMgr* client = InstanceIfOn()) client->_userId = std::move(userId);
    Event(AppEventConst::SessionStart, std::move(parameters));
}

std::string AppEventMgr::GetUserId() {
    const AppEventMgr* client = InstanceIfOn();
    return client ? client->_userId : "";
}

void AppEventMgr::initialize(std::string userId, std::unique_ptr<OrvaneSDK::Core::IOvLog> log) {
    // The first log stays: a later initialize() drops the one it is given.
    if (!_ovLog) _ovLog = std::move(log);
    Log("initialize()");
    _userId = std::move(userId);
    deviceId = platform::DeviceIdentifier();
    _config.emplace();
    restoreFile.emplace(_config->GetRestoreFilePath());

    // A send left over from an earlier start would remove an event that it never sent.
    StopRoutines();
    // A stopped routine never reaches the line that clears this flag, and SendEventData() would
    // then refuse every later send.
    _isSending = false;

    // Comes before session_start, so that events left by the last run stay ahead of it in the
    // queue.
    Restore();
    if (!_userId.empty()) logEvent(AppEventConst::SessionStart, std::nullopt);
}

void AppEventMgr::Restore() {
    const std::filesystem::path file = _config->GetRestoreFilePath();
    const auto text = engine::ReadFile(file); // Nothing also where something other than a file stands in its place.
    if (!text) return;
    Log("Load Restore FilePath : " + file.string());

    auto restored = ParseRestoreText(*text);
    if (!restored) {
        // The next WriteRestoreFile() replaces the file, so a text that could not be read is set
        // aside first.
        if (const auto aside = engine::SaveCopies(file, "damaged").KeepInPlace()) {
            engine::LogWarning("The unsent events could not be read and are kept as {}", aside->string());
        }
    } else if (!restored->empty()) {
        Log(fmt::format("Restore Cnt: {}", restored->size()));
        // Replaces the queue instead of adding to it: the file mirrors the queue, so after a
        // second initialize() appending could hold the same events twice.
        _sendDataList.swap(*restored);
        SendEventData();
    }
}

void AppEventMgr::WriteRestoreFile() {
    // The lambda holds its own copy of the queue, so events pushed or popped later do not change
    // the text it makes.
    restoreFile->Replace([queue = _sendDataList] { return RestoreText(queue); });
}

void AppEventMgr::logEvent(const std::string& name, EvParams parameters) {
    Log("logEvent() / EventName: " + name);
    Log("SentEvent: " + name);
    if (name.empty()) return LogErr("EventName is Empty!");
    if (!_config || _config->GetApiKey().empty()) return LogErr("Config is Null or ApiKey is Empty!");

    // Runs 1, 2, 3 and so on, and goes back to 1 after the largest int instead of overflowing.
    // Restored events keep their old numbers, so two can share one; the number serves only the log
    // and the file.
    _netIdx = _netIdx == std::numeric_limits<int>::max() ? 1 : _netIdx + 1;
    _sendDataList.push_back(
        std::make_shared<AppEventSend>(_netIdx, AppEventData{name, _userId, deviceId, std::move(parameters)}));
    // Asked for before the send, so that the file can already hold the event if the run ends
    // during its request.
    WriteRestoreFile();
    Log(fmt::format("Push SendData Cnt: {}", _sendDataList.size()));
    SendEventData();
}

void AppEventMgr::SendEventData() {
    if (_isSending || _sendDataList.empty()) return;
    if (_sendDataList.front()) {
        StartRoutine(CoSendEvent());
    } else {
        Log("Remove Null Data");
        _sendDataList.pop_front();
    }
}

platform::HttpRequest AppEventMgr::RequestFor(const AppEventSend& event) const {
    return {.method = "PUT",
            .url = _config->GetServerUrl(),
            .headers = {"Content-Type: application/json", "x-api-key: " + _config->GetApiKey()},
            .body = event.ToByte()};
}

engine::Routine AppEventMgr::CoSendEvent() {
    _isSending = true;
    // The reference holds across the waits: new events go to the back, and only this routine pops
    // while _isSending is set.
    const AppEventSend& event = *_sendDataList.front();
    const std::string label = fmt::format("[SendEventIdx {}, {}", event.Idx, event.EventData.EvName);
    Log(fmt::format("{}, Send: {} ", label, event.ToString()));

    // Always at least a frame, so that a quick server cannot drain a long queue in one.
    platform::HttpCall call(RequestFor(event));
    do {
        co_await engine::NextFrame();
    } while (!call.IsDone());
    const platform::HttpResponse& response = *call.Response();
    Log(fmt::format("{}, Res: {} ", label, response.body));

    if (response.Succeeded()) {
        _retryCnt = 0;
        Log(fmt::format("SendData Cnt: {}", _sendDataList.size()));
        _sendDataList.pop_front();
    } else {
        ++_retryCnt;
        // The head stays queued and the wait grows with each failure in a row: 3 seconds, then 6,
        // then 9. _isSending stays set meanwhile, so new events only queue up.
        co_await engine::Seconds(AppConfig::RetryDuation * _retryCnt);
    }
    _isSending = false;
    SendEventData();
    // Until this is written the file still lists the sent event, and a run that ends sooner sends
    // it again.
    WriteRestoreFile();
}

// A server may quote the key in its answer, and the log can be shared.
void AppEventMgr::Log(std::string message) const {
    if (!_ovLog) return;
    if (const std::string key = _config ? _config->GetApiKey() : ""; !key.empty()) {
        for (std::size_t at = message.find(key); at != message.npos; at = message.find(key, at + 1)) {
            message.replace(at, key.size(), key.size(), '*');
        }
    }
    // Cut only after masking: a key lying across the limit would otherwise lose its tail, escape
    // the search and show its first part.
    _ovLog->Log(message.substr(0, longestLoggedLine));
}

void AppEventMgr::LogErr(const std::string& message) const {
    if (_ovLog) _ovLog->LogErr(message);
}

} // namespace Orvane::AppEvent
