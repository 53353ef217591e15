/*
 * Chooses touches by imagining them first. Next scores the plan kept from the last call against
 * what is seen now, tries random variations, keeps the cheapest, hands out its first beat or two
 * and shifts the rest forward. Cost runs a plan through Forecast, a simplified model of ball,
 * plank and pillars, and weighs catches against danger and fidgeting. The plan and the held hand
 * carry over between calls, so a Pilot belongs to a single play, and each touch has to be played
 * before the next is asked for.
 */
#include "levels/pillar/pilot.h"

#include <algorithm>
#include <cmath>

namespace pillar {
namespace {

constexpr int plansTried = 140;
// A tenth of a second is a whole number of physics steps too, so a touch does the same whenever it begins.
constexpr int framesPerBeat = 6;
constexpr int shortestBeats = 2;
constexpr int stepsPerBeat = 2;
// 0.05 seconds, so a plan of 24 beats looks 2.4 seconds ahead in 48 steps.
constexpr float step = 0.1f / stepsPerBeat;
constexpr float pillarSpeed = 5;

// The ball as a player expects it to roll, hop and fly.
struct Forecast {
    const Level& level;
    Vec2 ball;
    Vec2 velocity;
    float radius;
    PillarHeights pillars;
    float pull = level.Has(PieceKind::Balloon) ? gravity * 0.4f : gravity;
    float startY = level.heights.StartHeight() + plankAbovePillar;
    // Allows one passage per forecast.
    bool teleported = false;

    Pose Plank() const { return CarriedPose(level.plank, ball.x < 0 ? Side::Left : Side::Right, pillars, startY); }

    void Step(Hand hand) {
        const auto move = [](float height, bool pressed, HeightRange band) {
            return std::clamp(height + (pressed ? -pillarSpeed : pillarSpeed) * step, band.min, band.max);
        };
        // Roll needs the old heights to work out how fast the plank itself moves under the ball.
        const PillarHeights before = pillars;
        pillars = {move(pillars.left, hand == Hand::Left, level.heights.Left()),
                   move(pillars.right, hand == Hand::Right, level.heights.Right())};
        velocity.y -= pull * step;
        ball += velocity * step;
        const Pose plank = Plank();
        Roll(plank, before);
        for (const Piece& piece : level.pieces) Meet(piece, plank);
    }

    void Roll(const Pose& plank, PillarHeights before) {
        const Vec2 along = engine::Direction(plank.angle);
        const Vec2 up{-along.y, along.x};
        const float gap = glm::dot(ball - plank.centre, up) - radius - plankThickness / 2;
        // No contact in the air, far below the plank or past its ends. A ball sunk in by up to 1
        // still counts as touching and is lifted back onto the surface.
        if (gap > 0 || gap < -1 || std::abs(ball.x) > along.x * plankLength / 2) return;
        const Pose earlier = CarriedPose(level.plank, ball.x < 0 ? Side::Left : Side::Right, before, startY);
        const float lift = (plank.HeightAt(ball.x) - earlier.HeightAt(ball.x)) / step * up.y;
        // A third of what a slope gives a rolling disc goes into its spin.
        const float speed = (glm::dot(velocity, along) + pull * step * along.y / 3) * (1 - rollingDrag / 3 * step);
        // Across the plank the ball keeps the greater of its own speed and the plank's, so a
        // rising plank throws it up and a sinking one does not drag it down.
        velocity = along * speed + up * std::max(glm::dot(velocity, up), lift);
        ball -= up * gap;
    }

