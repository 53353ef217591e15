#pragma once

#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "framework/layout/lifetime.h"

namespace ballshot {

// A generator for looks alone, so that they never change how a level replays.
float LookRandom(float low, float high);

} // namespace ballshot

namespace Game::FX {

// Keeps at most one of its list, or else of its object's children, visible.
class ChildChanger : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> childList;

    // An index out of range changes nothing; an unknown name hides all.
    void changeChild(int _index);
    void changeChild(std::string_view _name) { SwitchTo(object->Find(_name)); }

    void Awake() override;

private:
    std::vector<engine::Ref<engine::Object>> Choices() const;
    void SwitchTo(engine::Object* child);

    engine::Ref<engine::Object> _currentChild;
};

// A highlight that is invisible until it flashes.
class BlinkFaderSprite : public engine::Component {
public:
    explicit BlinkFaderSprite(engine::Object* blinkObject = nullptr) : blinkObject(blinkObject) {}

    engine::Ref<engine::Object> blinkObject;

    void blink(float _fadeDuration);
    void bright(float /*_duration*/) {}
    void dark(float _duration);

    void Awake() override;

private:
    std::vector<engine::Ref<engine::Drawable>> _blinkRenderers;
    std::vector<engine::Color> _baseBlinkColors;
};

// The aiming arrow, which grows downwards from its origin.
class ArrowController : public engine::Component {
public:
    engine::Ref<engine::Object> arrowBody, arrowHead;
    float distanceFromCenter = 2;
    float distanceToHead = 1;

    void scale(float _scale);

    void Awake() override;

private:
    float _originalBodyLength = 0;
    engine::Vec3 _baseScale{};
};

class RandomTransform2D : public engine::Component {
public:
    float minimumScale = 1, maximumScale = 1;
    float minimumRotation = 0, maximumRotation = 360;

    void Start() override;
};

using SelfDestructive = ::Util::SelfDestructiveComponent;

class TransformTweens : public engine::Component {
public:
    void scale(float _scale);
};

} // namespace Game::FX
