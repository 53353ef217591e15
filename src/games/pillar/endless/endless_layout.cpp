/*
 * Lays out the endless game: the field, the counters and the ball, then what falls, the tutorial
 * and the touch control. The two generators are given layout functions, one for fish and one for
 * blades, to build the things they drop. The pieces of play hang on the camera's object, where
 * effects can find the camera above them.
 */
#include "framework/kit/kit.h"
#include "games/common/board_piece.h"
#include "games/pillar/endless/endless_game.h"
#include "games/pillar/pictures.h"
#include "games/pillar/standalone/scenes.h"

namespace pillar {
namespace {

using namespace engine;
namespace Endless = PX::Game;

// Low enough to see what is coming.
constexpr Heights heights{.maxWaterHeight = -1.5f, .minWaterHeight = -4.4f};

// Answers its picture.
Object& LayOutFalling(Object& root, std::string kind, std::string_view art, float radius) {
    constexpr float enlargement = 1.25f; // So that the smallest size is still easy to see.
    root.order = order::pieces;
    root.Add<games::BoardPiece>(std::move(kind));
    root.Add<Endless::ItemMovement>();
    // Collider and picture grow by the same factor, so that a thing is hit where it is seen.
    root.Add<Collider2D>(Sensor(Shape2D::Circle(radius * enlargement), layer::ball | layer::plank)).layers =
        layer::cargo;
    Object& look = root.Child("Look");
    // A kinematic body is not pulled by gravity, which leaves the fall to ItemMovement.
    look.Add<SmoothMotion>(root.Add<Body2D>(BodySettings{.type = BodyType::Kinematic}));
    Object& picture = AddPicture(look, art);
    picture.SetScale(enlargement);
    return picture;
}

void LayOutFallingFish(Object& root) {
    auto& item = root.Add<Endless::ItemBehavior>();
    item.destroyFX = Effect::Pop;
    // Only the picture is tilted; the collider and the bubbles keep their place.
    LayOutFalling(root, "fish", "pillar/fish_in_bubble", itemRadius)
        .Add<PX::Util::RotationRandomizer>()
        .rotationSpread.z = 30;
    Object& bubbles = root.Child("Bubbles", {.at = {0, 0.8f}});
    // TakeSize scales the whole root, down to 0.4 for the smallest fish, and the bubbles should
    // not shrink with it.
    bubbles.Add<PX::Util::IgnoreParentScaleComponent>();
    bubbles.Add<Particles>(BubbleStream(3));
    item.particlePart = bubbles.Add<Endless::FX::FusedParticle>();
}

void LayOutFallingBlade(Object& root) {
    root.Add<Endless::ObstacleBehavior>().destroyFX = Effect::Puff;
    // The spin goes on the picture alone, as the round collider has no need to turn.
    LayOutFalling(root, "spinner", "pillar/spinner", spinnerRadius).Add<PX::Util::SpinRandomizer>();
}

void LayOutHighlight(Object& root) {
    Object& ring = AddPicture(root, "ui/touch_ring");
    ring.Get<Sprite>()->color = kit::coral;
    ring.order = -1;
    ring.SetScale(1.8f);
    kit::Breathe(ring, 0.15f, 0.8f);
}

void AddBall(Object& stage, Object& hud) {
    // Uses the same heights that the field stands at, so that the ball starts at rest on it;
    // change them together.
    auto& ball = stage.Child(ballName, {.at = RestingBall(heights)}).Add<Endless::PlayerBehavior>();
    LayOutBall(ball);
    ball.object->Add<games::BoardPiece>("ball");
    // The ball's processDeath burns this fuse to remove the ball, so it has to be set here.
    ball.selfFuse = ball.object->Add<Endless::FX::FusedObject>();
    // Both counters must be in place before the ball's Start, which writes the first scores into
    // them.
    ball.scoreCounter = AddStandAloneCounter(hud, ItemIconArt(false), -105);
    ball.bestScoreCounter = AddStandAloneCounter(hud, "icons/trophy", 135);
}

Object& AddTutorialHands(Object& scene) {
    Object& canvas = kit::Layer(scene, "Tutorial");
    canvas.Add<Common::Tuto::scFmpTuto>().canvas = canvas.Get<Canvas>();
    Object& hands = canvas.HiddenChild("Hands", {.at = {0, -200}});
    for (const float x : {-140.f, 120.f}) kit::HintHand(hands, {.at = {x, 0}});
    AddHoldWords(hands, {0, -185}, 260);
    hands.Add<Endless::FX::FusedObject>();
    TweenFade(hands, 0, 0.5f).Id("fade_anim");
    return hands;
}

} // namespace

void LayOutEndlessGame(Object& scene) {
    auto& game = scene.Child("Field").Add<Endless::GameControl>();
    LayOutField(game);
    game.Stand(heights);
    Object& stage = *game.camera->object;
    Object& hud = AddStandAloneHud(scene);
    // The name is taken from the tutorial's own constant, so that the two stay the same.
    hud.name = Common::Tuto::scFmpTuto::uiCameraName;
    AddBall(stage, hud);

    stage.Child("Fish").Add<Endless::ItemGenerator>().itemsToGenerate = {LayOutFallingFish};
    auto& blades = stage.Child("Blades").Add<Endless::ObstacleGenerator>();
    // Each blade is built by this function, which gives it its collider, its picture and the
    // behaviour that ends the game.
    blades.itemsToGenerate = {LayOutFallingBlade};
    blades.highlightObject = LayOutHighlight;
    // As often as the fish, they could not be dodged.
    blades.minDelayToGenerate = 2;
    blades.maxDelayToGenerate = 3.2f;

    // Comes after the blades because it holds a reference to their generator.
    auto& tutorial = scene.Child("TutorialControl").Add<Tutorial::TutorialControl>();
    tutorial.tutorialFingerObject = AddTutorialHands(scene);
    tutorial.obstacleGenerator = blades;

    auto& touch = stage.Add<Endless::TouchControl>();
    touch.screenCamera = game.camera;
    touch.tutorialControl = tutorial;
    // The game passes each touch to the pillar at that position, and ignores it once play is over.
    touch.touched.Connect(game, &Endless::GameControl::onTouchInput);
}

} // namespace pillar
