#pragma once

#include "engine/input/finger.h"
#include "engine/render/view.h"
#include "games/ballshot/editor/level_editor.h"

namespace ballshot {

// The designer's hands: a finger picks and drags pieces, and two panels do the rest.
class EditorControls : public engine::Component {
public:
    engine::Ref<GmLevelEditor> editor;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Object> selectionRing;
    engine::Ref<engine::Object> piecePanel, playHud; // One or the other shows.

    void FileWidgets();
    void PieceWidgets();

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Pick(const engine::Finger& finger);
    void Drag(const engine::Finger& finger);
    void AddButtons();
    void SelectionButtons();

    engine::Ref<engine::Object> selected;
    engine::Vec2 grip{}; // From the finger to the piece.
};

} // namespace ballshot
