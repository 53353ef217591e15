/*
 * Steps the rules from Update and turns their outcome into banners, popups and end slides. Update
 * keeps a fixed order: rules, goals, shuffle banner, then the end of the level. The flags ending
 * and bGameEnd together stop play; EndLevel and OnSkipped set them, and ContinueGame clears them.
 */
#include "games/match3/session_assistant.h"

#include "framework/framework.h"
#include "games/common/level_end.h"
#include "games/match3/field_assistant.h"
#include "games/match3/level_runner.h"
#include "global/match3_state.h"

namespace match3 {

using engine::Routine;
using engine::Seconds;

bool BoardTakesInput() {
    return !GLOBAL::bPopupShow && !scGlobal::bGameEnd && !scGlobal::bGameStart && !scGlobal::bPopupShow;
}

void SessionAssistant::OnEnable() {
    // Both flags are global and outlive the screen; a bGameEnd left set would keep IsPlaying
    // false.
    scGlobal::bGameEnd = scGlobal::bGameBuyMoveEnd = false;
}

bool SessionAssistant::IsPlaying() const {
    return field && !ending && !scGlobal::bGameEnd;
}

void SessionAssistant::StopSession() {
    BeginLevel();
    seed = engine::Random().Next();
    ending = false;
}

void SessionAssistant::Update() {
    if (engine::Time::Delta() == 0) return;
    Step();
    goGoals->CheckGoals();
    FollowShuffle();
    // The banner takes the place of one popup; a deeper stack, such as a purchase under way, is left to finish.
    if (outcome != Outcome::Playing && IsPlaying() && PopupMgr::Inst->OpenCount() <= 1) EndLevel();
}

void SessionAssistant::FollowShuffle() {
    using enum Shuffler::Phase;
    const Shuffler::Phase phase = shuffler ? shuffler->phase : Done;
    // Only a change of phase goes further, so the sound plays once per shuffle.
    if (std::exchange(shufflePhase, phase) == phase) return;
    if (phase == Gathering) SoundMgr::SFX("18_Shuffle_Item");

    // Without the booster this holds from the Waiting phase on, so the banner is up before the
    // chips start to gather.
    const bool unasked = phase != Done && !IsItemShuffleClick;
    if (unasked == gNoMatches->IsActiveSelf()) return;
    gNoMatches->SetActive(unasked);
    if (!GLOBAL::bPopupShow) GLOBAL::bTouch = !unasked;
}

void SessionAssistant::EndLevel() {
    // Set before anything else, so that the next Update finds IsPlaying false and cannot end the
    // level twice.
    ending = scGlobal::bGameEnd = true;
    gNotReady->SetActive(false);
    if (outcome == Outcome::Cleared) {
        // Reported here rather than in ClearSequence, which a skip also runs.
        ReportClear();
        StartRoutine(ClearSequence());
    } else {
        StartRoutine(outcome == Outcome::Stuck ? StuckSequence() : OfferMoreMoves());
    }
}

void SessionAssistant::OnSkipped() {
    ending = scGlobal::bGameEnd = true;
    StartRoutine(ClearSequence());
}

Routine SessionAssistant::ClearSequence() {
    iMoveCount = movesCount;
    gClearEff->SetActive(true);
    games::ShowEndBanner(games::Outcome::Cleared);
    co_await Seconds(1);
    games::CountPlay();
    LevelTest::Inst->EndGame();
    GLOBAL::bTouch = false;
    if (scGlobal::iIGameStarPoint < 0) scGlobal::iIGameStarPoint = 1;
    GLOBAL::gameType = DEFINE::GAMETYPE::Quorzel;
    games::ShowEndSlide(games::Outcome::Cleared);
}

// The play is not counted here, since ContinueGame can still resume the level.
Routine SessionAssistant::OfferMoreMoves() {
    games::ShowEndBanner(games::Outcome::Failed);
    co_await Seconds(1);
    PopupMgr::Inst->HidePopup();
    PopupMgr::Inst->ShowPopup(DEFINE::POPUP::SLIDE_OUTOFMOVES);
}

Routine SessionAssistant::StuckSequence() {
    GLOBAL::bTouch = false;
    games::ShowEndBanner(games::Outcome::Failed);
    co_await Seconds(1);
    games::CountPlay();
    GLOBAL::gameType = DEFINE::GAMETYPE::Quorzel;
    games::ShowEndSlide(games::Outcome::Failed);
    LevelTest::Inst->EndGame();
}

void SessionAssistant::ContinueGame() {
    // Once the flags are cleared, Update can end the level again, so the bought moves are added
    // first.
    AddBoughtMoves();
    ending = scGlobal::bGameEnd = false;
    FieldAssistant::main->SetUI();
}

} // namespace match3
