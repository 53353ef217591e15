/*
 * Turns touches and panel buttons into changes to the editor's pieces. Pick chooses the selected
 * piece and stores the grip, Drag moves that piece, and the buttons of PieceWidgets act on the
 * same selection. LateUpdate drops the selection when play starts or the piece is hidden, and
 * switches between the piece panel and the play display. FileWidgets passes level-wide commands on
 * to the GmLevelEditor.
 */
#include "games/ballshot/editor/editor_controls.h"

#include <imgui.h>

#include <algorithm>

#include "engine/console/panel.h"

namespace ballshot {

using namespace engine;

namespace {

constexpr float gridStep = 0.5f;
constexpr float turnStep = 15;
constexpr float sizeStep = 0.1f, smallestSize = 0.4f, largestSize = 5.5f;

// Leaves the cursor on the same line, so a row of these must end with a plain button or a NewLine.
bool InlineButton(const char* label, const std::string& name) {
    const bool pressed = Panel::NamedButton(label, name);
    ImGui::SameLine();
    return pressed;
}

void NumberField(const char* label, int& number, int most) {
    ImGui::SetNextItemWidth(250);
    ImGui::InputInt(label, &number);
    // The field accepts any typed number, so it is clamped afterwards: 0 becomes 1, and 1000 in
    // the level field becomes 999.
    number = std::clamp(number, 1, most);
}

void Turn(Object& obstacle, float degrees) {
    // The remainder keeps the angle between -180 and 180 however often it is turned: 180 + 15 =
    // 195 becomes -165.
    obstacle.rotation.z = std::remainder(obstacle.rotation.z + degrees, 360.f);
}

// A wall gets longer; the other shapes grow all round.
void Grow(Object& obstacle, bool isWall, float step) {
    // Rounding to hundredths keeps repeated steps of 0.1 from piling up float error. At the lower
    // end, 0.4 - 0.1 = 0.3 is clamped back to 0.4.
    obstacle.scale.x = std::clamp(std::round((obstacle.scale.x + step) * 100) / 100, smallestSize, largestSize);
    if (!isWall) obstacle.scale.y = obstacle.scale.x;
}

} // namespace

void EditorControls::OnEnable() {
    GetInput().touchStart.Connect(*this, &EditorControls::Pick);
    GetInput().swipe.Connect(*this, &EditorControls::Drag);
}

void EditorControls::LateUpdate() {
    // Loading or clearing a level can hide a ball without destroying it, so being alive is not
    // enough to stay selected.
    if (editor->IsPlaying() || (selected && !selected->IsActive())) selected = nullptr;
    selectionRing->SetActive(static_cast<bool>(selected));
    if (selected) selectionRing->position = selected->position;
    piecePanel->SetActive(!editor->IsPlaying());
    playHud->SetActive(editor->IsPlaying());
}

void EditorControls::Pick(const Finger& finger) {
    if (editor->IsPlaying()) return;
    const Vec2 point = camera->ToWorld(finger.position);
    const auto under = Physics().CollidersAt(point);
    // The boundary walls have colliders and the wall tag too, but no list holds them, so they
    // can't be picked.
    const auto piece = std::ranges::find_if(under, [this](const Collider2D* collider) {
        return editor->levelEditorComponent->ListHolding(*collider->object) != nullptr;
    });
    // A touch on an empty spot clears the selection.
    selected = piece == under.end() ? nullptr : (*piece)->object;
    // Keeps the piece from jumping to the finger. A piece at (4, 2) touched at (3.7, 2.1) gets the
    // grip (0.3, -0.1), which Drag adds back.
    if (selected) grip = Vec2(selected->position) - point;
}

void EditorControls::Drag(const Finger& finger) {
    if (!selected) return;
    // Obstacles may be centred on the edge, but balls and stars must lie inside it. Half a grid
    // step is held back because snapping can add that much: 13.28 - 1.85 = 11.43 may snap to 11.5,
    // and a ball there ends at 13.1, still within 13.28.
    const Vec2 reach = boardHalfSize - (selected->tag == wallTag ? 0 : ballRadius + gridStep / 2);
    const Vec2 wanted = glm::clamp(Vec2(camera->ToWorld(finger.position)) + grip, -reach, reach);
    selected->MoveTo(glm::round(wanted / gridStep) * gridStep);
}

void EditorControls::FileWidgets() {
    if (editor->IsPlaying()) {
        if (Panel::NamedButton("Stop", "StopPlaying")) editor->StopPlaying();
    } else {
        NumberField("Level", editor->iLevel, 999);
        ImGui::SameLine();
        NumberField("Moves", editor->iMoveCount, 99);
        if (InlineButton("Load", "LoadLevel")) editor->LoadLevel();
        if (InlineButton("Save", "SaveLevel")) editor->SaveLevel();
        if (InlineButton("Play", "PlayLevel")) editor->PlayLevel();
        // A plain button ends the row, so that the message below starts on a new line.
        if (Panel::NamedButton("Clear", "ClearLevel")) editor->ClearLevel();
    }
    // The message is passed as an argument, since a percent sign in a format string would be read
    // as a conversion.
    ImGui::TextWrapped("%s", editor->message.c_str());
}

void EditorControls::PieceWidgets() {
    AddButtons();
    // Ends the line that the last inline button left open.
    ImGui::NewLine();
    if (selected.Alive()) return SelectionButtons();
    ImGui::TextUnformatted("Add a piece, or touch one and drag it.");
}

void EditorControls::AddButtons() {
    GmLevelEditorComponent& pieces = *editor->levelEditorComponent;
    if (InlineButton("ball", "AddBall")) {
        // SetBall can't go beyond the scene's own balls. Once all are in use, the list stays as
        // long as it was and its last ball is selected.
        pieces.SetBall(std::ssize(pieces.ListBall) + 1);
        selected = pieces.ListBall.back();
    }
    if (InlineButton("star", "AddStar")) {
        pieces.SetStarCount(std::ssize(pieces.ListStar) + 1);
        selected = pieces.ListStar.back();
    }
    for (const ObstacleKind kind : obstacleKinds) {
        const ObstacleFields& fields = FieldsOf(kind);
        if (!InlineButton(std::string(fields.noun).c_str(), "Add" + std::string(fields.prefix))) continue;
        pieces.SetObstacleCount(kind, std::ssize(pieces.ListOf(kind)) + 1);
        selected = pieces.ListOf(kind).back();
    }
}

void EditorControls::SelectionButtons() {
    GmLevelEditorComponent& pieces = *editor->levelEditorComponent;
    // Among the pieces only obstacles carry this tag, so a ball or star offers nothing but Remove.
    if (selected->tag == wallTag) {
        const bool isWall = pieces.ListHolding(*selected) == &pieces.ListWall;
        if (InlineButton("Left", "TurnLeft")) Turn(*selected, turnStep);
        if (InlineButton("Right", "TurnRight")) Turn(*selected, -turnStep);
        if (InlineButton("Smaller", "Shrink")) Grow(*selected, isWall, -sizeStep);
        if (InlineButton("Larger", "Grow")) Grow(*selected, isWall, sizeStep);
    }
    // The selection is emptied before the piece goes, so it never refers to a destroyed object.
    if (Panel::NamedButton("Remove", "RemovePiece")) pieces.RemovePiece(*std::exchange(selected, nullptr));
}

} // namespace ballshot
