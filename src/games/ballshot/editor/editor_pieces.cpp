/*
 * Keeps the placed pieces of the edited level in step with a GmLevel record. SetLevel brings the
 * lists to the record's counts and then places each piece by its slot; Capture reads the same
 * lists back into a record. Balls are treated differently from the rest: they belong to the scene
 * and are shown or hidden, while stars and obstacles are spawned and destroyed. A piece's index in
 * its list is its slot in the record, so changes to a list must keep that order.
 */
#include "games/ballshot/editor/editor_pieces.h"

#include <algorithm>

#include "framework/popup/popup_manager.h"

using namespace engine;
using namespace ballshot;

void GmLevelEditorComponent::Awake() {
    Common::Popup::PopupMgr::Inst = _popupMgr;
}

// Compares by identity, not by kind or place. The pointer leads into this component, so callers
// can tell the kind by comparing it with a list's address.
Objects* GmLevelEditorComponent::ListHolding(const Object& piece) {
    const auto holds = [&](const Objects& list) {
        return std::ranges::any_of(list, [&](auto& listed) { return listed == &piece; });
    };
    if (holds(ListBall)) return &ListBall;
    if (holds(ListStar)) return &ListStar;
    for (const ObstacleKind kind : obstacleKinds)
        if (holds(ListOf(kind))) return &ListOf(kind);
    return nullptr;
}

void GmLevelEditorComponent::SetBall(int n) {
    ListBall.clear();
    for (const auto& ball : ballPrefabs) {
        // Counts the balls taken so far: with three balls and n = 2, the tests 0 < 2 and 1 < 2
        // hold and 2 < 2 fails, so the third is hidden. An n above the number of balls uses them
        // all.
        const bool used = std::ssize(ListBall) < n;
        ball->SetActive(used);
        ball->SetScale(1);
        // While they are being placed, nothing may push them about.
        ball->Get<Body2D>()->type = BodyType::Kinematic;
        if (used) ListBall.push_back(ball);
    }
}

void GmLevelEditorComponent::Resize(Objects& list, int n, const Layout& layout) {
    // Test play can destroy pieces while the list still refers to them. Left in, five dead stars
    // would count towards n = 5 and none would be spawned.
    std::erase_if(list, [](const auto& piece) { return !piece.Alive(); });
    for (; std::ssize(list) > n; list.pop_back()) list.back()->Destroy();
    while (std::ssize(list) < n) list.push_back(Spawn(layout, *parent));
}

void GmLevelEditorComponent::SetLevel(const GmLevel& level) {
    SetStarCount(level.iStarCount);
    SetBall(level.iBallCount);
    SetTaCount(level.iTaCount);
    SetClCount(level.iClCount);
    SetSqCount(level.iSqCount);
    SetWallCount(level.iWallCount);
    // Relies on SetBall having reached the record's count, so the scene must own at least that
    // many balls.
    for (int slot = 0; slot < level.iBallCount; ++slot) ListBall[slot]->position = level.BallPosition[slot];
    for (int slot = 0; slot < level.iStarCount; ++slot) ListStar[slot]->position = level.StarPosition[slot];
    for (const ObstacleKind kind : obstacleKinds) {
        for (int slot = 0; slot < std::ssize(ListOf(kind)); ++slot)
            SetPlacement(*ListOf(kind)[slot], PlacementOf(level, kind, slot));
    }
}

void GmLevelEditorComponent::Capture(GmLevel& level) {
    // A list may outgrow the record's slots. The full count is still written, so that FindFault
    // gets the true number, but the places stop at the last slot.
    const auto slotsFor = [](const Objects& list) { return std::min<int>(list.size(), GmLevel::maxOfAKind); };
    level.iBallCount = std::ssize(ListBall);
    level.iStarCount = std::ssize(ListStar);
    std::ranges::copy(PositionsOf(ListBall), level.BallPosition.begin());
    std::copy_n(PositionsOf(ListStar).begin(), slotsFor(ListStar), level.StarPosition.begin());
    for (const ObstacleKind kind : obstacleKinds) {
        // The field table yields a pointer to the member that counts this kind, so one loop fills
        // all the counts.
        level.*FieldsOf(kind).count = std::ssize(ListOf(kind));
        for (int slot = 0; slot < slotsFor(ListOf(kind)); ++slot)
            SetPlacement(level, kind, slot, PlacementOf(*ListOf(kind)[slot]));
    }
}

void GmLevelEditorComponent::RemovePiece(Object& piece) {
    Objects* list = ListHolding(piece);
    if (list == &ListBall) {
        // The balls in use are always the first ones, so the last takes over this one's part.
        std::swap(piece.position, ListBall.back()->position);
        // Removing the first of three balls moves it to the third one's place and hides the third.
        // For the last ball, the swap changes nothing.
        SetBall(std::ssize(ListBall) - 1);
    } else if (list) {
        std::erase(*list, Ref(piece));
        piece.Destroy();
    }
}

void GmLevelEditorComponent::ClearLevelObjects() {
    // The balls are only hidden, since SetLevel needs them again.
    SetBall(0);
    DestroyAll(ListStar);
    DestroyObstacles();
}
