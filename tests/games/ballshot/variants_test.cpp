/*
 * Plays the other boards through the Quiz helper and tests the physics simulator on a small world
 * built by hand. Quiz waits for a board, shoots by dragging and can lose on purpose to look at the
 * end and the replay. One parameterised test covers the endless scenes, and another foretells the
 * shots of the look-ahead board. The simulator tests need no driver and step the world themselves.
 * The last two tests return to the ordinary board for its swap hint and for a lost level.
 */
#include "engine/physics/box2d_bridge.h"
#include "engine/scene/world.h"
#include "games/ballshot/variants/endless_logics.h"
#include "games/ballshot/variants/look_ahead_logic.h"
#include "playing.h"

namespace ballshot {
namespace {

using namespace engine;
using Game::QuizBoard;

class Quiz {
public:
    // The board is looked up a second time after the wait, since the wait's condition only tells
    // that it exists.
    explicit Quiz(const char* scene) : driver({.scene = scene}) {
        driver.Await("the board", [] { return FindComponent<QuizBoard>(); });
        board = FindComponent<QuizBoard>();
    }

    void AwaitAim() {
        driver.Await("a quiz", [this] { return board->_controlEnabled; });
    }

    // The ball flies against the drag, so the direction is turned round. It is normalised first,
    // which makes the drag's length the same for long and short directions; a zero direction has
    // no such length and must not be passed.
    void Shoot(Vec2 direction, float drag = 200) {
        AwaitAim();
        driver.Drag({0, 0}, -glm::normalize(direction) * drag);
        EXPECT_TRUE(board->_playerShooted);
    }

    // Hides the stars beyond the walls, so that the shot is sure to leave them.
    void LoseAndReplay() {
        AwaitAim();
        for (const auto& star : board->_diamonds) star->position.x = 100;
        Shoot({1, 0});
        driver.Await("the game's end", [this] { return !board->_gameEnabled; });
        driver.Wait(0.3f);
        // Read before the reset, which puts the score back to zero and would take the final number
        // away.
        shownAtTheEnd = driver.Texts();
        driver.Press("reset");
        AwaitAim();
        EXPECT_EQ(board->_level, 1);
        EXPECT_EQ(board->_restDiamondsToCollect, 1);
        EXPECT_FALSE(driver.CanPress("reset"));
    }

    drive::Driver driver;
    Ref<QuizBoard> board;
    std::vector<drive::SeenText> shownAtTheEnd;
};

class EndlessVariant : public testing::TestWithParam<const char*> {};

// Quiz n has n stars and shows n + 1 markers for the quiz after it, so lining up the markers
// decides where the next stars lie. The first quiz has its one star in reach of a straight shot
// without that help.
TEST_P(EndlessVariant, RunsThroughThreeQuizzesToItsGameOverAndStartsAgain) {
    Quiz quiz(GetParam());
    auto& logic = *FindComponent<Game::EndlessLogic>();
    for (const auto& [number, lines] : {std::pair{1, 0}, {2, 1}, {3, 3}}) {
        quiz.AwaitAim();
        ASSERT_EQ(logic._level, number);
        ASSERT_EQ(logic._diamonds.size(), number);
        ASSERT_EQ(logic._previewItems.size(), number + 1);
        // The markers are lined up in the shooter's lane, where the next quiz's stars must then appear.
        for (const auto& marker : logic._previewItems) marker->position.x = logic._ballToShoot->position.x;

        quiz.Shoot({0, 1});
        const Vec2 otherVelocity = FindObject("Ball")->Get<Body2D>()->velocity;
        // The shot goes up, so a mirrored board must send the other ball down; on the rest its
        // vertical speed is not negative.
        EXPECT_EQ(otherVelocity.y < 0, logic.traits.mirrored);
        quiz.driver.Await("the chain", [&] { return logic.darkCurtainObject->IsActive(); });
        // The pause grows with the number of stars, from 0.4 for one to 1.0 for three, so that the
        // longer chain has its lines drawn before they are counted.
        quiz.driver.Wait(0.3f * number + 0.1f);
        EXPECT_EQ(logic._drawnLines.size(), lines);
    }
    quiz.AwaitAim();
    const int score = logic._score;
    // The three quizzes hold 1 + 2 + 3 = 6 stars, which is the least the score can be.
    EXPECT_GE(score, 6);
    quiz.LoseAndReplay();
    EXPECT_TRUE(
        std::ranges::any_of(quiz.shownAtTheEnd, [&](auto& seen) { return seen.text == std::to_string(score); }));
    EXPECT_EQ(logic._score, 0);
}

INSTANTIATE_TEST_SUITE_P(Glimmerax, EndlessVariant,
                         testing::Values("InGameLogics", "InGameLogicsPhysX", "InGameLogicsPhyXMirrored",
                                         "InGameLogicsMirrored", "InGameLogicsRandom"));

TEST(GlimmeraxLookAhead, TheSimulatedShotWinsTheQuizThatItMade) {
    Quiz quiz("InGameLogicsOld");
    Vec2 direction{0, 1};
    for (int number = 1; number <= 4; ++number) {
        quiz.AwaitAim();
        ASSERT_EQ(quiz.board->_diamonds.size(), number);
        quiz.Shoot(direction);
        // A copy of the generator, so drawing from it leaves the game's own sequence untouched. It
        // must be taken after the shot and before the next quiz is made: the first angle drawn
        // then is the one the board will use for its simulated shot.
        Rng sameDraws = Random();
        direction = Direction(sameDraws.Range(-180.f, 180.f));
    }
    quiz.LoseAndReplay();
}

class GlimmeraxSimulator : public testing::Test {
protected:
    GlimmeraxSimulator() {
        // Without gravity the ball keeps its speed and line, so distances can be worked out by
        // hand.
        settings.world.gravity = {};
        ball.object->tag = shooterTag;
    }

