#pragma once

#include "games/common/level_controller.h"
#include "games/match3/hud/goal_display.h"
#include "games/match3/rules/session.h"

namespace match3 {

// No popup is up, and the level has not ended.
bool BoardTakesInput();

// Runs the session's rules on the game screen, and hands their outcome to the popups.
class SessionAssistant : public games::LevelController, public Session {
public:
    static inline engine::Ref<SessionAssistant> main;

    engine::Ref<scGoals> goGoals;
    engine::Ref<engine::Object> gClearEff;
    engine::Ref<engine::Object> gNoMatches; // Explains a shuffle that the player did not ask for.

    std::uint64_t seed = 0;         // Of the level that is beginning.
    bool IsItemHammerClick = false; // That booster is armed.
    bool IsItemShuffleClick = false;
    bool IsItemClick = false; // The armed hammer has been aimed by a press.
    int iMoveCount = 0;       // Moves left when the level was cleared or skipped.

    bool IsItemUsing() const { return IsItemHammerClick || IsItemShuffleClick; }

    // Ends whatever the last level still had running.
    void StopSession();
    void DisableClearEffect() { gClearEff->SetActive(false); }
    void ResetClearEff() { DisableClearEffect(); }
    void StartSession() const { ReportStart(); }
    using LevelController::ShowLoadError;

    // The two answers to the offer of more moves.
    void ContinueGame();
    void NotContinueGame() const { ReportFail(); }

    bool IsPlaying() const override;
    int MovesUsed() const override { return UsedMoves(); }

    void Awake() override { main = this; }
    void OnEnable() override;
    void Update() override;

private:
    void OnSkipped() override;
    void FollowShuffle();
    void EndLevel();
    engine::Routine ClearSequence();
    engine::Routine OfferMoreMoves();
    engine::Routine StuckSequence();

    bool ending = false;
    Shuffler::Phase shufflePhase = Shuffler::Phase::Done;
};

} // namespace match3
