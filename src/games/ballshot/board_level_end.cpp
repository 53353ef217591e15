#include "engine/scene/world.h"
#include "framework/framework.h"
#include "games/ballshot/board_logic.h"
#include "games/ballshot/effects.h"
#include "games/ballshot/piece_layouts.h"
#include "games/ballshot/statistics.h"
#include "games/common/level_end.h"

namespace Game {

using namespace engine;
using namespace ballshot;
using games::Outcome;
using Logic = InGameLogicsPhysXThreeBalls;

namespace {

// Within that time the banner moves up out of the constellation's way.
void LiftBanner(float seconds) {
    constexpr float aboveTheBoard = 405, smaller = 0.62f;
    const auto* banner = PopupMgr::Inst->GetLastPopupInActivePopupList();
    if (!banner) return;
    TweenMoveY(*banner->object, aboveTheBoard, seconds * 0.4f).Delay(seconds * 0.65f).With(Ease::InOutQuad);
    TweenScale(*banner->object, smaller, seconds * 0.4f).Delay(seconds * 0.65f).With(Ease::InOutQuad);
}

} // namespace

void Logic::levelClearSequence(bool clearByAd) {
    if (!std::exchange(_gameEnabled, false)) return;
    // A skip may come in the middle of an aim or of a shot.
    disableArrow();
    _controlEnabled = false;
    StopBalls();
    if (_skipResult) return endedWithoutResult.Emit(true);

    if (!clearByAd) ReportClear(); // A skip was reported when it was earned.
    scGlobal::bGameEnd = true;
    for (const ObstacleKind kind : obstacleKinds)
        for (const Vec3 place : PositionsOf(_obstacles.ListOf(kind)))
            Spawn(_inGameTheme->ballSwapParticlePrefab, *object, place);
    _obstacles.DestroyObstacles();
    HideHints();
    games::ShowEndBanner(Outcome::Cleared);
    StartRoutine(ClearRoutine());
}

Routine Logic::ClearRoutine() {
    LiftBanner(ballShrinkingDuration);
    ShrinkBalls();
    co_await Seconds(ballShrinkingDuration);
    ShowAbovePopups(true); // Any sooner, and the stars would lie across the banner.
    Routine constellation = DrawConstellation();
    co_await constellation;
    PopupMgr::Inst->HidePopup();
    games::CountPlay();
    co_await Seconds(diamondLineSustainDuration);
    ShowAbovePopups(false); // The banner's dimming has faded by now.
    scGlobal::bGameEnd = false;
    games::ShowEndSlide(Outcome::Cleared);
}

Routine Logic::DrawConstellation() {
    const std::vector<Vec3> stars = PositionsOf(_diamonds);
    const int count = std::ssize(stars);
    if (count < 2) co_return;
    const std::vector<int> order = ConstellationOrder(stars, Random().Below(count));
    for (int node = 0; node < count; ++node) {
        const Vec3 star = stars[order[node]];
        SoundMgr::SFX(SOUND::CLEANUP_HIGHLIGHT_STAR);
        _diamonds[order[node]]->Get<FX::ChildChanger>()->changeChild(0); // It lights up again as it is joined.
        if (node > 0) Spawn(_inGameTheme->itemClearParticlePrefab, *object, star);
        const bool closes = node + 1 == count;
        if (closes && !useClosedStarlines) break;
        if (!closes || count > 2) {
            _drawnLines.push_back(DrawSegment(_inGameTheme->constellationLinePrefab, *object, star,
                                              stars[order[(node + 1) % count]], diamondLineDrawDuration));
        }
        co_await Seconds(diamondLineDrawDuration);
    }
    Spawn(_inGameTheme->itemClearParticlePrefab, *object, stars[order.front()]);
    SoundMgr::SFX(SOUND::CLEANUP_HIGHLIGHT_STAR);
}

void Logic::onGameOver() {
    if (!std::exchange(_gameEnabled, false)) return;
    if (_skipResult) return endedWithoutResult.Emit(false);
    ReportFail();
    games::ShowEndBanner(Outcome::Failed);
    StartRoutine(FailRoutine());
}

Routine Logic::FailRoutine() {
    ShrinkBalls();
    co_await Seconds(ballShrinkingDuration);
    games::ShowEndSlide(Outcome::Failed);
}

// No move is given back, so the shot that follows is one last chance.
Routine Logic::Revive() {
    SoundMgr::SFX(SOUND::REVIVED);
    ScaleBalls(1, ballExpandingDuration);
    SoundMgr::SFX(SOUND::BALL_EXPANDING);
    co_await Seconds(ballExpandingDuration);
    ResetShotRecords();
    SaveData::continuesTaken += 1;
    StartTurn();
}

void Logic::ShrinkBalls() {
    ScaleBalls(0, ballShrinkingDuration);
    SoundMgr::SFX(SOUND::BALL_SHRINKING);
}

// The constellation is the reward, so it shines in front of the banner's dimming.
void Logic::ShowAbovePopups(bool above) {
    object->Get<Camera>()->depth = above ? kit::depth::popups + 1 : kit::depth::board;
}

} // namespace Game
