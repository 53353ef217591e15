/*
 * Holds the state of one level on the board: the map data, the live points by index, the lines,
 * the selected point and the swap under way. Its owner drives it through the interface, and the
 * points report their presses to it through SelectPoint. Control starts off, so a pressed point
 * does nothing until SetControl(true).
 */
#pragma once

#include "framework/routines/coroutine_manager.h"
#include "games/untangle/interfaces.h"
#include "games/untangle/log.h"

namespace Knotwhirl {

// The rules: it builds a map's points and lines, swaps pairs of points, and counts the crossings.
class KnotwhirlGameManager : public IKnotwhirlGameManager {
public:
    // The factory and the routine host are kept by reference and must outlive the manager; the log
    // is owned.
    KnotwhirlGameManager(Factory::IKnotwhirlFactory& factory, std::unique_ptr<Utils::ILog> logger,
                         Orvane::Util::ICoroutineManager& coroutineManager)
        : _factory(factory), _coroutineManager(coroutineManager), _logger(std::move(logger)) {}
    // SwapPoint is a member coroutine, so a swap left running would resume on a destroyed manager.
    ~KnotwhirlGameManager() override { swap.Stop(); }

    Data::KnotwhirlMapData& MapData() override { return mapData; }
    Points& PointTable() override { return pointTable; }
    LineList& Lines() override { return lines; }

    void ResetLevel() override;
    engine::Routine LoadLevel(int level) override;
    void SetUpLevel() override;
    bool UpdateLineStatus() override;
    bool SelectPoint(int index) override;
    bool CanControl() const override { return _canControl; }
    void SetControl(bool enable) override { _canControl = enable; }
    int GetNumberOfCrossedLine() const override;

private:
    void CreatePoints();
    void CreateLines();
    engine::Routine SwapPoint(engine::Ref<Game::IPoint> point1, engine::Ref<Game::IPoint> point2);

    Data::KnotwhirlMapData mapData;
    Points pointTable;
    LineList lines;
    Factory::IKnotwhirlFactory& _factory;
    Orvane::Util::ICoroutineManager& _coroutineManager;
    std::unique_ptr<Utils::ILog> _logger;
    // The first point of a pair, waiting for the second.
    engine::Ref<Game::IPoint> _selectedPoint;
    engine::RoutineHandle swap;
    bool _canControl = false;
};

// Rules with the app's log and its shared routine host.
std::unique_ptr<IKnotwhirlGameManager> MakeGameManager(Factory::IKnotwhirlFactory& factory);

} // namespace Knotwhirl
