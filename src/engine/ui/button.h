#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "engine/input/touchable.h"

namespace engine {

// Acts when a finger that came down on it is lifted on it. However small it is drawn, it is easy to hit.
class Button : public Touchable {
public:
    // Its handler's name, with ":N" for an argument or a place in a list. The driver presses buttons by it.
    std::string name;
    // One that is not interactable still blocks, and emits `refused`.
    bool interactable = true;

    Signal<> clicked;
    Signal<> refused;
    Signal<bool> pressChanged;

    // Names the button and gives it its handler:
    //     button.Bind("TouchRetry", popup, &PopupRetry::TouchRetry);
    //     button.Bind("TouchBuyBtn", shop, &scShop::TouchBuyBtn, 3);     // named "TouchBuyBtn:3"
    template <typename Owner, typename Base, typename... Args, typename... Given>
    Button& Bind(std::string handlerName, Owner& owner, void (Base::*handler)(Args...), Given... arguments) {
        ((handlerName += ":" + std::to_string(static_cast<int>(arguments))), ...);
        return Bind(std::move(handlerName), owner, [&owner, handler, arguments...] { (owner.*handler)(arguments...); });
    }
    Button& Bind(std::string handlerName, const Entity& owner, std::function<void()> handler);

    Rect Area() const override;
    void OnPress(const Finger& finger) override;
    void OnHold(const Finger& finger) override;
    void OnRelease(const Finger& finger) override;
    void OnCancel() override { SetPressed(false); }
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool value);

    bool pressed = false;
};

// A button that is on or off, and flips when clicked.
class Toggle : public Button {
public:
    Toggle();

    // Emitted for a click and for SetOn alike.
    Signal<bool> changed;

    bool IsOn() const { return on; }
    void SetOn(bool value);

private:
    bool on = false;
};

} // namespace engine
