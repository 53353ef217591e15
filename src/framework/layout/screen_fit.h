#pragma once

#include "engine/core/statics.h"
#include "engine/render/view.h"

// Pixels at the screen's edges that a notch or a system bar covers. A desktop window has none.
struct ScreenInsets {
    float top = 0;
    float bottom = 0;
};
inline ScreenInsets& screenInsets = engine::Static<ScreenInsets>();

namespace Orvane::Util {

// Moves its object by half the top inset: down for what hangs at the top, otherwise up.
class SafeArea : public engine::Component {
public:
    explicit SafeArea(bool top) : _top(top) {}
    void Awake() override;

private:
    bool _top;
};

} // namespace Orvane::Util

// Lifts its object by a third of both insets.
class SafeArea2 : public engine::Component {
public:
    static engine::Rect GetSafeArea();
    void Awake() override;
};

// Shows its object only on the three notched phone sizes or, with bX clear, only on all others.
class XUiSetup : public engine::Component {
public:
    explicit XUiSetup(bool bX) : bX(bX) {}
    void Awake() override;

    bool bX;
};

// Keeps a backdrop large enough for its camera.
class BackgroundScaler : public engine::Component {
public:
    explicit BackgroundScaler(engine::Camera& camera) : targetCamera(camera) {}
    void LateUpdate() override;

    engine::Ref<engine::Camera> targetCamera;
    float minSize = 5;
    float multiplier = 0.2f;
};

namespace Common::UI {

// Hands the main scene's canvas to whoever measures it, through the service locator.
class CanvasReference : public engine::Component {
public:
    explicit CanvasReference(engine::Canvas& canvas) : _canvas(canvas) {}
    engine::Canvas* Canvas() const { return _canvas.Get(); }

private:
    engine::Ref<engine::Canvas> _canvas;
};

} // namespace Common::UI
