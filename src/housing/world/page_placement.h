#pragma once

#include "engine/scene/object.h"

namespace housing {

// Stage units to a unit of DEFINE::ROOM_POSITIONS on a canvas of the reference width, and a zoomed room against that.
inline constexpr float pageScale = 2.2f;
inline constexpr float roomZoom = 3;

// The canvas's width, which is also the distance between two pages.
float GetScrollSizeForTheme();
// That width against the reference width.
float CanvasScale();

} // namespace housing

namespace Common {

// Puts a page one canvas width to the right of the page before it.
class LobbyThemeReplacement : public engine::Component {
public:
    explicit LobbyThemeReplacement(int index) : _index(index) {}
    void UpdatePosition() { object->MoveTo({housing::GetScrollSizeForTheme() * _index, 0}); }
    void Start() override { UpdatePosition(); }

private:
    int _index;
};

// Scales a page's house with the canvas.
class LobbyThemeResizer : public engine::Component {
public:
    explicit LobbyThemeResizer(float originalScale) : _originalScale(originalScale) {}
    void UpdatePosition() { object->SetScale(_originalScale * housing::CanvasScale()); }
    void Start() override { UpdatePosition(); }

private:
    float _originalScale;
};

} // namespace Common
