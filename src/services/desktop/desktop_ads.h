#pragma once

#include <map>

#include "engine/scene/object.h"
#include "platform/providers/ad_network.h"

namespace desktop {

// Shows the village's own advertisements. There is always another, so a unit that has loaded stays ready.
class DesktopAds final : public platform::AdNetwork, public engine::Entity {
public:
    void Start(const std::string&) override { started = true; }
    bool IsStarted() const override { return started; }
    bool IsTablet() const override { return false; }
    // Logs the state of each unit.
    void ShowDebugger() override;

    void Load(const std::string& unit, FullScreen format) override;
    bool IsReady(const std::string& unit) const override { return loaded.contains(unit); }
    void Show(const std::string& unit) override;

    void CreateBanner(const std::string& unit, engine::Color background) override;
    void ShowBanner(const std::string&) override { SlideBanner(true); }
    void HideBanner(const std::string&) override { SlideBanner(false); }

private:
    void Later(std::function<void()> action);
    void SlideBanner(bool in);

    bool started = false;
    std::map<std::string, FullScreen> loaded;
    int cardsShown = 0;
    engine::Ref<engine::Object> banner;
};

} // namespace desktop
