/*
 * Drives the tutorial. GLOBAL::iNewTutoIdx holds the step and gTuto the overlay for it; GoToStep
 * hides the old overlay, brings up the new one and saves. Controls elsewhere report through
 * AdvanceAt, which calls NextTuto only at the steps they name. Some steps also start a level,
 * which changes the scene, so Awake maps the stored step to one that can be resumed before
 * OnEnable shows its overlay.
 */
#include "housing/tutorial/tutorial.h"

#include "framework/achievements/achievement_manager.h"
#include "framework/framework.h"
#include "housing/common/reveal.h"
#include "services/services.h"

namespace Common::Tuto {

using housing::Hide;
using housing::Show;

namespace {

constexpr float handDelay = 3; // Seconds to read the coin prompt.

// The coin prompt is up, and its button leads to a game.
bool AwaitsGame(int step) {
    return step == 5 || step == 13;
}

} // namespace

// Step 6 is saved before its level is played, so the coins tell whether it paid: a stored 6
// without coins starts over at 0, with coins it stays 6. Likewise 14 without coins goes back to
// 11, the choice of the second piece. A stored 16 gives 18, past lastStep, and Awake then
// finishes.
int ResumeStep(int step, bool hasCoins) {
    if (step <= 5 || (step == 6 && !hasCoins)) return 0;
    if ((step >= 9 && step <= 13) || (step == 14 && !hasCoins)) return 11;
    if (step == 15) return 14;
    return step >= 16 ? scTutoMgr::lastStep + 1 : step;
}

bool AdvanceAt(std::initializer_list<int> steps) {
    if (!GLOBAL::bNewTuto || !scTutoMgr::Inst || std::ranges::count(steps, GLOBAL::iNewTutoIdx) == 0) return false;
    scTutoMgr::Inst->NextTuto();
    return true;
}

void scTutoMgr::Awake() {
    Inst = this;
    if (!GLOBAL::bNewTuto) return object->Destroy();
    const int step = ResumeStep(GLOBAL::iNewTutoIdx, GLOBAL::lCoin != 0);
    if (step > lastStep) return Finish();
    GLOBAL::iNewTutoIdx = step;
    DataMgr::Inst->SaveNewTuto();
}

void scTutoMgr::ActiveTuto() {
    if (!GLOBAL::bNewTuto) return;
    Analytics::Inst->onTuto(GLOBAL::iNewTutoIdx);
    Show(*gTuto[GLOBAL::iNewTutoIdx]);
}

void scTutoMgr::NextTuto() {
    const int step = GLOBAL::iNewTutoIdx;
    SoundMgr::CLICK();
    if (step == 0) {
        QF::Manager::AchievementMgr::Inst->ReportAchievement(DEFINE::ACHIEVEMENT_TYPE::HOUSE,
                                                             DEFINE::ACHIEVEMENT_HOUSE::GET, 1);
    }
    // Where a level follows, GoToStep comes first, so that the next step is already stored when
    // the scene changes.
    switch (step) {
        case 5: GoToStep(6); return PlayLevel(0);
        case 8: return GoToStep(10);
        case 13: GoToStep(14); return PlayLevel(1);
        case 16:
            // Not saved: a restart from here ends the tutorial.
            Hide(*gTuto[step]);
            Show(*gTuto[GLOBAL::iNewTutoIdx = lastStep]);
            return PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_NEEDCOIN2);
        case lastStep: Finish(); return PlayLevel(DEFINE::TUTORIAL_LEVELS - 1);
        default: return GoToStep(step + 1);
    }
}

void scTutoMgr::TouchSelectFurniture(int index) {
    if (GLOBAL::bPopupShow) return;
    if (index == 0) return NextTuto();
    SoundMgr::CLICK();
    GoToStep(11);
}

void scTutoMgr::GoToStep(int step) {
    Hide(*gTuto[std::exchange(GLOBAL::iNewTutoIdx, step)]);
    if (AwaitsGame(step)) {
        Schedule(ShowHand());
    } else {
        Show(*gTuto[step]);
    }
    DataMgr::Inst->SaveNewTuto();
}

engine::Routine scTutoMgr::ShowHand() {
    co_await engine::Seconds(handDelay);
    // The step may have moved on during the wait, so it is read again and the overlay shown only
    // if a coin prompt is still due.
    if (AwaitsGame(GLOBAL::iNewTutoIdx)) Show(*gTuto[GLOBAL::iNewTutoIdx]);
}

void scTutoMgr::PlayLevel(int index) {
    PopupMgr::Inst->HidePopup();
    GLOBAL::iSelectLevel = index;
    GoGame();
}

void scTutoMgr::GoGame() {
    // The increment changes both counters: PlayLevel(0) leaves 1 in each.
    scGlobal::iSelectLevel = ++GLOBAL::iSelectLevel; // Rondabel counts its levels from 1.
    GLOBAL::gameType = DEFINE::GAMETYPE::Rondabel;
    SceneHandler::SetScene(DEFINE::SCENE::RONDABEL);
}

void scTutoMgr::Finish() {
    GLOBAL::bNewTuto = false;
    DataMgr::Inst->SaveNewTuto();
    object->Destroy();
}

} // namespace Common::Tuto
