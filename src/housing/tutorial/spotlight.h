#pragma once

#include <functional>
#include <string>

#include "engine/render/drawable.h"
#include "engine/ui/button.h"

namespace Common::Tuto {

// Takes every touch except those that would land on one button.
class Shield : public engine::Touchable {
public:
    // Asked at each touch, so that no touch falls between two steps.
    explicit Shield(std::function<std::string_view()> allowedName) : allowedName(std::move(allowedName)) {}
    bool Accepts(engine::Vec2 stagePoint) const override;

private:
    std::function<std::string_view()> allowedName;
    mutable bool lookingBehind = false;
};

// Darkens everything but a soft round hole about its object.
class Spotlight : public engine::Drawable {
public:
    explicit Spotlight(float radius) : radius(radius) {}
    void Draw(engine::Painter& painter) override;

private:
    float radius;
};

// Keeps its object on the button of a name, and hides its children while that button does not show.
class Pointer : public engine::Component {
public:
    Pointer(engine::Object& screen, std::string buttonName) : screen(screen), buttonName(std::move(buttonName)) {}
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

private:
    engine::Button* FindTarget() const;

    engine::Ref<engine::Object> screen;
    std::string buttonName;
    engine::Ref<engine::Button> target;
};

} // namespace Common::Tuto
