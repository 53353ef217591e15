#pragma once

#include "games/ballshot/board_logic.h"

namespace Common::Popup {
class PopupMgr;
}

// The scene side of the Glimmerax editor: one list of placed objects for each kind of piece, in record order.
class GmLevelEditorComponent : public engine::Component,
                               public ballshot::ObstacleLists,
                               public ballshot::ObstacleTemplates {
public:
    using ObstacleKind = ballshot::ObstacleKind;

    ballshot::Objects ballPrefabs; // The scene's own balls, used as they are.
    engine::Layout StarPrefabs;
    engine::Ref<engine::Object> parent;
    engine::Ref<Common::Popup::PopupMgr> _popupMgr;

    ballshot::Objects ListBall, ListStar;

    // The list that holds the object, or null.
    ballshot::Objects* ListHolding(const engine::Object& piece);

    // Each trims its list from the end, or grows it with new pieces in the middle of the board.
    void SetBall(int n);
    void SetStarCount(int n) { Resize(ListStar, n, StarPrefabs); }
    void SetObstacleCount(ObstacleKind kind, int n) { Resize(ListOf(kind), n, ObstaclePrefab(kind)); }
    void SetTaCount(int n) { SetObstacleCount(ObstacleKind::Ta, n); }
    void SetClCount(int n) { SetObstacleCount(ObstacleKind::Cl, n); }
    void SetSqCount(int n) { SetObstacleCount(ObstacleKind::Sq, n); }
    void SetWallCount(int n) { SetObstacleCount(ObstacleKind::Wall, n); }
    void SetMoveCount(int /*n*/) {}

    // Makes the pieces those of the record.
    void SetLevel(const GmLevel& level);
    // Writes the counts into the record, and the places of as many pieces as it has slots for.
    void Capture(GmLevel& level);
    void RemovePiece(engine::Object& piece);
    void ClearLevelObjects();

    void Awake() override;

private:
    void Resize(ballshot::Objects& list, int n, const engine::Layout& layout);
};
