/*
 * Declares the level list and its buttons: SelectControl builds a ball for each level, the ball
 * remembers its index and whether it is open, and SelectScreenCallbacks makes the scene changes.
 */
#pragma once

#include <array>

#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace Select {

namespace UI {

// One level's button in the list.
class LevelBall : public engine::Component {
public:
    // The values index gState and tLevel, so stateCount must stay last, and the layout's colour
    // table has to follow the same order.
    enum State { cleared, newest, locked, stateCount };

    std::array<engine::Ref<engine::Object>, stateCount> gState;
    std::array<engine::Ref<engine::Text>, stateCount> tLevel;
    int iIdx = 0;
    bool bAble = false;

    void SetLevelball(int index);
    void selectLevel();
};

class SelectScreenCallbacks : public engine::Component {
public:
    static void selectLevel(int id);
    void moveToLobby();
};

} // namespace UI

// The stand-alone list of the chosen mode's levels.
class SelectControl : public engine::Component {
public:
    static constexpr int columns = 4;
    static constexpr float spacing = 160;

    engine::Layout levelBallTemplate;
    std::vector<engine::Ref<engine::Object>> gModeBG;
    engine::Ref<engine::ScrollView> scroll;

    void Start() override;

private:
    void SetCenter(int iLevelMax);
};

} // namespace Select