    void Meet(const Piece& piece, const Pose& plank) {
        if (piece.kind == PieceKind::Portal && !teleported && glm::distance(ball, piece.at) < radius + portalRadius) {
            ball = piece.to;
            teleported = true;
        } else if (piece.kind == PieceKind::Trampoline) {
            const Vec2 pad = piece.onPlank ? Vec2{piece.at.x, plank.HeightAt(piece.at.x) + 0.4f} : piece.at;
            if (std::abs(ball.x - pad.x) < 1 && std::abs(ball.y - pad.y) < radius + 0.2f) velocity.y = piece.force * 2;
        } else if (piece.kind == PieceKind::Wall && piece.onPlank && piece.angle == 90) {
            const float outwards = glm::sign(piece.at.x);
            // Only outward speed is stopped, which lets the ball roll back from the block.
            if ((piece.at.x - ball.x) * outwards < radius + tileSize / 2 && velocity.x * outwards > 0) velocity.x = 0;
        }
    }
};

float Peril(const Forecast& forecast, const Sight& sight) {
    float peril = std::max(0.f, std::abs(forecast.ball.x) - 3.2f);
    // Obstacles stay where the sight showed them throughout the forecast. They begin to cost at a
    // gap of 0.45; a gap of 0.25 adds 3 * 0.2 = 0.6.
    for (const Capsule& danger : sight.obstacles)
        peril += 3 * std::max(0.f, forecast.radius + 0.45f - danger.DistanceTo(forecast.ball));
    return peril;
}

} // namespace

Touch Pilot::Next(const Sight& sight) {
    float lowest = Cost(best, sight);
    for (int tried = 0; tried < plansTried; ++tried) {
        // The first half of the tries may change the plan from its first beat. The rest keep its
        // opening, up to a random beat in the first half.
        const Plan plan = Vary(best, tried < plansTried / 2 ? 0 : rng.Below(planBeats / 2));
        if (const float cost = Cost(plan, sight); cost < lowest) {
            lowest = cost;
            best = plan;
        }
    }
    // A hand that is already held may end after one beat. One just taken is held for two, whatever
    // the plan says next.
    const int beats = best[0] == hand && best[1] != hand ? 1 : shortestBeats;
    hand = best[0];
    // The last beats keep their old hands, so the next call still starts from a full plan.
    std::shift_left(best.begin(), best.end(), beats);
    return {hand, beats * framesPerBeat};
}

Pilot::Plan Pilot::Vary(Plan plan, int fromBeat) {
    // Half the time everything from `fromBeat` on is redrawn, otherwise a short stretch, after
    // which the old plan resumes.
    const int end = rng.Chance(0.5f) ? planBeats : std::min(planBeats, fromBeat + rng.Range(2, 8));
    for (int beat = fromBeat; beat < end;) {
        const auto next = static_cast<Hand>(rng.Below(3));
        for (int left = rng.Range(shortestBeats, next == Hand::None ? 12 : 9); left > 0 && beat < end; --left)
            plan[beat++] = next;
    }
    return plan;
}

float Pilot::Cost(const Plan& plan, const Sight& sight) const {
    Forecast forecast{level, sight.ball, sight.velocity, sight.radius, sight.pillars};
    const float sureCatch = sight.radius + 0.2f;
    std::vector<Vec2> goals = sight.goals;
    float cost = 0;
    float nearest = 8; // To any goal, since the last catch.
    for (int beat = 0; beat < planBeats; ++beat) {
        // The first beat is compared with the hand held now. A change that lasts a single beat
        // costs 100, more than eleven catches can repay; the last beat is spared, since what
        // follows it is unknown.
        if (plan[beat] != (beat > 0 ? plan[beat - 1] : hand)) {
            const bool tooShort = beat + 1 < planBeats && plan[beat + 1] != plan[beat];
            cost += tooShort ? 100 : 0.12f;
        }
        for (int substep = 0; substep < stepsPerBeat; ++substep) {
            forecast.Step(plan[beat]);
            const auto caught = std::erase_if(goals, [&](Vec2 goal) {
                const float distance = glm::distance(goal, forecast.ball);
                nearest = std::min(nearest, distance + 0.01f * beat);
                return distance < sureCatch;
            });
            // The search above also measures the goals it removes. Without this reset the fish
            // just caught would keep `nearest` close to zero and hide how far away the next one
            // is.
            if (caught > 0) nearest = 8;
            // A catch is worth 9 at the first beat and 6.7 at the last, so sooner is better.
            cost += 2 * Peril(forecast, sight) - caught * (9 - 0.1f * beat);
        }
    }
    // Looks 0.45 seconds past the end of the plan, so a plan that leaves the ball rushing off to
    // the side pays for it even if the ball is still well placed.
    const float stopsAt = std::abs(forecast.ball.x + 0.45f * forecast.velocity.x);
    return cost + (goals.empty() ? 0 : nearest) + 3 * std::max(0.f, stopsAt - 3.2f);
}

} // namespace pillar
