/*
 * Drives the small visual effects of the board: one-of-many visibility, flashes, the stretching
 * arrow and random looks. Each component records its starting state in Awake, and later calls work
 * from that record rather than from whatever is on screen. Awake must therefore have run before
 * scale(), blink() or dark() is called.
 */
#include "games/ballshot/effects.h"

#include "engine/core/rng.h"
#include "engine/core/statics.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "games/ballshot/board_physics.h"

float ballshot::LookRandom(float low, float high) {
    static auto& rng = engine::Static<engine::Rng>(engine::Rng(7));
    return rng.Range(low, high);
}

namespace Game::FX {

using namespace engine;

void ChildChanger::changeChild(int _index) {
    const auto choices = Choices();
    if (_index >= 0 && _index < std::ssize(choices)) SwitchTo(choices[_index].Get());
}

// The first active child becomes the current one and later active ones are switched off. If none
// is active, _currentChild stays null until the first switch.
void ChildChanger::Awake() {
    for (const auto& child : Choices()) {
        if (!child->IsActiveSelf()) continue;
        if (!_currentChild) _currentChild = child;
        child->SetActive(child == _currentChild);
    }
}

std::vector<Ref<Object>> ChildChanger::Choices() const {
    return childList.empty() ? std::vector<Ref<Object>>(object->Children().begin(), object->Children().end())
                             : childList;
}

void ChildChanger::SwitchTo(Object* child) {
    if (_currentChild == child) return;
    if (_currentChild) _currentChild->SetActive(false);
    _currentChild = child;
    if (child) child->SetActive(true);
}

// Full colour is restored first, so a blink during an earlier fade starts bright again; dark()
// then kills the old tween and fades out.
void BlinkFaderSprite::blink(float _fadeDuration) {
    for (std::size_t index = 0; index < _blinkRenderers.size(); ++index)
        _blinkRenderers[index]->color = _baseBlinkColors[index];
    dark(_fadeDuration);
}

void BlinkFaderSprite::dark(float _duration) {
    for (std::size_t index = 0; index < _blinkRenderers.size(); ++index) {
        Drawable& renderer = *_blinkRenderers[index];
        const Color clear = WithAlpha(_baseBlinkColors[index], 0);
        KillTweens(renderer);
        if (_duration > 0) {
            TweenColor(renderer, clear, _duration);
        } else {
            renderer.color = clear;
        }
    }
}

// Colours must be stored before dark(0) clears the renderers, or every later blink would restore a
// transparent colour.
void BlinkFaderSprite::Awake() {
    if (!blinkObject) return;
    for (Drawable* renderer : blinkObject->GetAllInChildren<Drawable>()) {
        _blinkRenderers.push_back(renderer);
        _baseBlinkColors.push_back(renderer->color);
    }
    dark(0);
}

// The head follows the tip of the stretched shaft. With distances 2.3 and 0, a shaft 4 long and a
// scale of 0.5, its y is -(2.3 + 4 * 0.5) = -4.3.
void ArrowController::scale(float _scale) {
    arrowBody->scale = _baseScale * Vec3(1, _scale, 1);
    arrowHead->position = {0, -(distanceFromCenter + (_originalBodyLength + distanceToHead) * _scale), 0};
}

void ArrowController::Awake() {
    // The shaft's drawing is square, so its width is its length.
    if (const Sprite* shaft = arrowBody->Get<Sprite>())
        _originalBodyLength = shaft->GetArt()->Size().x / ballshot::pixelsPerUnit * arrowBody->scale.x;
    _baseScale = arrowBody->scale;
    arrowBody->position = {0, -distanceFromCenter, 0};
}

void RandomTransform2D::Start() {
    object->scale = Vec3(Vec2(ballshot::LookRandom(minimumScale, maximumScale)), object->scale.z);
    object->SetWorldAngle(ballshot::LookRandom(minimumRotation, maximumRotation));
}

void TransformTweens::scale(float _scale) {
    TweenScale(*object, _scale, 0);
}

} // namespace Game::FX
