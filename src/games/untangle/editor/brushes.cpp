/*
 * The map editor's brushes, which turn mouse releases into edits of a level. Each edit has to keep
 * two sides in step: the records in the map data, and the live points and lines in the game
 * manager, matched by index. Edits that can change crossings end with UpdateLineStatus. Drawing a
 * line and moving a point each take two clicks, and the brush remembers the first point in
 * between.
 */
#include "games/untangle/editor/brushes.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "framework/framework.h"
#include "framework/routines/coroutine_manager.h"
#include "games/untangle/line.h"

namespace Knotwhirl::MapEditor {

using engine::Ref;
using engine::Vec2;
using Game::ILine;
using Game::IPoint;

namespace {

constexpr float moveSeconds = 0.5f;

bool SamePlace(Vec2 one, Vec2 other) {
    // Leaves room for rounding, since positions are floats and exact equality could miss a point
    // that has been moved.
    return glm::distance(one, other) < 1e-4f;
}

auto FindRecord(const auto& records, int index) {
    return std::ranges::find(records, index, [](const auto& record) { return record->Index; });
}

void RemoveRecord(auto& records, int index) {
    if (const auto found = FindRecord(records, index); found != records.end()) records.erase(found);
}

// Fills gaps first: with 0, 1 and 3 in use it answers 2, so the index of an erased record is given
// out again.
int SmallestFreeIndex(const auto& records) {
    int index = 0;
    while (FindRecord(records, index) != records.end()) ++index;
    return index;
}

} // namespace

void MarkerBrush::Update(const Mouse& mouse) {
    _mousePointerObject->MoveTo(mouse.rounded);
    if (mouse.released) Click(mouse);
}

IPoint* MarkerBrush::PointAt(Vec2 place) const {
    for (const auto& [index, point] : _gameManager.PointTable())
        if (SamePlace(point->Position(), place)) return point.Get();
    return nullptr;
}

void PointBrush::Click(const Mouse& mouse) {
    Data::KnotwhirlMapData& map = _gameManager.MapData();
    if (std::ranges::any_of(map.Points, [&](const auto& old) { return SamePlace(old->Position, mouse.rounded); }))
        return Orvane::Util::Log::Warning("There is a point already.");
    // Created before the record is added, so that a factory that gives nothing leaves the map
    // unchanged.
    IPoint* point = _factory.CreatePoint();
    if (!point) return;
    point->Initialize(_gameManager, map.Add(Data::KnotwhirlMapPointData{SmallestFreeIndex(map.Points), mouse.rounded}));
    _gameManager.PointTable()[point->Index()] = point;
    SoundMgr::SFX("pop");
}

void LineBrush::Update(const Mouse& mouse) {
    MarkerBrush::Update(mouse);
    // _line and _selectedPoint are set and cleared together, so an unfinished line always has a
    // start. The click is handled first, so a new line is stretched in the same frame.
    if (_line) Game::StretchBetween(_line->Transform(), _selectedPoint->Position(), mouse.rounded);
}

void LineBrush::Deselected() {
    MarkerBrush::Deselected();
    Cancel();
}

void LineBrush::Click(const Mouse& mouse) {
    IPoint* point = PointAt(mouse.rounded);
    // Releasing on an empty place or on the start point itself drops the unfinished line.
    if (!point || _selectedPoint == point) return Cancel();
    SoundMgr::SFX("tick");
    if (!_line) {
        _selectedPoint = point;
        _line = _factory.CreateLine();
        return;
    }
    Data::KnotwhirlMapData& map = _gameManager.MapData();
    const Data::KnotwhirlMapLineData record{SmallestFreeIndex(map.Lines), _selectedPoint->Index(), point->Index()};
    _line->Initialize(map.Add(record), *_selectedPoint, *point);
    // Emptying _line hands the line over to the board; otherwise Update would go on stretching it
    // and Cancel would destroy it.
    _gameManager.Lines().push_back(std::exchange(_line, nullptr));
    _gameManager.UpdateLineStatus();
    _selectedPoint = nullptr;
}

void LineBrush::Cancel() {
    if (_line) _line->DestroyObject();
    _line = nullptr;
    _selectedPoint = nullptr;
}

// It rubs where the mouse is, not on the grid.
void EraserBrush::Update(const Mouse& mouse) {
    MarkerBrush::Update({mouse.exact, mouse.exact, mouse.released});
}

void EraserBrush::Click(const Mouse& mouse) {
    const auto hits = engine::Physics().CollidersAt(mouse.exact);
    engine::LogInfo("Hit {0}", hits.size());
    for (const engine::Collider2D* hit : hits) {
        engine::LogInfo("Hit {0}", hit->object->name);
        if (hit->object->IsDestroyed()) continue; // A line that went with its point.
        if (auto* point = hit->object->Get<IPoint>()) ErasePoint(*point);
        if (auto* line = hit->object->Get<ILine>()) EraseLine(*line);
        SoundMgr::SFX("whoosh");
    }
    _gameManager.UpdateLineStatus();
}

void EraserBrush::ErasePoint(IPoint& point) {
    // Walks a copy, because EraseLine removes from the list itself. The lines go before the point,
    // since they refer to it.
    for (const auto& line : std::vector(_gameManager.Lines()))
        if (&line->StartPoint() == &point || &line->EndPoint() == &point) EraseLine(*line);
    RemoveRecord(_gameManager.MapData().Points, point.Index());
    _gameManager.PointTable().erase(point.Index());
    point.DestroyObject();
}

void EraserBrush::EraseLine(ILine& line) {
    RemoveRecord(_gameManager.MapData().Lines, line.Index());
    std::erase(_gameManager.Lines(), Ref<ILine>(line));
    line.DestroyObject();
}

void MoveBrush::Click(const Mouse& mouse) {
    // Clicks during a move are ignored, so points are not picked up halfway.
    if (moving.IsRunning()) return;
    // Checks that the held point still exists, as it may have been erased since it was picked up.
    if (_selectedPoint.Alive()) {
        moving = Orvane::Util::CoroutineManager::Instance()->Coroutine(MoveHeldPoint(mouse.rounded));
    } else if ((_selectedPoint = PointAt(mouse.rounded))) {
        _selectedPoint->Select(true);
        SoundMgr::SFX(SOUND::KNOTWHIRL_SELECT);
    }
}

// Puts the point down, swaps it or moves it, depending on what is at the place. With one point
// held at (2, 3) and another clicked at (5, 1), the other goes to (2, 3) and the held one to (5,
// 1).
engine::Routine MoveBrush::MoveHeldPoint(Vec2 place) {
    IPoint& held = *std::exchange(_selectedPoint, nullptr);
    IPoint* other = PointAt(place);
    SoundMgr::SFX(other == &held ? SOUND::KNOTWHIRL_DESELECT : SOUND::KNOTWHIRL_SWAP);
    if (other == &held) {
        held.Select(false);
        co_return;
    }
    if (other) {
        other->Select(true);
        // Sent first, while the held point's position is still its old one.
        Send(*other, held.Position());
    }
    Send(held, place);
    // Waits as long as the tween takes, so that the crossings are worked out from the final
    // positions.
    co_await engine::Seconds(moveSeconds);
    _gameManager.UpdateLineStatus();
}

// The record takes the new place at once, while the point is still gliding there. The point must
// have a record, because the search result is used unchecked.
void MoveBrush::Send(IPoint& point, Vec2 place) {
    point.Move({place, 0}, moveSeconds);
    (*FindRecord(_gameManager.MapData().Points, point.Index()))->Position = place;
}

} // namespace Knotwhirl::MapEditor
