/*
 * Works out the power of a shot, the slowing of a ball in one step and the order in which stars
 * are joined, keeping no state between calls.
 */
#include "games/ballshot/shot_rules.h"

#include <algorithm>
#include <numeric>

namespace ballshot {
namespace {

// The fixed loss acts only together with a proportional one.
float ShareKept(float speed, float proportionalLoss, float fixedLoss) {
    // With losses of 0.01 and 0.15, a speed of 100 keeps 0.99 of itself, a speed of 3 keeps 0.95,
    // and at 0.15 or less the ball stops.
    const float kept = 1 - proportionalLoss;
    if (kept == 1 || speed == 0) return 1;
    return std::min(kept, std::max(0.f, 1 - fixedLoss / speed));
}

} // namespace

float Sling::Power(float dragLength) const {
    if (dragLength > maxSwipeLength) return 1;
    if (dragLength < minSwipeLength) return minimumShootPower;
    // With the default values a drag of 5 gives 0.2 + 2 * 0.8 / 4 = 0.6.
    return minimumShootPower +
           (dragLength - minSwipeLength) * (1 - minimumShootPower) / (maxSwipeLength - minSwipeLength);
}

engine::Vec2 Resistance::Slowed(engine::Vec2 velocity) const {
    return velocity * ShareKept(glm::length(velocity), linearDrag, fixedLinearDrag);
}

float Resistance::SlowedSpin(float degreesPerSecond) const {
    return degreesPerSecond * ShareKept(glm::abs(degreesPerSecond), angularDrag, fixedAngularDrag);
}

std::vector<int> ConstellationOrder(std::span<const engine::Vec3> stars, int first) {
    std::vector<int> left(stars.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> order;
    // Star i still stands at index i here, so `first` serves as an offset. Erasing invalidates
    // `next`; the search that renews it returns end() once nothing is left.
    for (auto next = left.begin() + first; next != left.end();) {
        order.push_back(*next);
        left.erase(next);
        next = std::ranges::min_element(left, {},
                                        [&](int star) { return glm::distance(stars[order.back()], stars[star]); });
    }
    return order;
}

} // namespace ballshot
