/*
 * Makes the level of a given number, accepting only a layout that the solver can win with a move
 * left over. A plan row either fixes the places of the pieces or only their counts; in the second
 * case Composer draws symmetric layouts at random until one meets its geometric rules. Candidates
 * then plays the layouts to measure their difficulty and sorts them by distance from the target,
 * and WithAShotToSpare tries them in that order. When nothing passes, an exception ends the
 * attempt.
 */
#include "levels/ballshot/generator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "levels/ballshot/motifs.h"
#include "levels/ballshot/plan.h"

namespace ballshot {

using namespace engine;

namespace {

constexpr int layoutsTried = 70;
constexpr int screeningPlays = 96;
constexpr float closeEnough = 0.3f;    // In difficulty.
constexpr float pieceClearance = 2.4f; // From the middle of a star or ball to any wall or obstacle.
constexpr float starSpacing = 6.5f;
constexpr float ballSpacing = 4.5f;

struct Candidate {
    GmLevel level;
    float miss; // How far its difficulty is from the target.
};

// The cross product of the two steps away from `from`: positive when `to` lies to the left of the
// line through `over`, negative to the right, 0 on it. From (0, 0) over (1, 0) to (0, 1) gives 1.
float Turn(Vec2 from, Vec2 over, Vec2 to) {
    return (over.x - from.x) * (to.y - from.y) - (over.y - from.y) * (to.x - from.x);
}

// Segments cross when each has its ends on different sides of the other. Touching counts, and so
// do segments that lie on one straight line, even apart.
bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Turn(a, b, c) * Turn(a, b, d) <= 0 && Turn(c, d, a) * Turn(c, d, b) <= 0;
}

// Takes the corners as a closed outline, so indexes past the end wrap round to the start.
bool IsShapely(const std::vector<Vec2>& corners) {
    const auto corner = [&](std::size_t index) { return corners[index % corners.size()]; };
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // The cosine of the angle at the middle corner. The limit of 0.88 below refuses angles
        // under about 28 degrees or over about 152.
        const float bend = glm::dot(glm::normalize(corner(index) - corner(index + 1)),
                                    glm::normalize(corner(index + 2) - corner(index + 1)));
        if (glm::abs(bend) > 0.88f) return false; // A sliver, or a corner that is none.
        // Compares each side with the next but one. In a triangle the fourth corner is the first
        // again, so those two sides always meet, and it has to be left out.
        if (corners.size() > 3 && Cross(corner(index), corner(index + 1), corner(index + 2), corner(index + 3)))
            return false;
    }
    return true;
}

// Leaves the move count to the caller. The lists must fit the level's arrays, since transform does
// not make room.
GmLevel Assemble(int number, const Motif& motif, const std::vector<Vec2>& balls, const std::vector<Vec2>& stars) {
    GmLevel level{.iLevel = number, .iStarCount = int(stars.size()), .iBallCount = int(balls.size())};
    std::ranges::transform(balls, level.BallPosition.begin(), [](Vec2 at) { return Vec3(at, 0); });
    std::ranges::transform(stars, level.StarPosition.begin(), [](Vec2 at) { return Vec3(at, 0); });
    // The count before the increment is the obstacle's slot, so the second of a kind goes to slot
    // 1 and the count ends at 2.
    for (const auto& [kind, placement] : motif.Obstacles())
        SetPlacement(level, kind, (level.*FieldsOf(kind).count)++, placement);
    return level;
}

// Lays stars and balls around a motif with the motif's own symmetry.
class Composer {
public:
    Composer(const Motif& motif, std::uint64_t seed) : motif(motif), rng(seed) {
        for (const auto& [kind, placement] : motif.Obstacles()) obstacles.push_back(ObstacleShape(kind, placement));
    }

