#pragma once

#include <map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "games/untangle/map_data.h"

// What the rules, the pieces and their owners (the game screen and the map editor) know of one another.
namespace Knotwhirl {

class IKnotwhirlGameManager;

namespace Game {

class ILine;

class IPuzzleObject : public engine::Component {
public:
    virtual int Index() const = 0;
    virtual void DestroyObject() = 0;
};

class IPoint : public IPuzzleObject {
public:
    virtual engine::Vec3 Position() const = 0;
    // A disabled point ignores touches.
    virtual bool Enabled() const = 0;
    virtual void Initialize(IKnotwhirlGameManager& manager, const Data::KnotwhirlMapPointData& data) = 0;
    virtual void AddConnectedLine(ILine& line) = 0;
    // Glides there with its lines, and arrives unselected.
    virtual void Move(engine::Vec3 position, float duration) = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual void Select(bool selected) = 0;
};

class ILine : public IPuzzleObject {
public:
    virtual IPoint& StartPoint() const = 0;
    virtual IPoint& EndPoint() const = 0;
    virtual engine::Object& Transform() const = 0;
    virtual void Initialize(const Data::KnotwhirlMapLineData& data, IPoint& startPoint, IPoint& endPoint) = 0;
    virtual void UpdateCrossState(bool crossed) = 0;
    virtual void Redraw() = 0;
    virtual bool IsLineCrossed() const = 0;
};

} // namespace Game

namespace Factory {

// Each answers null when it cannot make the piece.
class IKnotwhirlFactory {
public:
    virtual ~IKnotwhirlFactory() = default;

    virtual Game::IPoint* CreatePoint() = 0;
    virtual Game::ILine* CreateLine() = 0;
};

} // namespace Factory

// A level's life: ResetLevel, LoadLevel, SetUpLevel, SetControl(true), swaps, GameEndedEvent.
class IKnotwhirlGameManager {
public:
    using Points = std::map<int, engine::Ref<Game::IPoint>>;
    using LineList = std::vector<engine::Ref<Game::ILine>>;

    virtual ~IKnotwhirlGameManager() = default;

    engine::Signal<> LineUpdatedEvent;   // A swap has landed and the crossings are recounted.
    engine::Signal<bool> GameEndedEvent; // A swap has left no crossing; always with true.
    engine::Signal<> PointSwappedEvent;  // A swap starts.
    engine::Signal<Game::IPoint&, bool> PointSelectedEvent;
    engine::Signal<const std::exception&> LoadFailedEvent; // The map is then empty.

    void Unsubscribe(const engine::Entity& owner) {
        LineUpdatedEvent.Disconnect(owner);
        GameEndedEvent.Disconnect(owner);
        PointSwappedEvent.Disconnect(owner);
        PointSelectedEvent.Disconnect(owner);
        LoadFailedEvent.Disconnect(owner);
    }

    // The editor's brushes change all three.
    virtual Data::KnotwhirlMapData& MapData() = 0;
    virtual Points& PointTable() = 0;
    virtual LineList& Lines() = 0;

    virtual void ResetLevel() = 0;
    virtual engine::Routine LoadLevel(int level) = 0;
    virtual void SetUpLevel() = 0;
    // Marks the crossed lines, and answers whether there are any.
    virtual bool UpdateLineStatus() = 0;
    // Selects the point, deselects it, or swaps it with the selected one. False when the touch is not taken.
    virtual bool SelectPoint(int index) = 0;
    virtual bool CanControl() const = 0;
    virtual void SetControl(bool enable) = 0;
    // Counts lines, not crossings.
    virtual int GetNumberOfCrossedLine() const = 0;
};

} // namespace Knotwhirl
