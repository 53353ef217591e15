/*
 * Holds one board and plays its rules. SetUpLevel builds points and lines from mapData, which
 * LoadLevel or a caller must fill beforehand. SelectPoint then pairs up picks, and the second one
 * starts SwapPoint, which moves the points, recounts the crossings and ends the game once none is
 * left.
 */
#include "games/untangle/game_manager.h"

#include <algorithm>

#include "games/untangle/crossing.h"
#include "games/untangle/level_file.h"

namespace Knotwhirl {

using engine::Ref;
using engine::Routine;
using Game::ILine;
using Game::IPoint;

namespace {

constexpr float swapSeconds = 1;

} // namespace

void KnotwhirlGameManager::ResetLevel() {
    swap.Stop(); // It would land on the next board, and might clear it.
    for (const auto& [index, point] : pointTable) point->DestroyObject();
    for (const auto& line : lines) line->DestroyObject();
    mapData.Clear();
    pointTable.clear();
    lines.clear();
    _selectedPoint = nullptr;
    _canControl = false;
}

Routine KnotwhirlGameManager::LoadLevel(int level) {
    _logger->DebugInfo("LoadLevel/ Level: {0}", fmt::make_format_args(level));
    // This fills mapData only; the points and lines appear when SetUpLevel is called. A failure
    // reaches listeners through LoadFailedEvent.
    return Utils::DataUtil::LoadLevel(
        level, [this](Data::KnotwhirlMapData loaded) { mapData = std::move(loaded); },
        [this](const std::exception& error) { LoadFailedEvent.Emit(error); });
}

void KnotwhirlGameManager::SetUpLevel() {
    const std::size_t pointCount = mapData.Points.size(), lineCount = mapData.Lines.size();
    _logger->DebugInfo("SetUpLevel/ Level: {0} / Points: {1} / Lines: {2}",
                       fmt::make_format_args(mapData.Level, pointCount, lineCount));
    // The order matters: lines look their ends up in pointTable, and the crossing test needs the
    // finished lines.
    CreatePoints();
    CreateLines();
    UpdateLineStatus();
}

void KnotwhirlGameManager::CreatePoints() {
    for (const auto& record : mapData.Points) {
        IPoint* point = pointTable.contains(record->Index) ? nullptr : _factory.CreatePoint();
        if (!point) return;
        point->Initialize(*this, *record);
        pointTable[record->Index] = point;
    }
}

void KnotwhirlGameManager::CreateLines() {
    for (const auto& record : mapData.Lines) {
        const auto start = pointTable.find(record->StartPointIndex), end = pointTable.find(record->EndPointIndex);
        // A record that names an index not on the board is passed over, so each line made has both
        // its ends.
        if (start == pointTable.end() || end == pointTable.end()) continue;
        ILine* line = _factory.CreateLine();
        if (!line) return;
        line->Initialize(*record, *start->second, *end->second);
        lines.push_back(line);
    }
}

bool KnotwhirlGameManager::UpdateLineStatus() {
    std::vector<std::pair<engine::Vec2, engine::Vec2>> ends;
    for (const auto& line : lines) ends.emplace_back(line->StartPoint().Position(), line->EndPoint().Position());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // ends[i] belongs to lines[i], and the search covers the line's own entry too.
        // LineIntersection must therefore answer no for a segment against itself, or a board with
        // lines could not be cleared.
        lines[i]->UpdateCrossState(std::ranges::any_of(ends, [&own = ends[i]](const auto& other) {
            return Utils::CoreUtil::LineIntersection(own.first, own.second, other.first, other.second);
        }));
    }
    return GetNumberOfCrossedLine() > 0;
}

int KnotwhirlGameManager::GetNumberOfCrossedLine() const {
    return std::ranges::count_if(lines, [](const auto& line) { return line->IsLineCrossed(); });
}

bool KnotwhirlGameManager::SelectPoint(int index) {
    const auto found = pointTable.find(index);
    // Refused before the exchange below, so a bad index leaves the waiting point as it was.
    if (found == pointTable.end() || !found->second->Enabled()) return false;
    // The exchange forgets the waiting point in every case, and only a first pick stores one
    // again. Picking 3 and then 5 swaps them; picking 3 twice puts it down.
    const Ref<IPoint> point = found->second, waiting = std::exchange(_selectedPoint, nullptr);
    if (!waiting) {
        _selectedPoint = point;
        PointSelectedEvent.Emit(*point, true);
    } else if (waiting == point) {
        PointSelectedEvent.Emit(*point, false);
    } else {
        swap = _coroutineManager.Coroutine(SwapPoint(waiting, point));
    }
    return true;
}

Routine KnotwhirlGameManager::SwapPoint(Ref<IPoint> point1, Ref<IPoint> point2) {
    _canControl = false;
    point1->Move(point2->Position(), swapSeconds);
    point2->Move(point1->Position(), swapSeconds);
    PointSwappedEvent.Emit();
    // The wait lasts as long as the moves, so the crossings are tested at the places where the
    // points end up.
    co_await engine::Seconds(swapSeconds);
    const bool tangled = UpdateLineStatus();
    LineUpdatedEvent.Emit();
    // Control comes back only while lines still cross; a cleared board stays locked.
    _canControl = tangled;
    // Sent last, so that listeners find the line states and the control flag already settled.
    if (!tangled) GameEndedEvent.Emit(true);
}

std::unique_ptr<IKnotwhirlGameManager> MakeGameManager(Factory::IKnotwhirlFactory& factory) {
    return std::make_unique<KnotwhirlGameManager>(factory, std::make_unique<Utils::Log>(),
                                                  *Orvane::Util::CoroutineManager::Instance());
}

} // namespace Knotwhirl
