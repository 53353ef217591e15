/*
 * Runs a Rondabel level from building the board to the end slide. ReStartLevel resets the state
 * and builds the board, MapCreate opens play after a short wait, swipes move the ball, and
 * ClearPin counts the pins down until LevelClear runs. bStart is the gate for all of this: swipes,
 * pin hits and skips do nothing while it is false.
 */
#include "games/pinsweep/controller.h"

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "framework/framework.h"
#include "games/common/level_caption.h"
#include "games/common/level_end.h"
#include "games/common/objective_setter.h"
#include "games/pinsweep/ball.h"
#include "games/pinsweep/board_builder.h"
#include "games/pinsweep/pieces_layout.h"

namespace RB::Main {

using namespace engine;
using games::Outcome;

namespace {

constexpr int noHint = -1;

} // namespace

void rbMain::OnEnable() {
    GetInput().swipeEnd.Connect(*this, &rbMain::On_SwipeEnd);
    StartLevel();
}

void rbMain::OnDisable() {
    GetInput().DisconnectGestures(*this);
    bStart = false;
}

void rbMain::StartLevel() {
    SoundMgr::BGM(SOUND::BGM_GAME4);
    ReStartLevel();
}

void rbMain::ReStartLevel() {
    BeginLevel();
    bStart = false;
    _swapCount = 0;
    ShowHint(noHint);
    gClearEff->SetActive(false);
    gUiCamera->SetActive(true);
    gMap->SetActive(true);
    // If the level can't be loaded, MapCreate does not run, so bStart stays false and swipes are
    // ignored.
    if (BuildBoard()) StartRoutine(MapCreate());
    gSkip->SetActive(!GLOBAL::bNewTuto && GLOBAL::iSelectLevel > 1);
}

bool rbMain::BuildBoard() {
    try {
        mapcreator->CreateMap();
    } catch (const DataError& error) {
        ShowLoadError(error);
        return false;
    }
    FrameBoard(*gMap, mapcreator->profile);
    ball = mapcreator->gBall->Get<scBall>();
    iClearCnt = mapcreator->profile.pinCount;
    objectiveSetter->SetLevelText(games::LevelCaption(mapcreator->profile.level, "Rondabel_Level"));
    objectiveSetter->SetObjectiveText(std::to_string(iClearCnt));
    return true;
}

Routine rbMain::MapCreate() {
    co_await Seconds(0.2f);
    PopupMgr::Inst->ShowPopup(DEFINE::POPUP::SLIDE_LEVEL);
    co_await Seconds(0.1f);
    // Play opens only here, 0.3 seconds after the board is built, when the level popup has been
    // requested.
    bStart = true;
    if (GLOBAL::iSelectLevel == 1) ShowHint(0);
    ReportStart();
}

void rbMain::ShowHint(int index) {
    iTutoIdx = index;
    // noHint equals no index, so it hides every hint. An index past the end does the same, which
    // covers the step after the last hint.
    for (int i = 0; i < std::ssize(gTutoN); ++i) gTutoN[i]->SetActive(i == index);
}

void rbMain::On_SwipeEnd(const Finger& finger) {
    if (!bStart || GLOBAL::bPopupShow) return;
    ++_swapCount;
    ball->MoveBall(SwipeDirection(finger.Travel()));
}

void rbMain::ShakeMap(DIR direction) {
    const Vec2 step = StepOf(direction);
    const Wobble wobble{.vibrato = 10, .fades = false};
    // A sideways hit nudges the map along x by up to 0.05, while a hit up or down tilts it about x
    // by 1.5 degrees.
    const Tween shake = step.x != 0 ? TweenShake(*gMap, &Object::position, {0.05f * step.x, 0, 0}, 0.15f, wobble)
                                    : TweenShake(*gMap, &Object::rotation, {-1.5f * step.y, 0, 0}, 0.15f, wobble);
    shake.OwnedBy(*this);
}

void rbMain::ClearPin() {
    if (!bStart) return;
    objectiveSetter->SetObjectiveText(std::to_string(--iClearCnt));
    if (iTutoIdx != noHint) ShowHint(iTutoIdx + 1);
    if (iClearCnt > 0) return;
    ReportClear();
    StartRoutine(LevelClear());
}

// Ends the level as a clear does, but without ReportClear.
void rbMain::SkipSuccesed() {
    if (bStart) StartRoutine(LevelClear());
}

Routine rbMain::LevelClear() {
    // Must come before the first wait, so that a further pin hit or skip can't start a second
    // ending.
    bStart = false;
    ShowHint(noHint);
    gClearEff->SetActive(true);
    gUiCamera->SetActive(false);
    SoundMgr::SFX(SOUND::SFX_CLEAR);
    co_await Seconds(0.1f);
    games::ShowEndBanner(Outcome::Cleared);
    co_await Seconds(1);
    gMap->SetActive(false);
    games::CountPlay();
    GLOBAL::gameType = DEFINE::GAMETYPE::Rondabel;
    games::ShowEndSlide(Outcome::Cleared);
}

} // namespace RB::Main
