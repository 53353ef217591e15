#include "levels/pillar/search.h"

#include "levels/pillar/pilot.h"

namespace pillar {
namespace {

// A moment to react, which also puts the beats where a shift of two frames changes no touch by a physics step.
constexpr Touch leadIn{Hand::None, 10};
constexpr int settlingFrames = 36;     // For the ball to drop into the flippers' valley.
constexpr int patienceFrames = 7 * 60; // For the next catch.
constexpr int holdFrames = 20 * 60;
// The pilot has to catch fish smaller than any real one, which leaves a margin for a human hand.
constexpr float practiceScale = 0.75f;

void Append(Touches& touches, Touch touch) {
    if (touch.hand == touches.back().hand) {
        touches.back().frames += touch.frames;
    } else {
        touches.push_back(touch);
    }
}

std::optional<Touches> Fly(Playground& ground, const Level& level, std::uint64_t seed) {
    ground.Start(level, level.scaleMin * practiceScale);
    Pilot pilot(level, seed);
    OneFinger finger([&ground] { return ground.Step(); });
    Touches touches{leadIn};
    if (level.plank == PlankKind::Pinball) touches[0].frames += settlingFrames;
    int caught = 0;
    int sinceCatch = 0;
    for (bool goesOn = finger.Hold(touches[0]); goesOn && sinceCatch < patienceFrames;) {
        const Touch touch = pilot.Next(Look(ground.Field()));
        Append(touches, touch);
        goesOn = finger.Hold(touch);
        sinceCatch = std::exchange(caught, ground.Field().clearScore) < ground.Field().clearScore
                         ? 0
                         : sinceCatch + touch.frames;
    }
    if (ground.Result() != Outcome::Won) return std::nullopt;
    return touches;
}

// The same play, with one touch given to the hand before or after it.
Touches WithoutTouch(const Touches& touches, std::size_t dropped, Hand instead) {
    Touches fewer{touches.front()};
    for (std::size_t index = 1; index < touches.size(); ++index)
        Append(fewer, {index == dropped ? instead : touches[index].hand, touches[index].frames});
    return fewer;
}

// The pilot fidgets. Touches that the win does not need would make the level seem harder than it is.
Touches Calmed(Playground& ground, const Level& level, Touches touches) {
    for (std::size_t index = touches.size() - 1; index > 0; index = std::min(index, touches.size()) - 1) {
        for (const std::size_t neighbour : {index - 1, index + 1}) {
            if (neighbour == touches.size()) continue;
            const Touches fewer = WithoutTouch(touches, index, touches[neighbour].hand);
            ground.Start(level, level.scaleMin * practiceScale);
            if (ground.Play(fewer) != Outcome::Won) continue;
            touches = fewer;
            break;
        }
    }
    return touches;
}

} // namespace

float Difficulty(const Touches& touches) {
    int frames = 0;
    for (const Touch& touch : touches) frames += touch.frames;
    return static_cast<float>(frames) / 60 + static_cast<float>(touches.size() - 1);
}

bool WinsReliably(Playground& ground, const Level& level, const Touches& touches) {
    const struct {
        int shift, framesLate;
        float scale;
    } trials[] = {{2, 0, level.scaleMin}, {-2, 0, level.scaleMin},  {0, 0, level.scaleMin}, {0, 0, level.scaleMax},
                  {2, 1, level.scaleMax}, {-2, -1, level.scaleMax}, {1, 2, level.scaleMin}, {-1, -2, level.scaleMin}};
    for (const auto& [shift, framesLate, scale] : trials) {
        ground.Start(level, scale, framesLate);
        if (ground.Play(Shifted(touches, shift)) != Outcome::Won) return false;
    }
    return true;
}

bool WinsByHolding(Playground& ground, const Level& level, Hand hand) {
    ground.Start(level, level.scaleMax);
    return ground.Play({{hand, holdFrames}}) == Outcome::Won;
}

std::optional<Touches> Solve(Playground& ground, const Level& level, engine::Rng& rng, SearchEffort effort) {
    std::optional<Touches> best;
    for (int flight = 0; flight < effort.flights && effort.wins > 0; ++flight) {
        std::optional<Touches> touches = Fly(ground, level, rng.Next());
        if (!touches) continue;
        touches = Calmed(ground, level, *touches);
        const bool better = !best || Difficulty(*touches) < Difficulty(*best);
        if (better && !WinsReliably(ground, level, *touches)) continue;
        if (better) best = touches;
        --effort.wins;
    }
    return best;
}

} // namespace pillar
