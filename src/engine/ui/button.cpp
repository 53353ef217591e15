/*
 * Turns a finger's press, hold and release into a click, or into `refused` while the button is not
 * interactable. The pressed state changes only in SetPressed, which emits pressChanged for real
 * changes alone.
 */
#include "engine/ui/button.h"

#include "engine/render/view.h"

namespace engine {
namespace {

constexpr float smallestTouchSide = 88;

} // namespace

Button& Button::Bind(std::string handlerName, const Entity& owner, std::function<void()> handler) {
    name = std::move(handlerName);
    clicked.Connect(owner, std::move(handler));
    return *this;
}

Rect Button::Area() const {
    const auto* camera = dynamic_cast<const Camera*>(object->GetInParents<View>());
    // A small drawing still gets at least 88 art pixels a side to touch: at 100 art pixels a unit
    // that is 0.88 units.
    return Rect::Around({}, glm::max(object->Size(), smallestTouchSide / (camera ? camera->artPixelsPerUnit : 1)));
}

void Button::OnPress(const Finger&) {
    interactable ? SetPressed(true) : refused.Emit();
}

void Button::OnHold(const Finger& finger) {
    SetPressed(interactable && StageArea().Contains(finger.position));
}

void Button::OnRelease(const Finger& finger) {
    // Whatever has come up over the button since the press takes the click away.
    const bool clicks = pressed && HitTest(finger.position) == this;
    // Let go before the click is emitted, so handlers find the button up.
    SetPressed(false);
    if (clicks) clicked.Emit();
}

void Button::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value) pressChanged.Emit(value);
}

Toggle::Toggle() {
    clicked.Connect(*this, [this] { SetOn(!on); });
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) != value) changed.Emit(value);
}

} // namespace engine
