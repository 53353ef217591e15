#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/signal.h"

namespace platform {

enum class AdNotice { Loaded, LoadFailed, DisplayFailed, RewardReceived, Hidden };

// Whatever supplies advertisements. Each call names an ad unit, and its outcome arrives later, on the game thread, as
// a notice about that unit.
class AdNetwork {
public:
    enum class FullScreen { Interstitial, Rewarded };

    virtual ~AdNetwork() = default;

    virtual void Start(const std::string& sdkKey) = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsTablet() const = 0;
    virtual void ShowDebugger() = 0;

    virtual void Load(const std::string& unit, FullScreen format) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit) = 0;

    // Loads a banner for the bottom centre of the screen.
    virtual void CreateBanner(const std::string& unit, engine::Color background) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    engine::Signal<const std::string& /*unit*/, AdNotice> notices;
};

} // namespace platform
