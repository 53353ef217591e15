/*
 * Turns elapsed time into what each tween shows. Advance adds the frame's time to every running
 * top-level tween and calls Seek, which works out the delay, round and progress; Show then applies
 * the value and seeks a sequence's items in turn. The `finished` flag stops all of this, and
 * Rewind clears it.
 */
#include "engine/tween/tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace engine {
namespace {

// Sums of 1/60 fall a hair short of round durations.
constexpr float endTolerance = 1e-4f;

} // namespace

void TweenState::Seek(float time) {
    if (Orphaned()) return Kill();
    time -= delay;
    if (time < -endTolerance) return;
    // Runs once in the tween's life; Rewind leaves `begun` set, so a restart keeps the first start
    // values.
    if (!std::exchange(begun, true) && begin) begin();

    const bool over = seconds <= 0 || (loops != forever && time >= seconds * loops - endTolerance);
    // With a delay of 0.5, 1 second and 2 loops, a time of 1.75 is round 1 at progress 0.25, which
    // a yoyo shows as 0.75.
    const int nowRound = over ? std::max(loops, 1) - 1 : static_cast<int>(time / seconds);
    if (nowRound != round && !items.empty()) {
        // Brings the items to their ends first, so callbacks late in the round are not lost when a
        // frame steps over them.
        Show(1);
        for (const Item& item : items) item.tween->Rewind();
    }
    round = nowRound;
    const float progress = over ? 1 : time / seconds - round;
    Show(loop == Loop::Yoyo && round % 2 == 1 ? 1 - progress : progress);
    if (!finished && onUpdate) onUpdate();
    if (!over || finished) return;
    // Set before the callback, so a rewind made inside it is not undone.
    finished = true;
    if (onComplete) onComplete();
}

void TweenState::Show(float progress) {
    if (apply) apply(Eased(ease, progress));
    for (std::size_t i = 0; i < items.size() && !finished && !Orphaned(); ++i) {
        if (!items[i].tween->finished) items[i].tween->Seek(progress * seconds - items[i].start);
    }
}

void TweenState::Rewind() {
    finished = false;
    elapsed = 0;
    round = 0;
    for (const Item& item : items) item.tween->Rewind();
}

void TweenState::Kill() {
    if (std::exchange(finished, true)) return;
    if (onKill && target.Alive()) onKill();
    for (const Item& item : items) item.tween->Kill();
}

void Tweener::Advance() {
    const float delta = Time::Delta();
    // By index and up to the present count: a callback may start more tweens.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.finished || tween.nested) continue;
        tween.elapsed += tween.unscaled ? Time::frameSeconds : delta;
        tween.Seek(tween.elapsed);
    }
    // Nested tweens live on in their sequence's items, and finished ones with an id wait here for
    // Restart.
    std::erase_if(tweens, [](const auto& tween) {
        return tween->nested || (tween->finished && (tween->id.empty() || tween->Orphaned()));
    });
}

void Tweener::Kill(const Entity& entity) {
    const auto kill = [&entity](const auto& self, TweenState& tween) -> void {
        if (tween.target.Get() == &entity || (tween.owner && tween.owner->Get() == &entity)) return tween.Kill();
        // Nested tweens are no longer in the list, so they are reached through their sequence,
        // whose other items play on.
        for (const auto& item : tween.items) self(self, *item.tween);
    };
    for (const auto& tween : tweens) kill(kill, *tween);
}

void Tweener::Restart(const Entity& target, std::string_view id) {
    for (const auto& tween : tweens) {
        if (tween->id == id && tween->target.Get() == &target) tween->Rewind();
    }
}

} // namespace engine
