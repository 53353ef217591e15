#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "framework/locator/lifecycle.h"

namespace Orvane::ATT {

// Asks the player, through the system's prompt, whether the app may track them. A callback may be empty.
class IAppTrackingTransparencyManager : public ITick {
public:
    using Callback = std::function<void()>;

    static constexpr const char* AppIndex = "5"; // The app's number at the publisher.
    static constexpr const char* ATTRequestCountKey = "ATTRequestCount";
    static constexpr int ATTRequestCount = 3;

    virtual void RefreshStatus() = 0;
    virtual void Initialize(Callback callback) = 0;
    virtual bool IsDetermined() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool CountUpToRequest() = 0;
    virtual void Request(Callback callback) = 0;
};

// The one in use: it only logs the request.
class MockUpAppTrackingTransparencyManager final : public IAppTrackingTransparencyManager {
public:
    void RefreshStatus() override {}
    void Initialize(Callback callback) override;
    bool IsDetermined() const override { return false; }
    bool IsEnabled() const override { return false; }
    bool CountUpToRequest() override { return true; }
    void Request(Callback callback) override;
    void Tick() override {}
};

// For platforms that have the prompt. It first asks the publisher's server whether to prompt at all.
class AppTrackingTransparencyManager final : public IAppTrackingTransparencyManager, public engine::Entity {
public:
    void RefreshStatus() override { _isDetermined = false; }
    void Initialize(Callback callback) override;
    bool IsDetermined() const override { return _isDetermined; }
    bool IsEnabled() const override { return _isEnabled; }
    // True at every third call while the prompt is allowed and unanswered.
    bool CountUpToRequest() override;
    void Request(Callback callback) override;
    void Tick() override;

private:
    bool _isEnabled = false;
    bool _isDetermined = false;
    bool _serverUpdated = false;
    Callback _requestCallback;
    // There while a request is open; the prompt sets it, perhaps from another thread.
    std::shared_ptr<std::atomic<bool>> _receivedResult;
};

} // namespace Orvane::ATT
