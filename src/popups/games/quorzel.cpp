/*
 * Connects the level popups to Quorzel, which splits its state between two objects: LevelTest runs
 * the level, and SessionAssistant holds the goals and the offer of more moves. The start and fail
 * slides share one drawing routine and differ only in the caption. It reads the goals once, so the
 * slide shows the progress as it was when it was initialized.
 */
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/match3/level_runner.h"
#include "games/match3/session_assistant.h"
#include "games/match3/view/looks.h"
#include "popups/games/game_table.h"
#include "popups/level/fail_slide.h"
#include "popups/level/start_slide.h"

namespace Common::Popup {
namespace {

using match3::LevelTest;
using match3::SessionAssistant;

// The level's goals side by side under a caption, each with its progress and, once met, its check mark.
void ShowGoals(engine::Object& well, std::string_view captionKey) {
    kit::Label(well, engine::Localize(captionKey), {.at = {0, 68}, .size = {480, 42}});
    const std::vector<match3::Goal>& goals = SessionAssistant::main->goals;
    const int count = std::ssize(goals);
    // A full set of goals gets narrower places so that the row still fits the well.
    const float width = count < match3::maxGoals ? 160 : 126;
    for (int j = 0; j < count; ++j) {
        // Centres the row on x 0: three goals stand at -160, 0 and 160, two at -80 and 80. The
        // division is by 2.f because an integer one would push an even count off centre.
        engine::Object& place = well.Child("Goal", {.at = {(j - (count - 1) / 2.f) * width, -22}});
        // Each goal pops in 0.07 later than the one to its left, starting at 0.15.
        place.Add<kit::PopIn>(0.15f + 0.07f * j);
        kit::Icon(place, GoalArt(goals[j]), {.at = {0, 20}, .size = {94, 94}});
        kit::Label(place, ProgressText(goals[j]), {.at = {0, -48}, .size = {width - 8, 38}});
        if (goals[j].IsMet()) kit::Icon(place, "ui/badge_check", {.at = {36, -4}, .size = {44, 44}});
    }
}

class PopupLevelStartQuorzelObjective : public PopupLevelStartObjective {
public:
    void Initialize() override { ShowGoals(*object, "QuorzelObjective"); }
};

class PopupLevelFailQuorzel : public PopupLevelFailContentUI {
public:
    void Initialize() override { ShowGoals(*object, "QuorzelProgress"); }
};

void Select() {
    // The game reads its level from scGlobal, counted from 1, so index 0 is written as 1.
    scGlobal::iSelectLevel = GLOBAL::iSelectLevel + 1;
}

void Retry() {
    // A retry does not go through EnterLevel, so the selection is copied again before the restart.
    Select();
    LevelTest::Inst->Restart();
}

void GiveUp() {
    // The session hears that the offer was declined before the runner ends the game.
    SessionAssistant::main->NotContinueGame();
    LevelTest::Inst->EndGame();
}

} // namespace

const GameCalls quorzelCalls{
    .select = Select,
    .start = [] { LevelTest::Inst->StartLevel(); },
    .retry = Retry,
    .addMoves = [] { SessionAssistant::main->ContinueGame(); },
    .giveUp = GiveUp,
    .addObjective = AddObjective<PopupLevelStartQuorzelObjective>,
    .addFailContent = AddFailContent<PopupLevelFailQuorzel>,
};

} // namespace Common::Popup
