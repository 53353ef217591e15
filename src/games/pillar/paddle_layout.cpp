/*
 * Builds the four kinds of plank, each under a root of its own that carries the matching
 * GamePaddle. The bars start as kinematic bodies, which hold still until Release makes them
 * dynamic, and their pictures hang on smoothed children. BuildPaddle picks the layout by kind,
 * sets the root's height and lastly calls Init, which for hinged planks takes the moving parts out
 * from under the root.
 */
#include "engine/scene/templates.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "games/pillar/paddle.h"
#include "games/pillar/pictures.h"

namespace pillar {
namespace {

using namespace engine;
using namespace Game;

constexpr float plankMass = 5 * ballMass;
constexpr float postLength = 12;

// Gravity is off because Carry sets the bar's whole speed, and the bar may not sleep, since it has
// to answer the pillars at every step. It collides with the ball and cargo layers alone.
Body2D& AddBar(Object& root, std::string name, float length, float x = 0) {
    Object& bar = root.Child(std::move(name), {.at = {x, 0}});
    bar.tag = tag::paddleBar;
    bar.order = order::plank;
    bar.Add<Collider2D>(ColliderSettings{.shape = Shape2D::Box({length, plankThickness}, {}, 0.15f),
                                         .friction = 1,
                                         .layers = layer::plank,
                                         .meets = layer::ball | layer::cargo});
    return bar.Add<Body2D>(
        BodySettings{.type = BodyType::Kinematic, .mass = plankMass, .gravityScale = 0, .canSleep = false});
}

Object& AddWholeBar(GamePaddle& paddle) {
    // Giving both sides the same body is what tells Carry to steer it just once.
    paddle.leftBody = paddle.rightBody = AddBar(*paddle.object, "PlankBody", plankLength);
    return AddSmoothed(*paddle.leftBody->object);
}

void AddPost(Object& root, float topY) {
    // The picture is placed by its middle: a post 12 long with its top at 0 is centred at -6.
    AddPicture(root, "pillar/post", {0, topY - postLength / 2}).order = order::pipes;
}

void LayOutPlain(Object& root) {
    AddPicture(AddWholeBar(root.Add<GamePaddle>()), "pillar/plank");
}

// Passes the counter's contacts up to the plank, since the area has to ride on the plank's body.
class CrossingArea : public Component, public ContactListener {
public:
    explicit CrossingArea(BreakingGamePaddle& paddle) : paddle(paddle) {}
    void OnTriggerEnter(Collider2D& other) override { paddle->OnTriggerEnter(other); }
    void OnTriggerExit(Collider2D& other) override { paddle->OnTriggerExit(other); }

private:
    Ref<BreakingGamePaddle> paddle;
};

void LayOutBreaking(Object& root, int crossings) {
    auto& paddle = root.Add<BreakingGamePaddle>();
    Object& look = AddWholeBar(paddle);
    paddle.uncollapsedPaddle = paddle.leftBody->object;
    for (const float side : {-1.f, 1.f}) {
        const Vec2 middle{side * plankLength / 4, 0};
        // One picture serves both halves: the scale is 1 on the left and -1, mirrored, on the
        // right.
        AddPicture(look, "pillar/plank_half", middle).scale.x = -side;

        Object& half = root.HiddenChild("BrokenHalf", {.at = middle});
        half.order = order::plank;
        auto& body = half.Add<Body2D>();
        // Set now for the moment when Collapse shows the halves: they part at 0.6 to either side,
        // drop at 1 and turn opposite ways.
        body.velocity = {side * 0.6f, -1};
        body.angularVelocity = side * 80;
        AddPicture(AddSmoothed(half), "pillar/plank_half").scale.x = -side;
        paddle.collapsedPaddles.push_back(half);
    }

    // Tall enough that a hop does not count as leaving it.
    Object& area = paddle.uncollapsedPaddle->Child("Crack");
    // Centred 3 up, the box of height 6 reaches from the bar's middle line to 6 above it, and
    // being a child of the bar it tilts along.
    area.Add<Collider2D>(Sensor(Shape2D::Box({0.2f, 6}, {0, 3})));
    area.Add<CrossingArea>(paddle);

    Object& badge = AddPicture(look, "pillar/crack_badge", {0, -0.2f});
    auto& number = badge.Child("Count").Add<Text>("", TextStyle{.size = 36, .color = Rgb(0xC63057)});
    paddle.countChanged.Connect(number, [&number, &badge](int count) {
        number.SetText(std::to_string(count));
        PunchScale(badge, 0.4f, 0.35f);
    });
    // Comes after the badge is connected, since the signal sent from here is what writes the first
    // number.
    paddle.SetCount(crossings);
}

void LayOutPinball(Object& root) {
    auto& paddle = root.Add<PinballGamePaddle>();
    // Each bar is centred half its length from the root, so the two meet at x = 0: the left one
    // spans -flipperLength to 0, the right one 0 to flipperLength.
    paddle.leftBody = AddBar(root, "LeftFlipperBody", flipperLength, -flipperLength / 2);
    paddle.rightBody = AddBar(root, "RightFlipperBody", flipperLength, flipperLength / 2);
    for (const Ref<Body2D>& flipper : {paddle.leftBody, paddle.rightBody}) {
        AddPicture(AddSmoothed(*flipper->object), "pillar/flipper");
        // Init detaches what is listed here. The post and the hinge are left out and so stay with
        // the root.
        paddle.paddles.emplace_back(flipper->object);
    }
    AddPost(root, -flipperHingeDrop);
    AddPicture(root, "pillar/hinge", {0, -flipperHingeDrop - 0.12f}).order = order::plank + 1;
}

void LayOutPinwheel(Object& root) {
    auto& paddle = root.Add<PinwheelGamePaddle>();
    AddPicture(AddWholeBar(paddle), "pillar/pinwheel_bar");
    paddle.paddles.emplace_back(paddle.leftBody->object);
    AddPost(root, 0);
    Object& wheel = AddPicture(root, "pillar/pinwheel");
    wheel.order = order::plank + 1;
    // A clockwise turn every 4 seconds, for show; it does not follow the tilt of the bar.
    AddSpin(wheel, -4);
}

} // namespace

GamePaddle& BuildPaddle(Object& field, PlankKind kind, int crossings, float pillarHeight) {
    Object& built = Build(field, "Paddle", [&](Object& root) {
        root.tag = tag::paddleBar;
        switch (kind) {
            case PlankKind::Plain: return LayOutPlain(root);
            case PlankKind::Breaking: return LayOutBreaking(root, crossings);
            case PlankKind::Pinball: return LayOutPinball(root);
            case PlankKind::Pinwheel: return LayOutPinwheel(root);
        }
    });
    GamePaddle& paddle = *built.Get<GamePaddle>();
    // The height has to be set before Init: parts that Init detaches no longer follow the root and
    // would be left at the old height.
    paddle.SetFirstPosition(pillarHeight + plankAbovePillar);
    paddle.Init();
    return paddle;
}

} // namespace pillar
