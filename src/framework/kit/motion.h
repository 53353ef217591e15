#pragma once

#include "engine/tween/tween.h"
#include "framework/kit/pieces.h"

// Small motions and celebrations. The components run on unscaled time.
namespace kit {

// Its object springs to the scale it was given each time it is shown.
class PopIn : public engine::Component {
public:
    explicit PopIn(float delay = 0) : delay(delay) {}
    void Awake() override { restingScale = object->scale; }
    void OnEnable() override;

private:
    float delay;
    engine::Vec3 restingScale{1};
};

// Its object fades in each time it is shown.
class FadeIn : public engine::Component {
public:
    explicit FadeIn(float seconds = 0.18f) : seconds(seconds) {}
    void OnEnable() override;

private:
    float seconds;
};

// Pulses the Text on its object whenever the words change.
class PulseOnChange : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Text> text;
    std::string shown;
};

// A line of words on a strip that slides up from the bottom edge, stays a few seconds and goes down again. It takes
// no touches, since play goes on, and replaces an earlier one on the same layer.
void Toast(Object& layer, std::string words, std::string_view icon);

// A shake of the head, with its sound.
void Refuse(Object& object);

// Idle loops about the object's present place and scale.
void Bob(Object& object, float height = 8, float seconds = 2);
void Breathe(Object& object, float share = 0.03f, float seconds = 2.4f);

// Golden rays that turn slowly behind a prize.
Object& Rays(Object& parent, const Place& place);
// Stars that twinkle for ever in the place's rectangle.
Object& Twinkles(Object& parent, const Place& place, int count = 6);
// Confetti that is thrown up from the place each time it is shown.
Object& Confetti(Object& parent, const Place& place = {});
// A puff of stars, now.
void SparkleBurst(Object& parent, engine::Vec3 at, Color color = gold);
// Icons ("icons/coin") that scatter from one point of the parent and fly to another, all within about a second. As each
// lands, `landed` is told the share of them that has, the last one bringing 1.
void FlyIcons(Object& parent, std::string_view icon, engine::Vec2 from, engine::Vec2 to, int count = 10,
              std::function<void(float)> landed = {});

// A hand whose fingertip is at the place. It taps there, or with a `stroke` swipes that far, over and over.
Object& HintHand(Object& parent, const Place& place, engine::Vec2 stroke = {});

} // namespace kit