    auto Generate(float duration, int points) {
        return Game::PhysicsSimulator().generateLeveledQuiz(settings, 10, duration, points, 10, 3);
    }

    // The members build on one another in this order: the world first, then the board created in
    // it, its settings, and the ball as its child.
    World world;
    Object& board = CreateObject("Board");
    PhysicsWorldComponent& settings = board.Add<PhysicsWorldComponent>();
    Body2D& ball = MakeBall(board.Child("Ball"));
};

TEST_F(GlimmeraxSimulator, PointsBeginWithTheTwelfthStepAndTheLiveWorldStandsStill) {
    const std::vector<Vec2> all = *Generate(3, 1000);
    // Three seconds make 151 points of travel, of which the first 11 are left out. At speed 10 and
    // 0.02 seconds a step the ball covers 0.2, so the first point lies at 12 * 0.2 = 2.4.
    ASSERT_EQ(all.size(), 151 - 11);
    for (std::size_t index = 0; index < all.size(); ++index)
        EXPECT_NEAR(glm::length(all[index]), (12 + index) * 0.2f, 1e-3f);
    EXPECT_EQ(Generate(3, 4)->size(), 4);
    // A negative duration gives a list without points, which differs from no list at all.
    EXPECT_TRUE(Generate(-1, 4)->empty());

    // Both the native body and the component must be unmoved, as the simulation runs in a world of
    // its own.
    const b2Body& live = *engine::BodiesOf(settings.world.Native()).back();
    EXPECT_EQ(FromBox2D(live.GetPosition()), Vec2());
    EXPECT_EQ(ball.velocity, Vec2());
}

TEST_F(GlimmeraxSimulator, TheLastTaggedBallIsShotAndWithNoneThereIsNoList) {
    Object& later = board.Child("Later", {.at = {100, 0}});
    MakeBall(later);
    later.tag = shooterTag;
    // The first point is close to its ball, so an x above 50 can only come from the one placed at
    // 100.
    EXPECT_GT(Generate(3, 1)->front().x, 50);
    later.tag = ball.object->tag = "";
    EXPECT_FALSE(Generate(3, 1));
}

TEST_F(GlimmeraxSimulator, TheDebugCameraFollowsThePrivateWorld) {
    Object& camera = *AddBoardCamera(CreateObject("View")).object;
    camera.Add<Game::PhysicsDebugCam>();
    Game::PhysicsSimulator simulator;
    simulator.setDebugCam(camera);
    // Must come before the step, so that the camera has a private world to report on.
    simulator.generateLeveledQuiz(settings, 10, 1, 1, 10, 3);
    world.Step();
    EXPECT_EQ(camera.GetInChildren<Text>()->GetText(), "2 bodies, 0 contacts"); // The ball and the scenery.
}

TEST_F(GlimmeraxSimulator, TheWorldComponentSitsOutTwoSteps) {
    ball.velocity = {1, 0};
    // The position is checked ahead of each update: it is still 0 after two of them, and the third
    // moves it by 1 * 0.02.
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(ball.object->position.x, 0);
        settings.FixedUpdate();
    }
    EXPECT_FLOAT_EQ(ball.object->position.x, 0.02f);
    EXPECT_EQ(ball.velocity.x, 1);
}

TEST(GlimmeraxSwapHint, PointsAtTheBetterBallUntilThePlayerSwaps) {
    drive::Driver driver({.scene = "GlimmeraxSwapHint"});
    AwaitTurn(driver);
    EXPECT_FALSE(FindObject("SwapHint"));
    const Vec2 betterBall = Board()._fixedDragAppliedBodies[1]->object->position;
    drive::PlayShot(driver, miss);
    ASSERT_TRUE(FindObject("SwapHint"));
    EXPECT_EQ(Vec2(FindObject("SwapHint")->position), betterBall);

    // Dragged by hand rather than with PlayShot, to see the hint vanish while the shot is still
    // under way.
    driver.Drag({0, 0}, miss.drag);
    EXPECT_FALSE(FindObject("SwapHint"));
    AwaitTurn(driver);
    EXPECT_TRUE(FindObject("SwapHint"));

    driver.Tap(OnStage(betterBall));
    EXPECT_FALSE(FindObject("SwapHint"));
    // A shot with the second ball, after which the hint must stay away for good.
    drive::PlayShot(driver, {1, miss.drag});
    EXPECT_FALSE(FindObject("SwapHint"));
}

TEST(GlimmeraxSwapHint, ALostLevelOffersAnotherTry) {
    drive::Driver driver({.scene = "GlimmeraxSwapHint"});
    AwaitTurn(driver);
    while (Board().IsPlaying()) drive::PlayShot(driver, miss);
    EXPECT_FALSE(driver.Shows("Drag back to aim!"));
    driver.PressWhenReady("triggerHomeButton");
    AwaitTurn(driver);
    EXPECT_TRUE(driver.Shows("Drag back to aim!"));
    EXPECT_EQ(Board().MovesUsed(), 0);
}

} // namespace
} // namespace ballshot
