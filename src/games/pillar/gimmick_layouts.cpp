/*
 * Assembles the pieces that act on the ball: each LayOut function gives a spot its behaviour, its
 * sensor and its pictures. Most of the behaviour lives in the gimmick components, but the glove's
 * timing and the balloon's string are here. Looks are mostly kept on child objects, so that
 * animating a picture leaves the sensors where they are.
 */
#include <cmath>

#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "games/pillar/gimmicks/ball_movers.h"
#include "games/pillar/gimmicks/boxing_glove.h"
#include "games/pillar/gimmicks/portal.h"
#include "games/pillar/pictures.h"
#include "games/pillar/piece_layouts.h"

// The pieces that move or change the ball.
namespace pillar {
namespace {

using namespace engine;

// The string from a balloon to whatever its spring holds.
class BalloonString : public Drawable {
public:
    explicit BalloonString(SpringJoint2D& spring) : spring(spring) {}

    void Draw(Painter& painter) override {
        // The spring may hold nothing yet, or a body that has since gone; no string is drawn then.
        if (!spring->connectedBody || !spring->connectedBody->IsLive()) return;
        // Drawing happens in the balloon's own space, so the held body's world position has to be
        // converted.
        painter.DrawLine({0, -0.6f}, object->ToLocal(spring->connectedBody->object->WorldPosition()), 0.05f);
    }

private:
    Ref<SpringJoint2D> spring;
};

// Rests, shivers as a warning, punches at an even speed and draws back harmlessly.
class GloveSwing : public Component {
public:
    Ref<Object> glove;
    Ref<Object> picture;
    Ref<Object> coil;
    Ref<Collider2D> fist;
    // How far the glove travels along the spot's own x axis, which LayOutGlove turns towards the
    // target.
    float reach = 0;

    void Start() override { StartRoutine(Swing()); }

    // Stretches the coil between the box and the glove's cuff. With the glove at 0 the gap is 0.3,
    // so the 1.23 long picture is scaled to about 0.24 and centred at -0.75.
    void LateUpdate() override {
        constexpr float coilLength = 92 / pixelsPerUnit;
        constexpr float cuff = 0.6f;
        const float length = glove->position.x - cuff - boxX;
        coil->position.x = boxX + length / 2;
        coil->scale.x = length / coilLength;
    }

