/*
 * Draws a theme's animal, in its room or alone, by posing a baked figure on each draw. A subclass
 * describes the view in CurrentStage; Draw hands it to Fetch, which orders a new bake when the
 * look or the detail changes and keeps the old figure on show meanwhile. The pose is a blend from
 * the moment the motion last changed, so Begin has to freeze the old pose before it switches.
 */
#include "housing/art/animal_figure.h"

#include "engine/scene/time.h"
#include "housing/art/house_art.h"
#include "housing/art/room_catalogue.h"
#include "housing/art/room_picture.h"

namespace housing {
namespace {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

constexpr float blendSeconds = .35f;
constexpr float smallPixelsPerUnit = 40;
constexpr std::size_t keptFigureBytes = 12 << 20;

// In the figure's units: what it may cover, with a tail, a tall hat and a jump, and the height of the middle of that.
constexpr Vec2 figureReach{3.9f, 5.7f};
constexpr float figureMiddle = 2.25f;
constexpr float highestJump = 1.05f;
constexpr float previewRoam = .7f;

auto& figures = engine::Static(engine::Commissions<engine::FigureMesh, engine::Figure>(keptFigureBytes));

// A soft patch, given as its middle and two half-axes.
void DrawShadow(engine::Painter& painter, Vec2 middle, Vec2 across, Vec2 along, float strength) {
    constexpr std::uint32_t sides = 16;
    constexpr engine::Color tint = engine::Rgb(0x5C2430);
    // Corner 0 is the middle, and each side adds an inner corner and a rim corner. The strength
    // falls from full to .8 at 55% of the way out, then to nothing at the rim.
    std::vector<engine::Corner> corners{{{middle, 0}, {}, engine::WithAlpha(tint, strength)}};
    std::vector<std::uint32_t> indices;
    for (std::uint32_t side = 0; side < sides; ++side) {
        const Vec2 turn = engine::Direction(360.f * side / sides), out = across * turn.x + along * turn.y;
        corners.push_back({{middle + out * .55f, 0}, {}, engine::WithAlpha(tint, strength * .8f)});
        corners.push_back({{middle + out, 0}, {}, engine::WithAlpha(tint, 0)});
        // The modulo closes the ring: side 15 has its inner corner at 31 and joins back to 1.
        const std::uint32_t inner = 1 + 2 * side, next = 1 + 2 * ((side + 1) % sides);
        indices.insert(indices.end(), {0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
    }
    painter.DrawTriangles(nullptr, corners, indices);
}

} // namespace

Vec2 AnimalFigure::Stage::Project(Vec3 point) const {
    return at + (Vec2(engine::TransformPoint(camera.View() * place, point)) - camera.centre) * scale;
}

void AnimalFigure::Play(std::string_view state) {
    if (const auto named = MotionNamed(state)) return Begin(*named);
    engine::LogError("An animal has no motion '{}'", state);
}

// Asking for the motion that already plays changes nothing, so its loop does not restart.
void AnimalFigure::Begin(Motion next) {
    if (next == motion) return;
    const double now = engine::Time::Unscaled();
    // This must come before the start time and the motion change, since PoseWhen reads both. A
    // change in the middle of a blend therefore goes on from the blended pose.
    startPose = PoseWhen(now);
    startTime = now;
    motion = next;
}

AnimalPose AnimalFigure::PoseWhen(double time) const {
    // PoseTime rounds down, so the time can lie just before the start; it then counts as 0.
    const float seconds = static_cast<float>(glm::max(0., time - startTime));
    const float life = static_cast<float>(time) + 1.7f * theme; // So that neighbours do not blink together.
    return BlendPoses(startPose, PoseAt(motion, seconds, life), glm::smoothstep(0.f, blendSeconds, seconds));
}

// A small or resting animal is posed less often than every frame, and its neighbours in other frames than it.
double AnimalFigure::PoseTime(bool small) const {
    const bool resting = motion == Motion::Idle && engine::Time::Unscaled() > startTime + blendSeconds;
    const int period = (small ? 2 : 1) * (resting ? 2 : 1);
    const std::int64_t frame = std::llround(engine::Time::Unscaled() / engine::Time::frameSeconds);
    // Steps the clock back to the last frame in which this animal is posed. With theme 1 and a
    // period of 4, frames 7 to 10 all give 7, and frame 11 gives 11.
    return static_cast<double>(frame - (frame + theme) % period) * engine::Time::frameSeconds;
}

void AnimalFigure::Fetch(engine::Painter& painter, const Stage& stage) {
    const int width = detail.Pick(painter, stage.extent.x * stage.scale, largestRoomScale);
    // Room and preview animals share one store, so the subject tells them apart as well as the
    // theme. The version holds what alters the look: accessory, time of day, width and furnishing.
    const std::string subject = fmt::format("Animal {} {}", theme, stage.room ? "at home" : "alone");
    const std::string version = fmt::format("{} {} {} {}", accessory, static_cast<int>(stage.time), width,
                                            stage.room ? DigitsOf(*stage.room) : "");
    if (!wanted || wanted->version != version) {
        // The bake captures copies and not `this`, so it does not depend on what happens to the
        // animal after the order.
        const auto bake = [theme = theme, accessory = accessory, stage, width] {
            const RoomDesign& design = DesignOf(theme);
            engine::ModelCamera camera = stage.camera;
            // The picture is baked at twice the picked width, and halving before rounding keeps
            // both sides even. An extent of 3.9 by 5.7 at width 100 gives 200 by 292 pixels.
            camera.pixelsPerUnit = 2 * width / stage.extent.x;
            camera.size = 2 * glm::ivec2(glm::round(stage.extent * camera.pixelsPerUnit / 2.f));
            return engine::BakeFigure(LookingUp(DressedAnimal(design.animal, accessory, *ModelKit()), camera.pitch),
                                      stage.place, stage.room ? design.Furnished(*stage.room) : engine::Model(), camera,
                                      stage.time);
        };
        wanted = figures.Place({subject, version, bake, shown != nullptr});
    }
    if (auto figure = figures.Collect(wanted)) shown = std::move(figure);
    if (!shown) shown = figures.StandIn(subject);
    if (wanted->IsPending()) painter.MarkIncomplete();
}

void AnimalFigure::Draw(engine::Painter& painter) {
    const Stage stage = CurrentStage();
    // Leaving before Fetch means that an animal out of view orders no bake.
    if (!painter.Shows(engine::Rect::Around(stage.at, stage.extent * stage.scale))) return;
    Fetch(painter, stage);
    if (!shown) return;
    const double time = PoseTime(painter.PixelsPerUnit() * stage.scale < smallPixelsPerUnit);
    const AnimalPose pose = PoseWhen(time);
    // A newly collected figure has not had this pose yet, so a changed stamp forces posing even
    // when the time is the same.
    if (time != posedTime || shown->Stamp() != posedStamp) {
        shown->Pose(JointPlaces(pose, shown->joints, stage.place * BodyPlace(pose, shown->joints, stage.roam)));
        posedTime = time;
        posedStamp = shown->Stamp();
    }
    // The shadow stays on the floor at height 0 while the body lifts. At the top of a jump, with a
    // lift of 1.05, its radius shrinks from 1.25 to about .88 and its strength from .34 to about
    // .17.
    const Vec3 floor(pose.x * stage.roam, 0, pose.z * stage.roam + .1f);
    const float radius = 1.25f / (1 + .4f * pose.lift);
    const Vec2 middle = stage.Project(floor);
    DrawShadow(painter, middle, stage.Project(floor + Vec3(radius, 0, 0)) - middle,
               stage.Project(floor + Vec3(0, 0, radius)) - middle, .34f / (1 + pose.lift));
    shown->Draw(painter, engine::Rect::Around(stage.at, stage.extent * stage.scale));
}

RoomAnimal::RoomAnimal(RoomPicture& room) : AnimalFigure(room.theme), room(&room) {}

// Taken from the seat and not from the pose, so the point holds still while the animal jumps or
// walks.
Vec2 RoomAnimal::HeadPoint() const {
    return CurrentStage().Project({0, 3.4f, 0});
}

Vec2 RoomAnimal::SeatPoint() const {
    return CurrentStage().Project({});
}

AnimalFigure::Stage RoomAnimal::CurrentStage() const {
    const AnimalDesign& design = DesignOf(theme).animal;
    // The reach is scaled to the room, then widened by the walk. With a scale of .64 and a roam of
    // .4 the picture is about 3.3 wide and 3.84 high, and the roam becomes .625 in the figure's
    // own units.
    Stage stage{.camera = RoomCamera(1),
                .extent = figureReach * Vec2(1, .92f) * design.scale + Vec2(2, 1.2f) * design.roam,
                .place = SeatPlace(design),
                .roam = design.roam / design.scale,
                .at = ProjectInRoom(design.seat + Vec3(0, figureMiddle * design.scale, 0)) * houseScale,
                .scale = houseScale,
                .time = houseTime,
                .room = room ? room->Shown() : Furnishing{}};
    // Centres the camera on the animal. Project subtracts this centre and adds `at` again, so the
    // two cancel and its points are in the room's own units.
    stage.camera.centre += stage.at / houseScale;
    return stage;
}

AnimalFigure::Stage PreviewAnimal::CurrentStage() const {
    // A moving animal gets 5.3 by 6 units. One that keeps still gets 3.9 by 4.95, without the
    // headroom for a jump, and so appears larger.
    const Vec2 extent = figureReach + (moves ? Vec2(2 * previewRoam, .3f) : Vec2(0, .3f - highestJump));
    const Vec2 fit = object->Size() / extent;
    // Lowering the middle by half the removed headroom keeps the bottom edge at -.9 in both cases.
    const float middle = figureMiddle - .15f - (moves ? 0 : highestJump / 2);
    return {.camera = {.yaw = -8, .pitch = 16, .centre = {0, middle}},
            .extent = extent,
            .roam = moves ? previewRoam : 0,
            .scale = glm::min(fit.x, fit.y)};
}

} // namespace housing