    // Draws and rejects until a layout passes. Stars are tested before balls are drawn, and the
    // searches through rooms and figures come last, so most of the work is spent on layouts that
    // already fit.
    GmLevel Compose(int number, const PlanRow& row) {
        for (int attempt = 0; attempt < 1'000'000; ++attempt) {
            const std::vector<Vec2> stars = SymmetricPoints(row.stars);
            if (!AreClear(stars, {}, starSpacing) || !SpansTheBoard(stars)) continue;
            std::vector<Vec2> balls = SymmetricPoints(row.balls);
            if (!AreClear(balls, stars, ballSpacing)) continue;
            std::ranges::stable_sort(balls, {}, [](Vec2 ball) { return ball.y; }); // The shooter is nearest the thumb.
            GmLevel level = Assemble(number, motif, balls, stars);
            // Sorting has put the lowest ball first, so in an open motif this asks for at least
            // one ball well down the board.
            const bool fills = motif.sealed ? EveryRoomIsUsed(balls, stars) : balls[0].y < -6;
            if (!fills || !MakesAFigure({level.StarPosition.data(), stars.size()})) continue;
            // A hand takes about two stars with a shot, and needs a shot in each room.
            level.iMoveCount = std::max(3, motif.sealed ? RoomCount(balls) + 1 : 0) + rng.Below(motif.sealed ? 3 : 2);
            // With balls in three rooms the move count starts from four, in an open motif from
            // three, before the random extra.
            return level;
        }
        throw std::runtime_error(fmt::format("The pieces of level {} do not fit its motif.", number));
    }

private:
    std::vector<Vec2> SymmetricPoints(int count) {
        const bool mirror = motif.symmetry == Symmetry::Mirror;
        // The points left without a twin. An odd count needs one; a mirrored even count sometimes
        // gets two on the axis, so 4 becomes two pairs, or one pair and two on the axis. What
        // remains is even, so the pairs below end exactly at the count.
        const int unpaired = count % 2 + (mirror && count >= 2 && count % 2 == 0 && rng.Chance(0.5f) ? 2 : 0);
        // Draws whole numbers at double size and halves them, which keeps places on a grid of half
        // units: 7 becomes 3.5.
        const auto halves = [&](int from, int to) { return rng.Range(2 * from, 2 * to + 1) / 2.f; };
        std::vector<Vec2> points;
        while (std::ssize(points) < unpaired) points.emplace_back(0, mirror ? halves(-15, 15) : 0);
        while (std::ssize(points) < count) {
            const float x = halves(2, 11);
            const Vec2 point{x, halves(-15, 15)};
            points.insert(points.end(), {motif.Twin(point), point});
        }
        return points;
    }

    // `taken` is a copy that grows with each accepted point, so the points are held apart from one
    // another as well as from those passed in. A distance of exactly `spacing` is enough.
    bool AreClear(const std::vector<Vec2>& points, std::vector<Vec2> taken, float spacing) const {
        for (const Vec2 point : points) {
            const auto crowds = [&](Vec2 other) { return glm::distance(point, other) < spacing; };
            const auto covers = [&](const Shape2D& shape) {
                return Gap(shape, Shape2D::Circle(pieceClearance, point)) == 0;
            };
            // How far the point is from the nearest edge on each axis; negative beyond the board.
            const Vec2 room = boardHalfSize - glm::abs(point);
            if (std::min(room.x, room.y) < pieceClearance) return false;
            if (std::ranges::any_of(taken, crowds) || std::ranges::any_of(obstacles, covers)) return false;
            taken.push_back(point);
        }
        return true;
    }

    static bool SpansTheBoard(const std::vector<Vec2>& stars) {
        const Vec2 size = Shape2D{stars}.Bounds().Size();
        // A single star has no extent and can never pass, so a plan with random places needs at
        // least two.
        return size.x >= 12 && size.y >= 14;
    }

    // Sweeps a circle of the ball's size along the path, so a gap narrower than the ball does not
    // count as open.
    bool InSight(Vec2 from, Vec2 to) const {
        const Shape2D ball = Shape2D::Circle(ballRadius, from);
        return std::ranges::none_of(obstacles,
                                    [&](const Shape2D& shape) { return TouchesAlong(ball, to - from, shape); });
    }

    // Whether a ball can roll from one point to the other with at most one corner on the way.
    bool InOneRoom(Vec2 one, Vec2 other) const {
        // Tries 9 by 13 places, 117 in all, as the corner of the path.
        for (float x = -11; x <= 11; x += 2.75f)
            for (float y = -15; y <= 15; y += 2.5f)
                if (InSight(one, {x, y}) && InSight({x, y}, other)) return true;
        return false;
    }

