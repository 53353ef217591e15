#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/common/panel.h"

namespace match3 {

// Switches between pages, each a set of the panels below its object.
class UIServer : public engine::Component {
public:
    static inline engine::Ref<UIServer> main;

    struct Page {
        std::string name;
        std::vector<std::string> panels; // One listed as "?Name" is left as it is.
    };

    std::vector<Page> pages;
    std::string defaultPage;
    std::string currentPage;
    std::string previousPage;

    // Does nothing while a panel is animating.
    void ShowPage(std::string page);
    void ShowPreviousPage() { ShowPage(previousPage); }
    void HideAll();
    void SetPause(bool paused);

    void Awake() override { main = this; }
    void Start() override;
    void OnDestroy() override { SetPause(false); }

private:
    std::map<std::string, engine::Ref<games::CPanel>> dPanels;
    std::map<std::string, std::set<std::string>> dPages;
};

// Game time runs while at least one of these is enabled, and stops when the last is disabled.
class GamePauseObject : public engine::Component {
public:
    static inline int& activeObjectsCount = engine::Static(0);

    void OnEnable() override { Count(+1); }
    void OnDisable() override { Count(-1); }

private:
    static void Count(int change);
};

} // namespace match3
