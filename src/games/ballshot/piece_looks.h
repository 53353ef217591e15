#pragma once

#include <functional>
#include <optional>

#include "engine/render/sprite.h"
#include "games/ballshot/board_physics.h"

namespace ballshot {

// Brings a ball to life: it dozes while it lies still, squashes when it hits something and hops when it is swapped.
class BallLook : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<engine::Object> figure;
    engine::Ref<engine::Sprite> face;
    std::string awakeArt, asleepArt;

    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;

private:
    engine::Vec3 lastPosition{};
    bool rested = false;
    bool asleep = false;
};

// Shows a child, with a little spring, while a condition holds.
class ShownWhile : public engine::Component {
public:
    ShownWhile(engine::Object& child, std::function<bool()> condition)
        : child(child), condition(std::move(condition)) {}

    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::Object> child;
    std::function<bool()> condition;
    bool shown = false;
};

// Keeps an obstacle's lip and shadow below it however it is turned, and a bar's ends round however long it is.
class ObstacleLook : public engine::Component, public engine::ContactListener {
public:
    explicit ObstacleLook(ObstacleKind kind) : kind(kind) {}

    engine::Ref<engine::Object> frame, figure, shadow, lip;

    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;

private:
    ObstacleKind kind;
    std::optional<Placement> drawnFor;
};

} // namespace ballshot