    // Counts the points that share a room with no earlier one. Two balls in one room and a third
    // in another give 1 + 0 + 1 = 2.
    int RoomCount(const std::vector<Vec2>& points) const {
        int rooms = 0;
        for (auto point = points.begin(); point != points.end(); ++point)
            rooms += std::none_of(points.begin(), point, [&](Vec2 earlier) { return InOneRoom(earlier, *point); });
        return rooms;
    }

    bool EveryRoomIsUsed(const std::vector<Vec2>& balls, const std::vector<Vec2>& stars) const {
        const auto eachMeetsOne = [&](const auto& these, const auto& those) {
            return std::ranges::all_of(these, [&](Vec2 one) {
                return std::ranges::any_of(those, [&](Vec2 other) { return InOneRoom(one, other); });
            });
        };
        return RoomCount(balls) > 1 && eachMeetsOne(stars, balls) && eachMeetsOne(balls, stars);
    }

    // Only a reference, so the motif must outlive the composer.
    const Motif& motif;
    Rng rng;
    std::vector<Shape2D> obstacles;
};

// Layouts by how near they come to the target, stopping early at one that is near enough.
std::vector<Candidate> Candidates(Composer& composer, int number) {
    const float target = TargetDifficulty(number);
    // About 5.58 for 96 plays. Harder targets are capped to this below, as the short screening
    // could not show them.
    const float mostScreeningCanTell = std::log2(screeningPlays) - 1;
    std::vector<Candidate> candidates;
    for (int layout = 0; layout < layoutsTried; ++layout) {
        Table table(composer.Compose(number, PlanFor(number)));
        const float rough = Difficulty(table, screeningPlays);
        // With 96 plays, each obstacle must have been hit at least 12 times.
        if (table.FewestObstacleHits() < screeningPlays / 8)
            continue; // An obstacle that nothing meets is only decoration.
        // For a target of 7 the rough value must lie between about 4.78 and 8.2; the lower end
        // comes from the cap, not from the target.
        const bool promising = rough > std::min(target, mostScreeningCanTell) - 0.8f && rough < target + 1.2f;
        // Only promising layouts are measured again. The others keep their rough distance plus
        // 0.3, which can never fall below `closeEnough`, so a rough guess cannot stop the search.
        const float miss = promising ? glm::abs(Difficulty(table) - target) : glm::abs(rough - target) + 0.3f;
        candidates.push_back({table.level, miss});
        if (miss < closeEnough) break;
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::miss);
    return candidates;
}

std::optional<SolvedLevel> WithAShotToSpare(const GmLevel& level) {
    Table table(level);
    // A level of 4 moves must be won in 3, while the level handed back keeps its 4.
    const auto solution = Solve(table, level.iMoveCount - 1);
    return solution ? std::optional(SolvedLevel{level, *solution}) : std::nullopt;
}

} // namespace

bool MakesAFigure(std::span<const Vec3> stars) {
    if (stars.size() < 3) return true;
    // The order may depend on the star it begins with, so the outline must be shapely from every
    // start.
    for (int first = 0; first < std::ssize(stars); ++first) {
        std::vector<Vec2> corners;
        for (const int star : ConstellationOrder(stars, first)) corners.emplace_back(stars[star]);
        if (!IsShapely(corners)) return false;
    }
    return true;
}

SolvedLevel Generate(int number) {
    const PlanRow& row = PlanFor(number);
    const Motif& motif = MotifNamed(row.motif);
    // A move count in the plan marks a row with fixed places. Such a row has one try: if it cannot
    // be won with a shot to spare, the exception below follows.
    if (row.moves > 0) {
        GmLevel level = Assemble(number, motif, row.ballPlaces, row.starPlaces);
        level.iMoveCount = row.moves;
        if (const auto solved = WithAShotToSpare(level)) return *solved;
    } else {
        // Made once, outside the rounds, so its random numbers run on and each round draws new
        // layouts. Seeding again in each round would repeat the first.
        Composer composer(motif, number);
        for (int round = 0; round < 3; ++round)
            for (const Candidate& candidate : Candidates(composer, number))
                if (const auto solved = WithAShotToSpare(candidate.level)) return *solved;
    }
    throw std::runtime_error(fmt::format("No layout of level {} can be won with a shot to spare.", number));
}

} // namespace ballshot
