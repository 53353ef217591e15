#pragma once

#include "games/untangle/interfaces.h"

namespace Knotwhirl::MapEditor {

enum class BrushType { None = 0, Point = 1, Line = 2, Eraser = 3, Move = 4 };

// The mouse over the board, in this frame.
struct Mouse {
    engine::Vec2 exact;
    engine::Vec2 rounded; // The nearest place of the grid.
    bool released = false;
};

class IBrush {
public:
    virtual ~IBrush() = default;

    virtual BrushType Type() const = 0;
    virtual void Update(const Mouse& mouse) = 0;
    virtual void Selected() = 0;
    virtual void Deselected() = 0;
};

class NoneBrush : public IBrush {
public:
    BrushType Type() const override { return BrushType::None; }
    void Update(const Mouse&) override {}
    void Selected() override {}
    void Deselected() override {}
};

// A brush that changes the editing board and its map together, and has a marker that follows the mouse.
class MarkerBrush : public IBrush {
public:
    MarkerBrush(IKnotwhirlGameManager& gameManager, engine::Object& marker)
        : _gameManager(gameManager), _mousePointerObject(marker) {}

    void Update(const Mouse& mouse) override;
    void Selected() override { _mousePointerObject->SetActive(true); }
    void Deselected() override { _mousePointerObject->SetActive(false); }

protected:
    virtual void Click(const Mouse& mouse) = 0;
    Game::IPoint* PointAt(engine::Vec2 place) const;

    IKnotwhirlGameManager& _gameManager;
    engine::Ref<engine::Object> _mousePointerObject;
};

class PointBrush : public MarkerBrush {
public:
    PointBrush(IKnotwhirlGameManager& gameManager, Factory::IKnotwhirlFactory& factory, engine::Object& marker)
        : MarkerBrush(gameManager, marker), _factory(factory) {}

    BrushType Type() const override { return BrushType::Point; }

private:
    void Click(const Mouse& mouse) override;

    Factory::IKnotwhirlFactory& _factory;
};

// One click takes a thread from a point, and the next ties it to another or drops it.
class LineBrush : public MarkerBrush {
public:
    LineBrush(IKnotwhirlGameManager& gameManager, Factory::IKnotwhirlFactory& factory, engine::Object& marker)
        : MarkerBrush(gameManager, marker), _factory(factory) {}

    BrushType Type() const override { return BrushType::Line; }
    void Update(const Mouse& mouse) override;
    void Deselected() override;

private:
    void Click(const Mouse& mouse) override;
    void Cancel();

    Factory::IKnotwhirlFactory& _factory;
    engine::Ref<Game::IPoint> _selectedPoint;
    engine::Ref<Game::ILine> _line;
};

class EraserBrush : public MarkerBrush {
public:
    using MarkerBrush::MarkerBrush;

    BrushType Type() const override { return BrushType::Eraser; }
    void Update(const Mouse& mouse) override;

private:
    void Click(const Mouse& mouse) override;
    void ErasePoint(Game::IPoint& point);
    void EraseLine(Game::ILine& line);
};

// One click picks a point up, and the next puts it down; a point that is in the way takes its old place.
class MoveBrush : public MarkerBrush {
public:
    using MarkerBrush::MarkerBrush;
    ~MoveBrush() override { moving.Stop(); }

    BrushType Type() const override { return BrushType::Move; }

private:
    void Click(const Mouse& mouse) override;
    engine::Routine MoveHeldPoint(engine::Vec2 place);
    void Send(Game::IPoint& point, engine::Vec2 place);

    engine::Ref<Game::IPoint> _selectedPoint;
    engine::RoutineHandle moving;
};

} // namespace Knotwhirl::MapEditor
