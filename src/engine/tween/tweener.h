#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace engine {

struct TweenState : Activity {
    struct Item {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Handle target;
    std::optional<Handle> owner;
    std::function<void()> begin;      // Reads the start values.
    std::function<void(float)> apply; // Takes the eased progress.
    std::function<void()> onKill, onUpdate, onComplete;
    std::vector<Item> items; // Of a sequence.
    std::string id;
    float seconds = 0, delay = 0, elapsed = 0, lastAppendedAt = 0;
    int loops = 1, round = 0;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false, begun = false, nested = false;

    bool Orphaned() const { return !target.Alive() || (owner && !owner->Alive()); }
    float TotalSeconds() const { return delay + seconds * loops; }
    // Shows the tween as it is that long after its start, and finishes it at its end.
    void Seek(float time);
    void Rewind();
    void Kill();

private:
    void Show(float progress);
};

// Advances every tween once a frame.
class Tweener {
public:
    void Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }
    void Advance();
    void Kill(const Entity& entity);
    void Restart(const Entity& target, std::string_view id);

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace engine
