/*
 * Builds the field's scene: sky, camera, two pillars with their fountains, and the sea.
 * LayOutField sets the order, because the fountains hang under the camera's object and the pillars
 * are found by name at the end. Afterwards each WaterJet follows its pillar or the plank by
 * itself, working out the water's top in LateUpdate and drawing up to it in Draw.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/scene/time.h"
#include "engine/tween/animator.h"
#include "framework/kit/kit.h"
#include "games/pillar/effects.h"
#include "games/pillar/field.h"
#include "games/pillar/pictures.h"

namespace pillar {
namespace {

using namespace engine;

// The water from a pipe's mouth up to the plank, or to the pillar's own height where there is no plank.
class WaterJet : public Drawable {
public:
    WaterJet(Field& field, Game::PillarControl& pillar, Side side) : field(field), pillar(pillar), side(side) {}

    // LateUpdate uses this without a check, so it has to be set as soon as the jet is added.
    Ref<Object> foam;

    void LateUpdate() override {
        const Body2D& body = *pillar->pillarRigidbody;
        const std::optional<Pose> plank = field->paddle.Alive() ? field->paddle->PoseOver(side) : std::nullopt;
        // The water aims 0.1 below the plank's centre line at this pillar's x, or 0.7 above the
        // pillar's body. The floor of 0.45 above the mouth used below matches the 0.45 that Draw
        // takes off, so the column's target height is never negative.
        const float wanted = plank ? plank->HeightAt(SignOf(side) * pillarX) - 0.1f : body.object->position.y + 0.7f;
        // Easing hides both the physics steps and the jump from one level to the next.
        top = glm::mix(top, std::max(wanted, Mouth() + 0.45f), 0.55f);
        // Moves a fifth of the way each frame, so the foam swells and settles gradually when the
        // pillar passes a speed of 2 or drops below it.
        churn = glm::mix(churn, std::abs(body.velocity.y) > 2 ? 1.f : 0.f, 0.2f);

        const float time = static_cast<float>(Time::Scaled());
        foam->position.y = top - 0.42f;
        // The foam leans with the plank and eases back to level when there is none.
        foam->rotation.z = glm::mix(foam->rotation.z, plank ? plank->angle : 0, 0.55f);
        foam->scale = {1 + 0.14f * churn + 0.03f * std::sin(11 * time), 0.9f + 0.05f * std::sin(15 * time + 1), 1};
    }

    void Draw(Painter& painter) override {
        const float crest = top - 0.45f;
        painter.DrawArt(column, {{-0.69f, Mouth()}, {0.69f, crest}});
        constexpr float spacing = 1.7f;
        // Streaks climb 4.5 units a second and wrap after 1.7, about every 0.38 seconds. The wrap
        // equals the spacing, so each streak lands where the one above it was and the restart
        // doesn't show.
        const float risen = std::fmod(static_cast<float>(Time::Scaled()) * 4.5f, spacing);
        // Each lane is an x and a starting offset. Half a spacing between the lanes makes their
        // streaks alternate, and taking x from the opacity gives 0.82 on the left and 0.43 on the
        // right.
        for (const Vec2 lane : {Vec2{-0.2f, 0}, Vec2{0.19f, -spacing / 2}}) {
            // The second lane's offset can start it below the pipe, so the check inside skips a
            // streak until it has risen to the mouth.
            for (float y = Mouth() - 0.5f + lane.y + risen; y < crest - 0.3f; y += spacing)
                if (y > Mouth() - 0.5f)
                    painter.DrawArt(streak, Rect::Around({lane.x, y}, {0.15f, 0.9f}), WithAlpha(white, 0.62f - lane.x));
        }
    }

private:
    // The pipe and the water share the fountain as parent, and the fountain stands at height 0 on
    // the stage, so this height compares directly with those of the pillar and the plank.
    float Mouth() const { return pillar->pipeHandler->object->position.y; }

    Ref<Field> field;
    Ref<Game::PillarControl> pillar;
    Side side;
    const Art& column = LoadArt("pillar/jet");
    const Art& streak = LoadArt("pillar/jet_streak");
    float top = 0;
    float churn = 0; // 1 while the pillar moves.
};

// The pillar's body and its fountain are siblings on the stage. The pipe therefore doesn't ride
// along when the body moves; only the jet's top follows it. The camera must exist before this is
// called.
Object& AddFountain(Field& field, Side side) {
    Object& stage = *field.camera->object;
    const Place place{.at = {SignOf(side) * pillarX, 0}};
    Object& body = stage.Child(side == Side::Left ? "LeftPillar" : "RightPillar", place);
    auto& pillar = body.Add<Game::PillarControl>();
    // Kinematic, so the ball and the plank can't push the pillar; it moves by the velocity it is
    // given.
    pillar.pillarRigidbody = body.Add<Body2D>(BodySettings{.type = BodyType::Kinematic, .canSleep = false});

    Object& fountain = stage.Child("Fountain", place);
    fountain.Add<kit::FadeIn>();
    Object& pipe = fountain.Child("Pipe");
    pipe.order = order::pipes;
    pillar.pipeHandler = pipe.Add<PipeHandler>();
    pillar.pipeHandler->redPipe = AddPicture(pipe, "pillar/pipe_red");
    pillar.pipeHandler->greenPipe = AddPicture(pipe, "pillar/pipe_green");
    pillar.pipeHandler->redPipe->SetActive(false);

    Object& water = fountain.Child("Water");
    water.order = order::jets;
    Object& foam = water.Child("Foam");
    foam.order = order::pipes;
    foam.Add<Particles>(ParticleDef{.art = "pillar/drop",
                                    .count = 7,
                                    .stream = true,
                                    .life{0.45f, 0.7f},
                                    .area{110, 0},
                                    .speed{60, 150},
                                    .direction = -90,
                                    .spread = 220,
                                    .gravity = 520,
                                    .size{0.5f, 0.9f}});
    AddPicture(foam, "pillar/foam", {0, 0.36f});
    water.Add<WaterJet>(field, pillar, side).foam = foam;

    Object& wash = AddPicture(fountain, "pillar/wash", {0, seaLevel + 0.05f});
    // One above the sea, so the wash is drawn over the water's surface.
    wash.order = order::sea + 1;
    AddBob(wash, 0.04f, 1.3f, SignOf(side));
    return fountain;
}

void AddSky(Object& screen) {
    Object& sky = kit::Layer(screen, "Sky", kit::depth::backdrop);
    sky.Child("Backdrop", {.at = {0, 250}, .size = {750, 1500}}).Add<Image>("pillar/backdrop", Fit::Cover);
    const struct {
        Vec2 at;
        float scale, opacity;
    } clouds[] = {{{-300, 335}, 1.15f, 0.8f}, {{320, 285}, 0.95f, 0.75f}, {{125, 385}, 0.5f, 0.55f}};
    for (const auto& [at, scale, opacity] : clouds) {
        Object& cloud = AddPicture(sky, "pillar/cloud", at);
        cloud.SetScale(scale);
        cloud.opacity = opacity;
    }
}

// In front of the ball, which sinks behind it. The drawings' origin is the design stage's top left corner.
void AddSea(Object& stage) {
    // This is (-5, 8.89) in field units. Children can then use the drawing's pixels: the whale's
    // (190, -1185) ends up at about (-2.47, -6.91) on the stage.
    Object& sea = stage.Child("Sea", {.at = Vec2{-375, 667} / pixelsPerUnit});
    sea.order = order::sea;
    // The wave slides 2 units in 5 seconds and starts over, so its drawing has to repeat every 2
    // units for the jump to stay hidden.
    AddLoop(AddPicture(sea, "pillar/wave"), 5, [](Object& wave, float t) { wave.position.x = 2 * t; });
    AddPicture(sea, "pillar/sea");
    AddBob(AddPicture(sea, "mascots/whale", Vec2{190, -1185} / pixelsPerUnit), 0.08f, 3.2f);
}

} // namespace

// AddFountain returns the fountain and leaves the field's pillar references alone, so
// FindMissingPillars must come after both calls.
void LayOutField(Field& field) {
    AddSky(*field.object);
    Object& stage = field.object->Child("FieldCamera");
    field.camera = stage.Add<Camera>(kit::depth::board);
    field.camera->zoom = field.camera->artPixelsPerUnit = pixelsPerUnit;
    field.centerTransform = stage.Child("Centre");
    field.gPipeLeft = AddFountain(field, Side::Left);
    field.gPipeRight = AddFountain(field, Side::Right);
    AddSea(stage);
    field.FindMissingPillars();
}

} // namespace pillar
