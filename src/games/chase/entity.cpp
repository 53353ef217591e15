/*
 * Gives the pieces their behaviour: counting moves, merging, dying and travelling between cells.
 * The logical place is livingCellData, and the picture follows it, either at once in StandOn or by
 * a tween that goes through BeginTravel. Timed endings run as routines beside the animation they
 * wait for. The player adds a display for gained moves and its own defeat.
 */
#include "games/chase/entity.h"

#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "games/chase/board_geometry.h"
#include "games/chase/effects.h"

namespace Game::Chaser {
namespace {

constexpr float punchSeconds = 0.5f;
constexpr engine::Vec3 chestHeight{0, 45, 0};

} // namespace

// Takes movePower as the starting budget, so it must be set before this runs.
void ChaserEntity::Start() {
    bAni = false;
    remainingMoves = movePower;
    updateMovePower();
}

void ChaserEntity::updateMovePower() {
    updateRemainingMoves(movePower);
    if (movePower > 1 && !crownedArt.empty()) img->SetArt(crownedArt);
}

void ChaserEntity::updateRemainingMoves(int moves) {
    if (moveCounterLabel) moveCounterLabel->SetText(std::to_string(moves));
}

// Returns false and changes nothing once the moves are used up, so the count never drops below 0
// here.
bool ChaserEntity::consumeRemainingMoves() {
    if (remainingMoves <= 0) return false;
    --remainingMoves;
    return true;
}

// Takes over the target's moves and leaves it with none, so they can't count twice. Power 2 with 1
// move left, merged with power 3 and 3 left, gives power 5 and 4 left.
void ChaserEntity::stackMovePower(ChaserEntity& target) {
    movePower += std::exchange(target.movePower, 0);
    remainingMoves += std::exchange(target.remainingMoves, 0);
    updateMovePower();
    // A further merge during the punch still adds its numbers, but starts no second punch. EndAni
    // reopens the way when the punch is over.
    if (std::exchange(bAni, true)) return;
    Punch();
    StartRoutine(EndAni());
}

Routine ChaserEntity::EndAni() {
    co_await engine::Seconds(punchSeconds);
    bAni = false;
}

void ChaserEntity::Punch() {
    engine::PunchScale(*object, 0.3f, punchSeconds);
    effects::Sparkles(*object->Parent(), object->position + chestHeight);
}

void ChaserEntity::Die() {
    ani->Play("Enemy_Die");
    effects::Smoke(*object->Parent(), object->position + chestHeight);
    StartRoutine(EndDie());
}

// Waits as long as the Enemy_Die state lasts, so the body has shrunk to nothing before it is
// destroyed.
Routine ChaserEntity::EndDie() {
    co_await engine::Seconds(dieSeconds);
    object->Destroy();
}

void ChaserEntity::StandOn(ChaserCellData& cell) {
    livingCellData = cell;
    object->position = cell.object->position;
    if (!IsObstacle(kind)) object->order = StandingOrder(cell.id);
}

// livingCellData must already be the destination, as the tween reads its target from there.
void ChaserEntity::moveEntityToItsPlace(float seconds) {
    BeginTravel(engine::TweenMove(*object, livingCellData->object->position, seconds).With(engine::Ease::InOutSine));
}

// The path must hold at least one cell. Each cell takes `seconds`, and the landing one more, so
// four cells at 0.2 take 1 second. The cells after the first are crossed at even speed, so the
// glide doesn't slow down at each.
engine::Tween ChaserEntity::moveEntityToItsPlaceOnPath(std::span<const Ref<ChaserCellData>> path, float seconds) {
    const engine::Tween ride = engine::Sequence(*object);
    ride.Append(engine::TweenMove(*object, path.front()->object->position, seconds).With(engine::Ease::InOutSine));
    ride.AppendCallback([this] {
        QF::Manager::SoundMgr::SFX("whoosh");
        ani->Play("Glide");
    });
    for (const auto& cell : path.subspan(1))
        ride.Append(engine::TweenMove(*object, cell->object->position, seconds).With(engine::Ease::Linear));
    ride.AppendCallback([this] { ani->Play("Land"); });
    ride.AppendInterval(seconds);
    BeginTravel(ride);
    return ride;
}

// An enemy that scrambles from trap to trap steps twice in one frame; the later step carries the picture.
void ChaserEntity::BeginTravel(engine::Tween tween) {
    // Stops the earlier journey, so that two tweens don't pull at the same position.
    std::exchange(travel, tween).Kill();
    ani->Play("Hop");

    // On the way it stays in front of both rows.
    const int order = StandingOrder(livingCellData->id);
    // Uses the higher of the two orders until arrival: going from order 5 to 3 it stays at 5, then
    // drops to 3.
    object->order = std::max(object->order, order);
    travel.OnComplete([this, order] { object->order = order; });
}

void ChaserPlayerEntity::AddMove(int moves) {
    gEffMoveGet->SetActive(true);
    gEffMoveGet->GetInChildren<engine::Text>()->SetText("+" + std::to_string(moves));
    gEffMoveGet->Get<engine::Animator>()->Play("Eff_Moves");
}

void ChaserPlayerEntity::GameOver() {
    ani->Play("Ani_Die");
    // Hides the label's parent, and with it whatever frames the number.
    moveCounterLabel->object->Parent()->SetActive(false);
    effects::Smoke(*object->Parent(), object->position + chestHeight);
}

} // namespace Game::Chaser
