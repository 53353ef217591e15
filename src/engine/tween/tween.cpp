/*
 * Builds tweens as shared TweenState records and wraps them in handles whose methods adjust the
 * record and can be chained. NewTween gives a record to the current world's tweener, which later
 * seeks it. For a property, `begin` then reads the start value once and `apply` writes the value
 * for an eased time. A sequence has no `apply`: it holds items with start times and drives them
 * itself.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cassert>

#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"

namespace engine {
namespace {

std::shared_ptr<TweenState> NewTween(const Entity& target, float seconds) {
    auto state = std::make_shared<TweenState>();
    state->target = Handle(&target);
    state->seconds = seconds;
    World::Current().Tweens().Add(state);
    return state;
}

// Moves a value from whatever `get` answers at the start to `to`.
template <typename Value, typename Get, typename Set>
Tween TweenProperty(const Entity& target, Value to, float seconds, Get get, Set set) {
    const auto state = NewTween(target, seconds);
    // Both closures share this one value, so what `begin` reads is what `apply` starts from.
    const auto from = std::make_shared<Value>(to);
    state->begin = [from, get] { *from = get(); };
    // At t = 1 the value is exactly `to`, with no rounding left over; from 2 to 5, t = 0.5 gives
    // 3.5.
    state->apply = [from, to, set](float t) { set(t == 1 ? to : *from + (to - *from) * t); };
    return Tween(state);
}

// The closures keep a reference to the field, so it must live as long as the target. Seek checks
// for an orphaned tween before it calls them.
template <typename Value>
Tween TweenField(const Entity& target, Value& field, Value to, float seconds) {
    return TweenProperty(
        target, to, seconds, [&field] { return field; }, [&field](Value value) { field = value; });
}

} // namespace

Tween Tween::With(Ease ease) const {
    state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    state->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    // A sequence cannot run backwards, because an item that has finished is skipped until it is
    // rewound.
    assert(loop == Loop::Restart || state->items.empty());
    state->loops = count;
    state->loop = loop;
    return *this;
}

Tween Tween::Unscaled() const {
    state->unscaled = true;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OwnedBy(const Entity& owner) const {
    state->owner = Handle(&owner);
    return *this;
}

Tween Tween::Id(std::string id) const {
    state->id = std::move(id);
    // Marked as finished, it stays still until a rewind clears the flag. The id must not be empty,
    // since the tweener drops finished tweens that have none.
    state->finished = true;
    return *this;
}

bool Tween::IsPlaying() const {
    return state && !state->finished && !state->Orphaned();
}

void Tween::Kill() const {
    if (state) state->Kill();
}

void Tween::Complete() const {
    if (!IsPlaying()) return;
    const auto kept = state; // The callback may reassign this handle.
    // An endless tween has no end to jump to, so the jump makes it a single round.
    if (kept->loops == forever) kept->loops = 1;
    kept->Seek(kept->TotalSeconds());
}

std::shared_ptr<const Activity> Tween::AsActivity() const {
    return state;
}

Tween Tween::Append(const Tween& next) const {
    // The new item starts where the sequence ends so far. Appending 0.4 seconds, joining 0.6 and
    // appending again gives starts of 0, 0 and 0.6.
    state->lastAppendedAt = state->seconds;
    return Join(next);
}

Tween Tween::Join(const Tween& next) const {
    assert(!state->apply && next.state->loops != forever);
    // From here the sequence alone supplies its time, so the tweener passes over it and its own
    // Unscaled has no effect.
    next.state->nested = true;
    state->items.push_back({state->lastAppendedAt, next.state});
    // The length is taken now, so delays and loops must be set on `next` before it is joined.
    state->seconds = std::max(state->seconds, state->lastAppendedAt + next.state->TotalSeconds());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // A Join after this starts with the pause, an Append after it: at 0.6 seconds, a pause of 0.2
    // puts them at 0.6 and 0.8.
    state->lastAppendedAt = state->seconds;
    state->seconds += seconds;
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    auto call = std::make_shared<TweenState>();
    // Made without NewTween, as only the sequence drives it. It needs a living target of its own,
    // or Seek would kill it instead of making the call.
    call->target = state->target;
    return Append(Tween(call).OnComplete(std::move(callback)));
}

// The length starts at 0 and grows with each item. An empty sequence is over at its first seek, so
// fill it before the tweener next advances.
Tween Sequence(const Entity& owner) {
    return Tween(NewTween(owner, 0));
}

Tween TweenMove(Object& target, Vec3 to, float seconds) {
    return TweenField(target, target.position, to, seconds);
}

Tween TweenMoveX(Object& target, float to, float seconds) {
    return TweenField(target, target.position.x, to, seconds);
}

Tween TweenMoveY(Object& target, float to, float seconds) {
    return TweenField(target, target.position.y, to, seconds);
}

Tween TweenMoveWorld(Object& target, Vec3 to, float seconds) {
    return TweenProperty(
        target, to, seconds, [&target] { return target.WorldPosition(); },
        [&target](Vec3 point) { target.SetWorldPosition(point); });
}

// Each component goes straight to its new value, so this does not look for the shorter way round.
Tween TweenRotate(Object& target, Vec3 to, float seconds) {
    return TweenField(target, target.rotation, to, seconds);
}

Tween TweenScale(Object& target, Vec3 to, float seconds) {
    return TweenField(target, target.scale, to, seconds);
}

Tween TweenScale(Object& target, float to, float seconds) {
    return TweenScale(target, Vec3(to), seconds);
}

Tween TweenFade(Object& target, float to, float seconds) {
    return TweenField(target, target.opacity, to, seconds);
}

Tween TweenColor(Drawable& target, Color to, float seconds) {
    return TweenField(target, target.color, to, seconds);
}

Tween TweenValue(const Entity& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return TweenProperty(
        owner, to, seconds, [from] { return from; }, std::move(apply));
}

Tween TweenShake(Object& target, Vec3 Object::*field, Vec3 strength, float seconds, Wobble wobble) {
    const auto state = NewTween(target, seconds);
    // Each swing is half a sine wave, and a whole number of them ends at zero. Ten a second for
    // 0.4 seconds makes 4, two forward and two back.
    const float swings = std::max(2.f, glm::round(wobble.vibrato * seconds));
    // Each step takes back its own last offset, so whatever else moves the field meanwhile is kept.
    state->apply = [&value = target.*field, strength, swings, wobble, offset = Vec3()](float t) mutable {
        // With fading, a swing halfway through keeps 1 - 0.25 = 0.75 of its height.
        const float swing = t < 1 ? glm::sin(t * swings * pi) * (wobble.fades ? 1 - t * t : 1) : 0;
        const Vec3 now = strength * (swing < 0 ? swing * wobble.elasticity : swing);
        value += now - std::exchange(offset, now);
    };
    // Refers to the stored `apply` rather than a copy, since that one holds the last offset;
    // calling it with 1 takes the offset off.
    state->onKill = [&apply = state->apply] { apply(1); };
    // The swings shape the motion themselves, and the default ease would space them unevenly.
    return Tween(state).With(Ease::Linear);
}

Tween PunchScale(Object& target, float strength, float seconds, Wobble wobble) {
    return TweenShake(target, &Object::scale, Vec3(strength), seconds, wobble);
}

void KillTweens(const Entity& entity) {
    World::Current().Tweens().Kill(entity);
}

void RestartTweens(const Entity& target, std::string_view id) {
    World::Current().Tweens().Restart(target, id);
}

} // namespace engine