    static constexpr float boxX = -0.9f;

private:
    // One round takes 2.4 seconds, and the fist can hit during only the last 0.21 of them. The
    // loop disables it again before the glove is drawn back.
    Routine Swing() {
        for (;;) {
            fist->SetEnabled(false);
            co_await Seconds(0.15f);
            // Drawing back takes 0.6 of the 1.5 seconds waited next, so the glove rests for 0.9
            // before it shivers.
            TweenMoveX(*glove, 0, 0.6f).With(Ease::InOutSine);
            co_await Seconds(1.5f);
            // Shakes the picture and not the glove, so the colliders hold still during the
            // warning.
            TweenShake(*picture, &Object::rotation, {0, 0, 9}, 0.45f, {.vibrato = 20, .fades = false});
            co_await Seconds(0.5f);
            Tween punch = TweenMoveX(*glove, reach, 0.25f).With(Ease::Linear);
            // Until it has moved for a frame the glove has no speed to hit with.
            co_await Seconds(0.04f);
            fist->SetEnabled(true);
            // The 0.04 seconds above are part of the punch's 0.25; this waits for the rest.
            co_await punch;
        }
    }
};

Object& AddPortalEffect(Object& end, Between speed) {
    Object& effect = end.HiddenChild("Effect");
    effect.order = order::effects;
    effect.Add<Particles>(
        ParticleDef{.art = "ui/sparkle", .speed = speed, .drag = 3, .colors = {white, Rgb(0xFFE0A0)}});
    return effect;
}

// Each end gets both effects, with the outgoing sparkles faster than the incoming ones.
Game::Portal& AddPortal(Object& spot, const Piece& piece, Vec2 at, std::string_view art, float spinSeconds) {
    Object& end = spot.Child("Portal", {.at = at});
    auto& portal = end.Add<Game::Portal>();
    end.Add<Collider2D>(Sensor(Shape2D::Circle(portalRadius)));
    AddSpin(AddPicture(AddPieceLook(end, piece), art), spinSeconds);
    portal.inEffect = AddPortalEffect(end, {80, 200});
    portal.outEffect = AddPortalEffect(end, {250, 450});
    return portal;
}

} // namespace

void LayOutTrampoline(Object& spot, const Piece& piece) {
    spot.Add<Game::Trampoline>().yforce = piece.force;
    spot.Add<Collider2D>(Sensor(Shape2D::Box({1, 0.4f})));
    // The pad starts squashed to 0.4, springs up to 1.48 at t = 0.2 and swings ever less until it
    // is back at 1 when t = 1.
    const auto recoil = [](Object& pad, float t) { pad.scale.y = 1 - 0.6f * (1 - t) * std::cos(5 * pi * t); };
    AddPicture(AddPieceLook(spot, piece), "pillar/trampoline", {0, 0.08f})
        .Add<Animator>()
        .Define("Idle", {.pose = [](Object&, float) {}})
        .Define("Recoil", {.seconds = 0.5f, .pose = recoil})
        .DefineTrigger("Play", "Recoil");
}

void LayOutBelt(Object& spot, const Piece& piece) {
    constexpr float length = 2.5f, arrowSpacing = 0.4f;
    spot.Add<Game::ConveyerBelt>();
    // At 0.64 high the sensor reaches 0.1 past each face of a plank it is centred on, so a ball
    // resting on the surface touches it.
    spot.Add<Collider2D>(Sensor(Shape2D::Box({length, plankThickness + 0.2f})));
    Object& look = AddPieceLook(spot, piece);
    AddPicture(look, "pillar/belt");
    Object& arrows = look.Child("Arrows");
    for (int arrow = -2; arrow < 2; ++arrow) AddPicture(arrows, "pillar/belt_arrow", {arrow * arrowSpacing, 0});
    // Lasting spacing / speed, the loop moves the arrows exactly as fast as the belt. They start
    // at -0.8, -0.4, 0 and 0.4 and shift by one spacing. The first fades in while the last fades
    // out, so the end of a round looks like its beginning and the restart doesn't show.
    AddLoop(arrows, arrowSpacing / Game::ConveyerBelt::speed, [](Object& row, float t) {
        row.position.x = arrowSpacing * t;
        row.Children().front()->opacity = t;
        row.Children().back()->opacity = 1 - t;
    });
}

void LayOutSizeShifter(Object& spot, const Piece& piece) {
    using Type = Game::SizeShifter::SIZE_SHIFT_TYPE;
    // Every kind other than Grow is laid out as a shrinker.
    const bool grows = piece.kind == PieceKind::Grow;
    spot.Add<Game::SizeShifter>().sizeShiftType = grows ? Type::GROW : Type::SHRINK;
    spot.Add<Collider2D>(Sensor(Shape2D::Circle(0.5f)));
    AddBob(AddPicture(AddPieceLook(spot, piece), grows ? "pillar/grow" : "pillar/shrink"), 0.08f, 1.6f);
}

// It bears more than half of the ball's weight, so every hop becomes a leap.
void LayOutBalloon(Object& spot) {
    // A fifth of the ball's mass with a gravity scale of -2.8 lifts 0.56 of the ball's weight.
    // Changing either number changes that share.
    spot.Add<Body2D>(BodySettings{
        .mass = ballMass / 5, .gravityScale = -2.8f, .linearDamping = 1.5f, .fixedRotation = true, .canSleep = false});
    // Nothing is attached to the spring here, and the string stays undrawn until something is.
    auto& spring = spot.Add<SpringJoint2D>();
    spring.distance = 1.7f;
    spring.frequency = 2;
    spring.dampingRatio = 0.6f;
    spot.Add<Game::SpringJointedPlayer>();
    Object& look = AddSmoothed(spot);
    look.Add<BalloonString>(spring);
    AddPicture(look, "pillar/balloon");
}

void LayOutPortals(Object& spot, const Piece& piece) {
    auto& handler = spot.Add<Game::PortalHandler>();
    // The entrance sits on the spot itself. The exit is a child of the same spot, so its place is
    // given as the offset from there. They spin in opposite directions.
    handler.portalIn = AddPortal(spot, piece, {}, "pillar/portal_in", 3);
    handler.portalOut = AddPortal(spot, piece, piece.to - piece.at, "pillar/portal_out", -3);
}

void LayOutGlove(Object& spot, const Piece& piece) {
    // After this turn the spot's x axis points at the target, so the box, the coil and the punch
    // need only x positions.
    spot.rotation.z = AngleOf(piece.to - piece.at);
    auto& swing = spot.Add<GloveSwing>();
    swing.reach = glm::distance(piece.at, piece.to);
    swing.coil = AddPicture(spot, "pillar/coil");
    AddPicture(spot, "pillar/glove_box", {GloveSwing::boxX, 0});

    Object& glove = spot.Child("Glove");
    swing.glove = glove;
    // This wider sensor stays on all the time; the fist's smaller one below is the one GloveSwing
    // switches.
    glove.Add<Collider2D>(Sensor(Shape2D::Circle(0.8f)));
    swing.picture = AddPicture(AddPieceLook(glove, piece), "pillar/glove");
    // Aiming left turns the whole spot by about 180 degrees, which puts the picture upside down;
    // mirroring it in y undoes that.
    if (piece.to.x < piece.at.x) swing.picture->scale.y = -1; // Thumb down on either side.
    Object& fist = glove.Child("Fist");
    swing.fist = fist.Add<Collider2D>(Sensor(Shape2D::Circle(0.55f)));
    glove.Add<BoxingGlove>().hitCollider = fist.Add<BoxingGloveHitCollider>();
}

} // namespace pillar
