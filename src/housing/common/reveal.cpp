/*
 * Switches objects on and off with a short fade, and a change of scale for `pop`. An object on its
 * way out is still active but already counts as hidden, so it can be called back halfway.
 */
#include "housing/common/reveal.h"

#include "engine/tween/tween.h"

namespace housing {

using namespace engine;

void Reveal::Set(bool shown) {
    if (shown == IsShown()) return;
    KillTweens(*this);
    // Under an inactive parent nobody would see a motion, so the object is switched at once.
    const bool onStage = object->Parent()->IsActive();
    if (!shown && onStage) return Leave();
    // Restores opacity, scale and touches before Arrive sets its own starting values; the other
    // way round the entrance would be lost.
    EndLeaving();
    object->SetActive(shown);
    if (onStage) Arrive();
}

void Reveal::Arrive() {
    object->opacity = 0;
    TweenFade(*object, 1, 0.15f).OwnedBy(*this);
    if (motion != pop) return;
    object->SetScale(0.6f);
    TweenScale(*object, 1, 0.22f).With(Ease::OutBack).OwnedBy(*this);
}

void Reveal::Leave() {
    leaving = true;
    for (Touchable* touchable : object->GetAllInChildren<Touchable>()) {
        // Touchables that were disabled beforehand are not remembered, so EndLeaving does not
        // enable them by mistake.
        if (!touchable->IsEnabled()) continue;
        touchable->SetEnabled(false);
        muted.push_back(touchable);
    }
    TweenFade(*object, 0, 0.12f).OwnedBy(*this).OnComplete([this] {
        object->SetActive(false);
        EndLeaving();
    });
}

void Reveal::EndLeaving() {
    leaving = false;
    object->opacity = 1;
    if (motion == pop) object->SetScale(1);
    // Takes the list over and empties it, so nothing is enabled twice; a touchable destroyed
    // meanwhile is skipped.
    for (const auto& touchable : std::exchange(muted, {})) {
        if (touchable) touchable->SetEnabled(true);
    }
}

void Show(Object& object, bool shown) {
    Reveal* reveal = object.Get<Reveal>();
    reveal ? reveal->Set(shown) : object.SetActive(shown);
}

bool IsShown(const Object& object) {
    const Reveal* reveal = object.Get<Reveal>();
    return reveal ? reveal->IsShown() : object.IsActiveSelf();
}

Object& Group(Object& parent, std::string name, const Place& place, Reveal::Motion motion) {
    return *parent.Child(std::move(name), place).Add<Reveal>(motion).object;
}

Object& HiddenGroup(Object& parent, std::string name, const Place& place, Reveal::Motion motion) {
    return *parent.HiddenChild(std::move(name), place).Add<Reveal>(motion).object;
}

} // namespace housing
