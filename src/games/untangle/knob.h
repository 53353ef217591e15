#pragma once

#include "engine/ui/text.h"
#include "games/untangle/point.h"

namespace Knotwhirl::Game {

// The picture of a point, on a child of the point's object.
class Knob : public engine::Component {
public:
    static constexpr float smallestScale = 0.68f;

    explicit Knob(Point& point);

    // Adds its pictures, and answers the animator that shows it selected.
    engine::Animator& LayOut();
    // Springs up to that size, the nearer to the middle the sooner.
    void Appear(float scale);
    // Turns into a small sewn-on button, which lets the figure show.
    void Fasten();

private:
    void ShowChosen(float share);

    engine::Ref<Point> point;
    engine::Ref<engine::Object> face;
    engine::Ref<engine::Object> chosen;
    engine::Ref<engine::Object> ring;
    engine::Ref<engine::Object> numbers;
};

} // namespace Knotwhirl::Game
