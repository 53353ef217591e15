/*
 * Turns presses into selections and moves the point with its threads. A press is filtered here and
 * then offered to the manager, which decides whether it counts; the picture learns of changes
 * through the signals and the animator's triggers.
 */
#include "games/untangle/point.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace Knotwhirl::Game {

void Point::Initialize(IKnotwhirlGameManager& manager, const Data::KnotwhirlMapPointData& data) {
    _manager = &manager;
    index = data.Index;
    object->position = {data.Position, 0};
    takesTouches = true;
    UpdateSelectedImage(false);
    // Comes last, since listeners read the index set above.
    initialized.Emit();
}

void Point::AddConnectedLine(ILine& line) {
    // A line registers with both its ends, so one that starts and ends here would otherwise be
    // listed twice.
    if (std::ranges::count(_connectedLines, engine::Ref<ILine>(line)) == 0) _connectedLines.push_back(line);
}

void Point::Move(engine::Vec3 position, float duration) {
    engine::TweenMove(*object, position, duration)
        .With(engine::Ease::OutCubic)
        .OnUpdate([this] { RedrawLines(); })
        .OnComplete([this] {
            UpdateSelectedImage(false);
            RedrawLines();
        });
}

void Point::OnPressed() {
    if (!_manager || !_manager->CanControl()) return;
    if (!takesTouches) return refused.Emit();
    if (_manager->SelectPoint(index)) UpdateSelectedImage(!_selected);
}

void Point::UpdateSelectedImage(bool selected) {
    // Sets a trigger only on a real change, so deselecting an unselected point doesn't replay the
    // lowering.
    if (std::exchange(_selected, selected) != selected)
        _pointAnimator->SetTrigger(selected ? "Selected" : "Deselected");
}

void Point::RedrawLines() {
    std::erase_if(_connectedLines, [](const auto& line) { return !line.Alive(); }); // The editor erases lines.
    for (const auto& line : _connectedLines) line->Redraw();
}

} // namespace Knotwhirl::Game
