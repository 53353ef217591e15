#pragma once

#include "engine/ui/text.h"
#include "global/enums.h"
#include "popups/game_list/game_list.h"

// The two lists that the game list replaced. They have no popup id, and nothing opens them.
namespace Common::Popup {

// The same rows as the game list, but only the first four game types can be entered from it.
class PopupGame : public PopupGameNew {
public:
    void TouchGoLevel(QF::Global::DEFINE::GAMETYPE game);
};

// One level of the current game; any up to the first unplayed one can be started.
class PopupLevelBtn : public engine::Component {
public:
    engine::Ref<engine::Text> number;
    engine::Ref<engine::Object> lock;

    void SetLevel(int index);
    void TouchGoLevel();

private:
    bool IsOpen() const;

    int levelIndex = 0;
};

// The current game's levels, a page at a time.
class PopupLevel : public ClosablePopup {
public:
    static constexpr int levelsPerPage = 25;

    std::vector<engine::Ref<PopupLevelBtn>> buttons;

    void OnShowPopup(const std::any& data) override;
    void TouchPage(int step);

private:
    void ShowPage(int wanted);

    int page = 0;
};

} // namespace Common::Popup
