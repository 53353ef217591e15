#pragma once

#include "engine/tween/animator.h"
#include "games/untangle/interfaces.h"

namespace Knotwhirl::Game {

// A numbered button that holds threads. Its collider tells it of presses.
class Point : public IPoint {
public:
    engine::Ref<engine::Animator> _pointAnimator; // With the triggers "Selected" and "Deselected".
    engine::Signal<> initialized;
    engine::Signal<> refused; // It was pressed while disabled.

    int Index() const override { return index; }
    void DestroyObject() override { object->Destroy(); }
    engine::Vec3 Position() const override { return object->position; }
    bool Enabled() const override { return takesTouches; }
    void Initialize(IKnotwhirlGameManager& manager, const Data::KnotwhirlMapPointData& data) override;
    void AddConnectedLine(ILine& line) override;
    void Move(engine::Vec3 position, float duration) override;
    void SetEnable(bool enable) override { takesTouches = enable; }
    void Select(bool selected) override { UpdateSelectedImage(selected); }

    const std::vector<engine::Ref<ILine>>& ConnectedLines() const { return _connectedLines; }
    void OnPressed();

private:
    void UpdateSelectedImage(bool selected);
    void RedrawLines();

    int index = 0;
    bool takesTouches = false;
    std::vector<engine::Ref<ILine>> _connectedLines;
    IKnotwhirlGameManager* _manager = nullptr; // Owns this point.
    bool _selected = false;
};

} // namespace Knotwhirl::Game
