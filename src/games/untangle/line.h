#pragma once

#include "games/untangle/interfaces.h"
#include "games/untangle/thread.h"

namespace Knotwhirl::Game {

// A thread between two points.
class Line : public ILine {
public:
    engine::Ref<Thread> _spriteRenderer;
    engine::Color _originalStateColor = engine::white;
    engine::Color _crossedStateColor = engine::white;

    int Index() const override { return index; }
    void DestroyObject() override { object->Destroy(); }
    IPoint& StartPoint() const override { return *start; }
    IPoint& EndPoint() const override { return *end; }
    engine::Object& Transform() const override { return *object; }
    void Initialize(const Data::KnotwhirlMapLineData& data, IPoint& startPoint, IPoint& endPoint) override;
    void UpdateCrossState(bool crossed) override;
    void Redraw() override;
    bool IsLineCrossed() const override { return _crossed; }

private:
    int index = 0;
    engine::Ref<IPoint> start;
    engine::Ref<IPoint> end;
    bool _crossed = false;
};

// A line of the editing board, whose template also has a collider for the eraser to find.
class EditorLine : public Line {};

// Lays an object that is one unit long on its y axis from one place to the other.
void StretchBetween(engine::Object& object, engine::Vec2 from, engine::Vec2 to);

} // namespace Knotwhirl::Game
