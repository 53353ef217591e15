#pragma once

#include "games/chase/entity.h"

// The obstacles know their own state and motions. ChaserGameControl carries out their rules.
namespace Game::Obstacle {

// Sends the player, and only the player, to its twin.
class ObsWarp : public Chaser::ChaserEntity {
public:
    ObsWarp() : ChaserEntity(Chaser::PieceKind::Warp) {}
};

// A floor that cracks under whoever rests on it, and falls when they leave.
class ObsTrap : public Chaser::ChaserEntity {
public:
    ObsTrap() : ChaserEntity(Chaser::PieceKind::Trap) {}

    engine::Ref<engine::Animator> Trapani;
    bool bCheck = false; // Armed.
    bool bClash = false; // Collapsed.

    void SetTrap();
    void RemoveRoad();
};

} // namespace Game::Obstacle

namespace Game::Chaser {

using Obstacle::ObsTrap;
using Obstacle::ObsWarp;

// An obstacle that points one of four ways.
class DirectedObstacle : public ChaserEntity {
public:
    using ChaserEntity::ChaserEntity;

    Direction direction = Direction::RIGHT;
    Ref<Object> image; // Points right when it is not turned.

    virtual void SetDirection(Direction way);
};

// Carries whoever steps on it to the next cell that has no slide.
class ObsSlide : public DirectedObstacle {
public:
    ObsSlide() : DirectedObstacle(PieceKind::Slide) {}

    Ref<ChaserCellData> DestinationCell;
    std::vector<Ref<ChaserCellData>> PathToDestination; // From its own cell on.
    Ref<ChaserCellData> InvalidCellToComeFrom;          // The one that it points at.

    using ChaserEntity::Init;
    void Init(std::vector<Ref<ChaserCellData>> path);
};

class ObsKey : public ChaserEntity {
public:
    explicit ObsKey(int index) : ChaserEntity(PieceKind::Key), index(index) {}

    const int index;

    void Remove() { object->Destroy(); }
};

// Closed to enemies, and to a player without the key of its index.
class ObsLock : public ChaserEntity {
public:
    explicit ObsLock(int index) : ChaserEntity(PieceKind::Lock), index(index) {}

    const int index;
    bool isOpen = false;

    void Shake();
    void Unlock();
    void Die() override { StartRoutine(EndDie()); }
    void OnEnable() override { isOpen = false; }
};

// Fires at the end of every turn, and hits everyone in its line.
class ObsCannon : public DirectedObstacle {
public:
    ObsCannon() : DirectedObstacle(PieceKind::Cannon) {}

    Ref<Object> lineMarks;

    void SetDirection(Direction way) override;

    // Its own cell first. The others are marked as dangerous.
    void SetLine(std::vector<Ref<ChaserCellData>> cells);
    const std::vector<Ref<ChaserCellData>>& Line() const { return line; }

    void Fire(bool hits);

private:
    std::vector<Ref<ChaserCellData>> line;
};

} // namespace Game::Chaser
