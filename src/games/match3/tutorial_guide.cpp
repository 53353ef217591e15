/*
 * Steps the player through a level's tutorial. Begin shows the first overlay after a delay; each
 * OnMove fades the current one and, if a step remains, waits and checks the move before showing
 * the next. The bTutorialPlay flag is raised for the wait and lowered by ShowStep.
 */
#include "games/match3/tutorial_guide.h"

#include "engine/tween/tween.h"
#include "framework/framework.h"
#include "games/match3/field_assistant.h"
#include "games/match3/session_assistant.h"
#include "global/match3_state.h"

namespace match3 {

using engine::Routine;

void TutorialGuide::Begin() {
    steps = TutorialSteps(GLOBAL::iSelectLevel);
    iTutoStep = 0;
    if (!steps.empty()) StartRoutine(TutoStart());
}

void TutorialGuide::Stop() {
    // A routine left waiting would show a step after the overlays are gone. As it no longer
    // reaches ShowStep, the flag is lowered here.
    StopRoutines();
    steps = {};
    scGlobal::bTutorialPlay = false;
    object->DestroyChildren();
    gTuto = nullptr;
}

void TutorialGuide::OnMove() {
    Dismiss();
    if (!bTutoEnd()) StartRoutine(TutoStart2());
}

Routine TutorialGuide::TutoStart() {
    scGlobal::bTutorialPlay = true;
    co_await engine::Seconds(1.2f);
    ShowStep();
}

Routine TutorialGuide::TutoStart2() {
    scGlobal::bTutorialPlay = true;
    co_await engine::Seconds(0.8f);
    while (GLOBAL::bPopupShow) co_await engine::NextFrame();
    if (scGlobal::bGameEnd) co_return;

    const std::optional<int> colour = steps[iTutoStep].mustCollect;
    // This tests the step just played, before the index advances: a count still above zero for its
    // colour ends the game with the retry popup.
    if (colour && SessionAssistant::main->countOfEachTargetCount[*colour] > 0) {
        scGlobal::bGameEnd = true;
        PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_TUTO_RETRY);
        co_return;
    }
    ++iTutoStep;
    ShowStep();
}

void TutorialGuide::ShowStep() {
    scGlobal::bTutorialPlay = false;
    if (!FieldAssistant::main->board) return;
    std::vector<engine::Vec2> path;
    for (const Cell cell : steps[iTutoStep].path)
        path.push_back(object->ToLocal(engine::Vec3(FieldAssistant::main->board->StagePointOf(cell), 0)));
    gTuto = engine::Build(*object, "Tutorial", [&](engine::Object& overlay) {
        BuildTutorialOverlay(overlay, steps[iTutoStep].textKey, path);
    });
}

void TutorialGuide::Dismiss() {
    // Emptying gTuto at once means a second call during the fade finds nothing to dismiss.
    if (engine::Object* overlay = std::exchange(gTuto, {}).Get())
        TweenFade(*overlay, 0, 0.15f).OnComplete([overlay] { overlay->Destroy(); });
}

} // namespace match3
