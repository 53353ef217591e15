/*
 * Runs the shipped levels and their recorded solutions through the parser, the difficulty measure
 * and a simulated playground. Levels are loaded by an index from 0 while solutions are numbered
 * from 1, so solution n belongs to index n - 1. The tests that simulate play advance by stride,
 * and the others visit each level.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "drive/replay.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "global/global.h"
#include "levels/pillar/composer.h"

namespace pillar {
namespace {

constexpr int levelCount = DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Flumpet];
#ifdef __SANITIZE_ADDRESS__
// The address sanitizer slows the simulation, so under it only one level in 13 is played: indices
// 0, 13, 26 and so on.
constexpr int stride = 13;
#else
constexpr int stride = 1;
#endif

Touches SolutionOf(int number) {
    // Being static, the solutions are loaded on the first call and kept for the later ones.
    static const drive::Solutions solutions = drive::LoadSolutions("fmp");
    return ParseTouches(solutions.at(number).input, "solution");
}

TEST(ShippedFlumpetLevels, AreAllDifferentAndUseEveryPieceAndPlank) {
    std::vector<Level> levels;
    std::set<PieceKind> pieces;
    std::set<PlankKind> planks;
    for (int index = 0; index < levelCount; ++index) {
        const Level level = LoadLevel(index);
        // Writing a level out and parsing it again must give an equal level, so a field that the
        // writer drops shows up here.
        EXPECT_EQ(ParseLevel(LevelText(level), "copy"), level) << LevelName(index);
        for (int other = 0; other < index; ++other)
            EXPECT_FALSE(AreAlike(level, levels[other])) << LevelName(index) << " and " << LevelName(other);
        for (const Piece& piece : level.pieces) pieces.insert(piece.kind);
        planks.insert(level.plank);
        levels.push_back(level);
    }
    // This counts the kinds by the value of Cage, which works while the enumerators run from 0 and
    // Cage stays last.
    EXPECT_EQ(pieces.size(), static_cast<int>(PieceKind::Cage) + 1);
    EXPECT_EQ(planks.size(), 4);
}

TEST(ShippedFlumpetLevels, EachQuarterIsHarderThanTheLast) {
    // Integer division picks the quarter: with 160 levels, number 40 gives 39 * 4 / 160 = 0 and
    // number 41 gives 1. Sums are compared, not averages.
    std::array<float, 4> quarters{};
    for (int number = 1; number <= levelCount; ++number)
        quarters[(number - 1) * 4 / levelCount] += Difficulty(SolutionOf(number));
    // A quarter has to beat the one before by more than a twentieth: after a sum of 100 it needs
    // over 105.
    for (int quarter = 1; quarter < 4; ++quarter) EXPECT_GT(quarters[quarter], quarters[quarter - 1] * 1.05f);
}

TEST(ShippedFlumpetLevels, AreWonByAHumanHandAndNeverByHoldingStill) {
    Playground ground;
    for (int number = 1; number <= levelCount; number += stride) {
        SCOPED_TRACE(number);
        const Level level = LoadLevel(number - 1);
        for (const Touch& touch : SolutionOf(number)) EXPECT_GE(touch.frames, 9);
        EXPECT_TRUE(WinsReliably(ground, level, SolutionOf(number)));
        EXPECT_FALSE(WinsByHolding(ground, level, Hand::None));
        // The first five levels may be won by holding one side, though not by doing nothing.
        if (number <= 5) continue;
        EXPECT_FALSE(WinsByHolding(ground, level, Hand::Left));
        EXPECT_FALSE(WinsByHolding(ground, level, Hand::Right));
    }
}

// How far the ball's centre is above the part of the plank that it is over; nothing when it is over none.
std::optional<float> HeightOverPlank(const LevelField& field, PlankKind kind) {
    const Vec2 ball = field.ball->object->WorldPosition();
    const auto plank = field.paddle->PoseOver(ball.x < 0 ? Side::Left : Side::Right);
    if (!plank || !field.ball->IsLive()) return std::nullopt;
    const Vec2 along = engine::Direction(plank->angle);
    const float halfLength = (kind == PlankKind::Pinball ? flipperLength : plankLength) / 2;
    // Past either end of the plank the ball may drop freely, so no height is given there.
    if (std::abs(glm::dot(ball - plank->centre, along)) > halfLength) return std::nullopt;
    // The second vector is the plank's direction turned a quarter to the left, so the sign tells
    // the side: for (1, 0) it is (0, 1), and a ball above gives a positive height.
    return glm::dot(ball - plank->centre, {-along.y, along.x});
}

// Watches every frame from the start slide on, for the ball held on the plank can sink through it as well.
void PlayAtRandom(Playground& ground, const Level& level, engine::Rng& rng) {
    std::optional<float> before;
    int frame = 0;
    const auto watch = [&] {
        const std::optional<float> now = HeightOverPlank(ground.Field(), level.plank);
        // Only a change of sign between two successive frames over the plank counts. A frame
        // without a height resets before, so a ball that goes round the end is not reported.
        EXPECT_FALSE(before && now && *before > 0 && *now < 0) << "the ball went through the plank in frame " << frame;
        before = now;
        // Adding the rotation to the length lets one check cover both, as a NaN or an infinity in
        // either makes the sum non-finite.
        for (const engine::Body2D* body : engine::Physics().LiveBodies())
            EXPECT_TRUE(std::isfinite(glm::length(body->object->position) + body->object->rotation.z))
                << body->object->name << " in frame " << frame;
        ++frame;
    };
    ground.Start(level, 1, 0, watch);
    for (int played = 0; played < 600 && ground.Step() && !testing::Test::HasFailure(); ++played) {
        // Finger 0 presses at x = -200 and finger 1 at x = 200, and in each frame a finger has one
        // chance in twenty to act.
        for (const int finger : {0, 1}) {
            if (!rng.Chance(0.05f)) continue;
            rng.Chance(0.5f) ? engine::GetInput().QueueUp(finger)
                             : engine::GetInput().QueueDown(finger, {finger * 400 - 200, 0});
        }
        watch();
    }
}

TEST(ShippedFlumpetLevels, RandomPlayNeverPutsTheBallThroughThePlank) {
    Playground ground;
    // The fixed seed makes a failure repeatable, but all games share the generator, so a game
    // replayed alone gets other touches.
    engine::Rng rng(1);
    for (int index = 0; index < levelCount && !HasFailure(); index += stride) {
        SCOPED_TRACE(LevelName(index));
        const Level level = LoadLevel(index);
        for (int game = 0; game < 8 && !HasFailure(); ++game) PlayAtRandom(ground, level, rng);
    }
}

} // namespace
} // namespace pillar
