#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

class Drawable;
struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int forever = -1;

// A change over time. It runs from the frame it is made in, also while its target is hidden, and ends with its
// target. Start values are read when it begins, after any delay. Copies refer to the same tween.
//     TweenMove(ball, {0, 3, 0}, 0.4f).With(Ease::OutBack).OnComplete([this] { Land(); });
// A callback may capture the target, or a component on the target's object; hold anything else by Ref.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    Tween With(Ease ease) const; // OutQuad unless said.
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    Tween Unscaled() const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    // Makes it end with this owner as well as with its target.
    Tween OwnedBy(const Entity& owner) const;
    // Holds it, now and after each run, until RestartTweens names it.
    Tween Id(std::string id) const;

    bool IsPlaying() const;
    // Stops where it is, with no callback.
    void Kill() const;
    // Jumps to the end, with the callback.
    void Complete() const;
    std::shared_ptr<const Activity> AsActivity() const;

    // On a Sequence only: after all so far, together with the last appended, a pause, a call.
    Tween Append(const Tween& next) const;
    Tween Join(const Tween& next) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

private:
    std::shared_ptr<TweenState> state;
};

Tween Sequence(const Entity& owner);

// Positions, turns and scales are local to the parent.
Tween TweenMove(Object& target, Vec3 to, float seconds);
Tween TweenMoveX(Object& target, float to, float seconds);
Tween TweenMoveY(Object& target, float to, float seconds);
Tween TweenMoveWorld(Object& target, Vec3 to, float seconds);
Tween TweenRotate(Object& target, Vec3 to, float seconds);
Tween TweenScale(Object& target, Vec3 to, float seconds);
Tween TweenScale(Object& target, float to, float seconds);
// The opacity of the object and all below it.
Tween TweenFade(Object& target, float to, float seconds);
Tween TweenColor(Drawable& target, Color to, float seconds);
Tween TweenValue(const Entity& owner, float from, float to, float seconds, std::function<void(float)> apply);

struct Wobble {
    int vibrato = 10;     // Swings a second; at least two are made.
    float elasticity = 1; // How far the back swings go, as a share of the forward ones.
    bool fades = true;
};

// Swings a field of the object about its value and leaves it as it was, even when several overlap or one is killed.
Tween TweenShake(Object& target, Vec3 Object::*field, Vec3 strength, float seconds, Wobble wobble = {});
Tween PunchScale(Object& target, float strength, float seconds, Wobble wobble = {});

// Kills the tweens that target, or are owned by, this entity.
void KillTweens(const Entity& entity);
// Plays from their first start values the tweens of that id on this target.
void RestartTweens(const Entity& target, std::string_view id);

} // namespace engine
