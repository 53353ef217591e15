#pragma once

#include <memory>

#include "framework/locator/mono_singleton.h"
#include "platform/background_file.h"
#include "platform/http.h"
#include "services/app_events/config.h"
#include "services/app_events/event.h"
#include "services/app_events/log_sink.h"

namespace Orvane::AppEvent {

// Sends events to the publisher's server, one at a time and each at least once. The queue is mirrored in a file, so
// what a run could not send goes first in the next.
class AppEventMgr : public MonoSingleton<AppEventMgr> {
public:
    // Sends what the last run left, then "session_start".
    static void Initialize(std::string userId, std::unique_ptr<OrvaneSDK::Core::IOvLog> log);

    static void Event(const std::string& name, EvParams parameters);
    static void PurchaseEvent(EvParams parameters) { Event(AppEventConst::Purchase, std::move(parameters)); }
    static void LevelStartEvent(EvParams parameters) { Event(AppEventConst::LevelStart, std::move(parameters)); }
    static void LevelClearEvent(EvParams parameters) { Event(AppEventConst::LevelClear, std::move(parameters)); }
    static void LevelFailEvent(EvParams parameters) { Event(AppEventConst::LevelFail, std::move(parameters)); }
    static void RegisterEvent() { Event(AppEventConst::Register, std::nullopt); }
    static void SessionStartEvent(std::string userId, EvParams parameters);
    static std::string GetUserId();

private:
    static AppEventMgr* InstanceIfOn();

    void initialize(std::string userId, std::unique_ptr<OrvaneSDK::Core::IOvLog> log);
    void Restore();
    void WriteRestoreFile();
    void logEvent(const std::string& name, EvParams parameters);
    void SendEventData();
    engine::Routine CoSendEvent();
    platform::HttpRequest RequestFor(const AppEventSend& event) const;
    void Log(std::string message) const;
    void LogErr(const std::string& message) const;

    std::optional<AppConfig> _config;
    std::unique_ptr<OrvaneSDK::Core::IOvLog> _ovLog;
    std::string _userId;
    std::string deviceId;
    int _netIdx = 0;
    int _retryCnt = 0;
    bool _isSending = false;
    EventQueue _sendDataList;
    std::optional<platform::BackgroundFile> restoreFile;
};

} // namespace Orvane::AppEvent
