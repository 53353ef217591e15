#pragma once

#include <span>
#include <string>

#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "games/chase/cell.h"
#include "games/chase/rules/level_record.h"

namespace engine {
class Sprite;
class Text;
} // namespace engine

namespace Game::Chaser {

// From a piece's death until its object is destroyed.
inline constexpr float dieSeconds = 0.15f;
// For sinking into a warp, and again for rising out of its twin.
inline constexpr float warpSeconds = 0.15f;

// A piece on the board. Enemies are of this class itself; the player and the obstacles have their own.
class ChaserEntity : public engine::Component {
public:
    enum class ChaseType { CLOSEST = 0, RANDOM = 1 };

    explicit ChaserEntity(PieceKind kind) : kind(kind) {}

    const PieceKind kind;
    Ref<engine::Sprite> img;
    Ref<ChaserCellData> livingCellData;
    Ref<engine::Text> moveCounterLabel;
    ChaseType chaseType = ChaseType::CLOSEST;
    Ref<engine::Animator> ani;
    int movePower = 1;      // An enemy's steps in a turn, and the moves that it is worth.
    int remainingMoves = 0; // Of those steps.
    bool bAni = false;      // A merge's punch is playing.
    std::string crownedArt; // An enemy's look once its power is above one.

    virtual void Init() {}
    virtual void updateMovePower();
    virtual void updateRemainingMoves() { updateRemainingMoves(remainingMoves); }
    virtual void updateRemainingMoves(int moves);
    virtual void Die();

    bool consumeRemainingMoves();
    // Takes over the target's power.
    void stackMovePower(ChaserEntity& target);
    void Punch();

    void StandOn(ChaserCellData& cell);
    // These two bring the picture to livingCellData: in a hop, or along a slide with `seconds` for each cell.
    void moveEntityToItsPlace(float seconds);
    engine::Tween moveEntityToItsPlaceOnPath(std::span<const Ref<ChaserCellData>> path, float seconds);

    void Start() override;

protected:
    Routine EndDie();

private:
    Routine EndAni();
    void BeginTravel(engine::Tween tween);

    engine::Tween travel;
};

class ChaserPlayerEntity : public ChaserEntity {
public:
    ChaserPlayerEntity() : ChaserEntity(PieceKind::Player) {}

    Ref<Object> gEffMoveGet;

    // Shows the moves that a capture has earned.
    void AddMove(int moves);
    void WarpStart() { ani->Play("Player_Down"); }
    void WarpEnd() { ani->Play("Player_Up"); }
    void GameOver();
};

} // namespace Game::Chaser
