/*
 * Runs the physics through small scenes and checks where bodies end up and which contact notices
 * arrive. Piece makes an object with a collider and a Diary, which writes down its notices in
 * order; Ball adds a body to that, and Floor leaves the body out so that it stays put. RunSteps
 * advances the shared physics alone, while world.Step runs whole frames, for tests that need
 * input, destruction or the frame loop. Several tests first restart the physics without gravity so
 * that the paths can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Writes one letter for each notice: collision, enter, stay, exit.
struct Diary : Component, ContactListener {
    std::string notices;
    Vec2 lastNormal{};
    // Does nothing unless a test replaces it, so that it can be called without a check.
    std::function<void(Collider2D&)> onEnter = [](Collider2D&) {};

    void OnCollisionEnter(const Collision2D& collision) override {
        notices += 'c';
        lastNormal = collision.normal;
    }
    void OnTriggerEnter(Collider2D& other) override {
        notices += 'e';
        onEnter(other);
    }
    void OnTriggerStay(Collider2D&) override { notices += 's'; }
    void OnTriggerExit(Collider2D&) override { notices += 'x'; }
};

Object& Piece(Vec2 at, const ColliderSettings& collider) {
    Object& piece = CreateObject("Piece");
    piece.MoveTo(at);
    piece.Add<Collider2D>(collider);
    piece.Add<Diary>();
    return piece;
}

Body2D& Ball(Vec2 at, Vec2 velocity = {}, float radius = 0.5f) {
    auto& body = Piece(at, {.shape = Shape2D::Circle(radius)}).Add<Body2D>();
    body.velocity = velocity;
    return body;
}

Object& Floor() {
    // The box is 1 high and centred at -0.5, which puts the surface at y = 0.
    return Piece({0, -0.5f}, {.shape = Shape2D::Box({40, 1})});
}

void RunSteps(int count) {
    for (int step = 0; step < count; ++step) Physics().Step(Time::physicsSeconds);
}

class Physics2D : public testing::Test {
protected:
    World world;
};

TEST_F(Physics2D, ABallLandsOnceSleepsAndFallsWhenItsFloorShrinksToNothing) {
    Object& floor = Floor();
    Body2D& ball = Ball({0, 2});
    RunSteps(100);
    // The ball rests at its own radius above the floor.
    EXPECT_NEAR(ball.object->position.y, 0.5f, 0.02f);
    EXPECT_FALSE(ball.IsAwake());
    EXPECT_EQ(ball.object->Get<Diary>()->lastNormal, Vec2(0, 1));

    // The ball grows in small steps up to twice its size, which lifts its centre to 1. The floor's
    // single "c" shows that resizing does not count as a new landing.
    for (int step = 1; step <= 50; ++step) {
        ball.object->SetScale(1 + step / 50.f);
        RunSteps(1);
    }
    RunSteps(60);
    EXPECT_NEAR(ball.object->position.y, 1, 0.02f);
    EXPECT_EQ(floor.Get<Diary>()->notices, "c");

    // The ball is lying still by now, so losing the floor has to wake it, or it would hang in the
    // air.
    floor.SetScale(0);
    RunSteps(50);
    EXPECT_LT(ball.object->position.y, -2);
}

TEST_F(Physics2D, ForcesAndImpulsesGoByTheSetMassAndOnlyMoveDynamicBodies) {
    RestartPhysics({});
    Body2D& ball = Ball({}, {}, 3);
    ball.mass = 2;
    ball.AddForce({100, 0});
    ball.AddImpulse({0, 4});
    RunSteps(2);
    // The force gives 100 / 2 * 0.02 s = 1 and the impulse 4 / 2 = 2. Two steps are run to show
    // that a force lasts for one step only, as x would otherwise reach 2. The large radius would
    // give another mass if the set one were ignored.
    EXPECT_NEAR(glm::distance(ball.velocity, {1, 2}), 0, 1e-5f);

    ball.type = BodyType::Kinematic;
    ball.AddForce({100, 0});
    RunSteps(1);
    EXPECT_NEAR(ball.velocity.x, 1, 1e-5f);

    ball.type = BodyType::Static;
    const Vec3 before = ball.object->position;
    RunSteps(5);
    EXPECT_EQ(ball.object->position, before);
}

TEST_F(Physics2D, TriggersNoticeAFastBallAlongItsRealPath) {
    RestartPhysics({});
    const ColliderSettings dot{.shape = Shape2D::Circle(0.05f), .isTrigger = true};
    Piece({0, -0.5f}, {.shape = Shape2D::Box({40, 1}), .friction = 0, .bounciness = 1});
    Object& atTheBounce = Piece({0, 0.1f}, dot);
    Object& onTheChord = Piece({0, 0.7f}, dot);
    Object& onTheWayOut = Piece({1.2f, 1.3f}, dot);
    // In one step the ball covers 1.2 units each way. It goes down from (-0.6, 0.7), touches the
    // floor with its centre at (0, 0.1) and is at (0.6, 0.7) when the step ends. The straight line
    // between those two ends runs through (0, 0.7), where the ball never was, so that trigger must
    // stay silent.
    Ball({-0.6f, 0.7f}, {60, -60}, 0.1f);
    RunSteps(5);
    EXPECT_EQ(atTheBounce.Get<Diary>()->notices, "esx");
    EXPECT_EQ(onTheChord.Get<Diary>()->notices, "");
    EXPECT_EQ(onTheWayOut.Get<Diary>()->notices, "esx");
}

TEST_F(Physics2D, AnOverlapLastsThroughSleepAndEndsWhenTheBodyIsSwitchedOff) {
    RestartPhysics({});
    Diary& zone = *Piece({}, {.shape = Shape2D::Box({4, 4}), .isTrigger = true}).Get<Diary>();
    Floor().MoveTo({0, -1.9f}); // Scenery in a trigger is no news.
    Body2D& ball = Ball({});
    Body2D& elsewhere = Ball({9, 9});
    RunSteps(40);
    // Shows that 40 steps are enough for a resting body to fall asleep.
    ASSERT_FALSE(elsewhere.IsAwake());
    ball.SetEnabled(false);
    RunSteps(2);
    // The first stay comes in the same step as the enter, so 40 steps give 40 stays. Switching off
    // the body must still bring the exit, and its collider leaves the queries too, so only the
    // zone is found.
    EXPECT_EQ(zone.notices, "e" + std::string(40, 's') + "x");
    EXPECT_EQ(Physics().CollidersAt({}).size(), 1);
}

TEST_F(Physics2D, AListenerMayDestroyBothSidesAndRestartTheWorld) {
    Object& item = Piece({}, {.shape = Shape2D::Circle(2), .isTrigger = true});
    int entered = 0;
    item.Get<Diary>()->onEnter = [&](Collider2D& other) {
        // Both balls overlap the item from the first step, so a second enter is due when the first
        // one destroys the item. It must not be delivered, and the ball that was not touched lives
        // on.
        ++entered;
        other.object->Destroy();
        item.Destroy();
        RestartPhysics();
    };
    Ball({-1, 0});
    Ball({1, 0});
    for (int frame = 0; frame < 5; ++frame) world.Step();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(Physics().LiveBodies().size(), 1);
}

TEST_F(Physics2D, AColliderRidesOnTheBodyItIsMovedUnder) {
    RestartPhysics({});
    Body2D& cart = Ball({0, 0}, {5, 0});
    cart.type = BodyType::Kinematic;
    Object& bumper = Piece({0, 3}, {.shape = Shape2D::Box({1, 1})});
    Body2D& target = Ball({3, 3});
    Body2D& freeChild = Ball({0, -5});
    // One step first lets the bumper exist as a fixed collider before it is moved under the cart.
    RunSteps(1);
    bumper.SetParent(*cart.object, true);
    freeChild.object->SetParent(*cart.object, true);
    RunSteps(40);
    EXPECT_GT(target.velocity.x, 4);
    // The notice goes to the object that has the body, though it was the bumper that hit the
    // target.
    EXPECT_EQ(cart.object->Get<Diary>()->notices, "c");
    // A child with a body of its own is not carried along by its parent.
    EXPECT_NEAR(freeChild.object->WorldPosition().x, 0, 1e-3f);
}

TEST_F(Physics2D, ASpringSettlesAtItsDistanceAndComesBackWithItsBody) {
    RestartPhysics({});
    Body2D& post = Ball({});
    post.type = BodyType::Static;
    Body2D& weight = Ball({5, 0});
    auto& spring = post.object->Add<SpringJoint2D>();
    spring.connectedBody = weight;
    spring.dampingRatio = 1;
    // The weight is switched off and on between the two distances. If the spring were lost with
    // its body, the weight would stay at 3 instead of moving out to 6.
    for (const float distance : {3.f, 6.f}) {
        spring.distance = distance;
        RunSteps(200);
        EXPECT_NEAR(weight.object->position.x, distance, 0.02f);
        weight.object->SetActive(false);
        RunSteps(1);
        weight.object->SetActive(true);
    }
}

TEST_F(Physics2D, APileReplaysBitForBitWhateverCameBefore) {
    Floor();
    std::vector<Body2D*> balls;
    for (int index = 0; index < 12; ++index) balls.push_back(&Ball({}));
    const auto play = [&] {
        for (std::size_t index = 0; index < balls.size(); ++index) {
            // Rows of three, 0.9 apart for balls 1 wide, so they start overlapped and push each
            // other away. The whole-number division picks the row: ball 7 goes to x = 0.97, y =
            // 0.5 + 2 * 0.95 = 2.4.
            balls[index]->object->MoveTo({index % 3 * 0.9f + index * 0.01f, 0.5f + index / 3 * 0.95f});
            balls[index]->object->rotation = {};
            balls[index]->Stop();
        }
        RestartPhysics();
        for (int frame = 0; frame < 91; ++frame) world.Step();
        std::vector<Vec3> places;
        for (const Body2D* ball : balls) places.push_back(ball->object->position);
        return places;
    };
    const auto first = play();
    // Taking balls out and putting them back changes the history of the physics. The restart has
    // to wipe that out, as the places are compared exactly.
    for (const int index : {7, 2, 5}) {
        balls[index]->object->SetActive(false);
        world.Step();
        balls[index]->object->SetActive(true);
    }
    EXPECT_EQ(play(), first);
}

TEST_F(Physics2D, ASeparateWorldRunsOnlyByHandAndACopiedBodyFliesAlike) {
    Object& room = CreateObject("Room");
    PhysicsWorld& separate = room.Add<SeparatePhysics>().world;
    Object& stone = room.Child("Stone");
    // The box sits off the object's origin, so the spinning body swings about a point beside it.
    // The copy must take over that centre, the spin and the damping to stay on the same path.
    stone.Add<Collider2D>(Shape2D::Box({1, 2}, {0.5f, 0}));
    Body2D& body = stone.Add<Body2D>(BodySettings{.mass = 3, .linearDamping = 0.5f});
    body.velocity = {3, 4};
    body.angularVelocity = 90;
    for (int frame = 0; frame < 10; ++frame) world.Step();
    EXPECT_EQ(stone.position, Vec3());

    b2World other(ToBox2D(earthGravity));
    const b2Body* copy = CopyBody(*BodiesOf(separate.Native()).back(), other);
    for (int step = 0; step < 20; ++step) {
        other.Step(Time::physicsSeconds, 8, 3);
        separate.Step(Time::physicsSeconds);
    }
    EXPECT_FLOAT_EQ(copy->GetMass(), 3);
    EXPECT_NEAR(glm::distance(FromBox2D(copy->GetPosition()), Vec2(stone.position)), 0, 1e-4f);
}

TEST_F(Physics2D, APressReachesOnlyTheFrontmostColliderUnderTheFinger) {
    Object& view = CreateObject("View");
    view.Add<Camera>().zoom = 100;
    view.Add<PressNotices>();
    std::string pressed;
    for (const auto& [name, z] : {std::pair{"near", -1.f}, {"far", 1.f}}) {
        Object& piece = view.Child(name);
        piece.position = {2, 0, z};
        piece.rotation.z = 90;
        piece.Add<Collider2D>(Shape2D::Box({4, 1})).pressed.Connect(piece, [&] { pressed += piece.name; });
    }
    // Turned by 90 degrees and zoomed by 100, the boxes cover x from 150 to 250 and y from -200 to
    // 200 on the stage. The first point would hit only an unturned box, and the second hits both
    // pieces, of which the one in front takes the press.
    for (const Vec2 point : {Vec2(350, 0), Vec2(200, 150)}) {
        GetInput().QueueDown(0, point);
        GetInput().QueueUp(0);
        for (int frame = 0; frame < 3; ++frame) world.Step();
    }
    EXPECT_EQ(pressed, "near");
    EXPECT_EQ(Physics().CollidersAlong({0, 0}, {5, 1}).size(), 2);
}

} // namespace
} // namespace engine
