/*
 * Shows one page at a time by switching the panels below the server's object. Start indexes panels
 * and pages by name, then opens the default page. GamePauseObject drives the global time scale
 * through the server.
 */
#include "games/match3/tools/page_server.h"

#include <utility>

#include "engine/scene/time.h"

namespace match3 {

void UIServer::Start() {
    for (games::CPanel* panel : object->GetAllInChildren<games::CPanel>(true)) dPanels[panel->object->name] = panel;
    for (const Page& page : pages) dPages[page.name] = {page.panels.begin(), page.panels.end()};
    ShowPage(defaultPage);
}

void UIServer::ShowPage(std::string page) {
    const auto listed = dPages.find(page);
    if (games::CPanel::uiAnimation > 0 || page == currentPage || listed == dPages.end()) return;
    previousPage = std::exchange(currentPage, page);
    // Panels the page doesn't list are switched off. With "?Counters" listed, Counters keeps its
    // present state.
    for (const auto& [name, panel] : dPanels)
        if (!listed->second.contains("?" + name)) panel->SetActive(listed->second.contains(name));
}

void UIServer::HideAll() {
    for (const auto& [name, panel] : dPanels) panel->SetActive(false);
}

void UIServer::SetPause(bool paused) {
    engine::Time::SetScale(paused ? 0 : 1);
}

void GamePauseObject::Count(int change) {
    activeObjectsCount += change;
    if (UIServer::main) UIServer::main->SetPause(activeObjectsCount == 0);
}

} // namespace match3
