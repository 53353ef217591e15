/*
 * Holds two managers for the tracking prompt: one that calls back at once, and one that asks the
 * server and then the system. In the second, Initialize must have brought a yes before Request
 * opens the prompt. The prompt's answer only raises a flag, and Tick later runs the callback.
 */
#include "services/consent/tracking_consent.h"

#include <utility>

#include "engine/storage/store.h"
#include "framework/locator/locator.h"
#include "framework/util/log.h"
#include "platform/providers/tracking.h"
#include "services/consent/common_config.h"

namespace Orvane::ATT {
namespace {

constexpr const char* version = "1.1.5";

void Call(const std::function<void()>& callback) {
    if (callback) callback();
}

} // namespace

void MockUpAppTrackingTransparencyManager::Initialize(Callback callback) {
    Call(callback);
}

void MockUpAppTrackingTransparencyManager::Request(Callback callback) {
    Util::Log::Info("Request App Tracking Transparency (ATT)");
    Call(callback);
}

void AppTrackingTransparencyManager::Initialize(Callback callback) {
    if (_serverUpdated) return Call(callback);
    AppTrackingTransparencyServerRequest::Send(AppIndex, version, [self = engine::Ref(*this), callback](bool enabled) {
        if (!self) return;
        self->_serverUpdated = true;
        self->_isEnabled = enabled;
        Call(callback);
    });
}

void AppTrackingTransparencyManager::Request(Callback callback) {
    // With nothing to ask, or a request still open, the new callback runs at once and the open
    // request keeps its own.
    if (_isDetermined || !_isEnabled || _receivedResult) return Call(callback);
    _requestCallback = std::move(callback);
    _receivedResult = std::make_shared<std::atomic<bool>>(false);
    // The prompt shares ownership of the flag and does not touch the manager, so its answer may
    // come after the manager is gone.
    Manager::Get<platform::TrackingPrompt>()->Ask([received = _receivedResult] { *received = true; });
}

void AppTrackingTransparencyManager::Tick() {
    if (!_receivedResult || !*_receivedResult) return;
    // The flag is reset only after the callback, so a Request made from within it returns at once
    // instead of opening a second prompt.
    Call(std::exchange(_requestCallback, {}));
    _receivedResult.reset();
    _isDetermined = true;
}

bool AppTrackingTransparencyManager::CountUpToRequest() {
    if (_isDetermined || !_isEnabled) return false;
    // Saved values 0, 1 and 2 give counts 1, 2 and 3; the third returns true and saves 0 again.
    const int count = engine::Preferences().LoadWithin(ATTRequestCountKey, 0, 0, ATTRequestCount - 1) + 1;
    engine::Preferences().Save(ATTRequestCountKey, count % ATTRequestCount);
    return count == ATTRequestCount;
}

} // namespace Orvane::ATT
