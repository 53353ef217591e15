#pragma once

#include <functional>
#include <string>

namespace platform {

// The system's own question whether the app may track the player.
class TrackingPrompt {
public:
    virtual ~TrackingPrompt() = default;

    // The answer may come on any thread.
    virtual void Ask(std::function<void()> onAnswered) = 0;
};

struct AdvertisingId {
    std::string id;
    bool limitTracking = true;
    std::string error; // Empty on success.
};

// The id by which advertisers know the device.
class AdvertisingIdSource {
public:
    virtual ~AdvertisingIdSource() = default;
    virtual void Request(std::function<void(const AdvertisingId&)> answer) = 0;
};

// Nothing is tracked on the desktop, so there is nothing to ask.
class DesktopTrackingPrompt final : public TrackingPrompt {
public:
    void Ask(std::function<void()> onAnswered) override { onAnswered(); }
};

// The all-zero id that stands for a player who has opted out.
class DesktopAdvertisingId final : public AdvertisingIdSource {
public:
    void Request(std::function<void(const AdvertisingId&)> answer) override {
        answer({.id = "00000000-0000-0000-0000-000000000000"});
    }
};

} // namespace platform
