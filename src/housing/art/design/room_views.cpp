/*
 * Poses and frames rooms, pieces and animals, and hands back cameras, models, scenes or finished
 * pictures. RoomCamera is the one view of a room, and ProjectInRoom follows it so that points and
 * pictures agree. An animal is posed by LookingUp, then placed by SeatPlace for a room or framed
 * alone for a portrait. Poses are made on copies, so the designs passed in stay as they were.
 */
#include "housing/art/design/room_views.h"

#include <algorithm>

#include "engine/model/model_builder.h"

namespace housing {
namespace {

using engine::Mat4;
using engine::Model;

struct Accessory {
    std::string_view part;
    bool onHead; // Otherwise round the neck.
    bool coversCrest;
};

// An accessory's number is its place in this list, so 0 is the rabbit ears and 3 the scarf. A
// number outside the list makes at() throw.
constexpr std::array<Accessory, accessoryCount> accessories{{
    {"rabbit_ears", true, true},
    {"sunglasses", true, false},
    {"glasses", true, false},
    {"scarf", false, false},
    {"baseball_cap", true, true},
    {"straw_hat", true, true},
    {"knitted_hat", true, true},
}};

constexpr float portraitPitch = 12;

// Climbs from a joint through its parents until the name is met. A joint counts as following
// itself, and -1, which means no joint, follows nothing.
bool Follows(const Model& figure, int joint, std::string_view name) {
    while (joint >= 0 && figure.joints[joint].name != name) joint = figure.joints[joint].parent;
    return joint >= 0;
}

} // namespace

engine::ModelCamera RoomCamera(float pixelsPerUnit) {
    return {.centre = {0, -.46f}, .pixelsPerUnit = pixelsPerUnit, .size = glm::round(roomFrame * pixelsPerUnit)};
}

// The camera's centre is taken off so that the middle of the picture becomes 0, 0; the depth is
// dropped.
engine::Vec2 ProjectInRoom(engine::Vec3 point) {
    const engine::ModelCamera camera = RoomCamera(1);
    return engine::Vec2(engine::TransformPoint(camera.View(), point)) - camera.centre;
}

Model AccessoryModel(int accessory, const engine::ModelLibrary& kit) {
    return engine::BuildModel(kit, accessories.at(accessory).part);
}

Model DressedAnimal(const AnimalDesign& animal, int accessory, const engine::ModelLibrary& kit) {
    Model figure = animal.figure;
    if (accessory == noAccessory) return figure;
    const Accessory& worn = accessories.at(accessory);
    // The crest goes before the accessory is added, so only the figure's own shapes are
    // considered.
    if (worn.coversCrest)
        std::erase_if(figure.shapes, [&](const engine::Shape& shape) { return Follows(figure, shape.joint, "crest"); });
    const int head = figure.FindJoint("head");
    const Mat4 frame = figure.joints[head].frame;
    // A bird is much stouter at the neck.
    const float girth = figure.FindJoint("wing") >= 0 ? 1.27f : 1;
    // Keeps only the position of the head's frame, without its turn or scale, and widens the scarf
    // sideways but not in height.
    const Mat4 neck = engine::Moved(frame[3]) * engine::Scaled({girth, 1, girth});
    // What is on the head is given the head's joint, so that LookingUp tips it too; a scarf gets
    // none and stays put.
    figure.Add(AccessoryModel(accessory, kit), worn.onHead ? frame : neck, worn.onHead ? head : -1);
    return figure;
}

Mat4 SeatPlace(const AnimalDesign& animal) {
    // Read from right to left: scale, turn, then move. In another order the seat's own position
    // would be turned or scaled.
    return engine::Moved(animal.seat) * engine::TurnedY(41) * engine::Scaled(engine::Vec3(animal.scale));
}

Model LookingUp(Model figure, float pitch) {
    const engine::Vec3 centre = figure.joints[figure.FindJoint("head")].frame[3];
    // Turns about the head's centre by moving it to the origin and back. A pitch of 12 tips the
    // head by 7.44 degrees.
    const Mat4 turn =
        engine::Moved(centre) * engine::TurnedX(-.62f * pitch) * engine::TurnedZ(6) * engine::Moved(-centre);
    for (engine::Shape& shape : figure.shapes) {
        if (Follows(figure, shape.joint, "head")) shape.place = turn * shape.place;
    }
    // The frames must turn with the shapes, or whatever is placed by a joint later would miss the
    // posed head.
    for (std::size_t i = 0; i < figure.joints.size(); ++i) {
        if (Follows(figure, static_cast<int>(i), "head")) figure.joints[i].frame = turn * figure.joints[i].frame;
    }
    return figure;
}

Model SeatedAnimal(const AnimalDesign& animal) {
    Model seated;
    seated.Add(LookingUp(animal.figure, RoomCamera(1).pitch), SeatPlace(animal));
    // Tags the whole model after the figure is in it, so that each of its shapes is recognised as
    // the animal.
    seated.SetTag(animalTag);
    return seated;
}

engine::StillScene PieceThumbnail(Model piece, int size) {
    // The camera must be worked out before the piece is moved into the scene.
    const engine::ModelCamera camera = engine::PortraitCamera(piece, 30, 27, size);
    return {std::move(piece), {camera}};
}

engine::StillScene AnimalPortrait(const Model& figure, int size) {
    const Model posed = LookingUp(figure, portraitPitch);
    return {posed, {engine::PortraitCamera(posed, -10, portraitPitch, size)}};
}

engine::Picture PlainSky(glm::ivec2 size, engine::TimeOfDay time) {
    constexpr std::array<glm::u8vec4, 3> skies{{{190, 229, 250, 255}, {185, 143, 196, 255}, {44, 47, 110, 255}}};
    engine::Picture picture(size.x, size.y);
    // The time's number picks the colour, so the list must keep the order of TimeOfDay and have an
    // entry for each.
    std::fill_n(&PixelAt(picture, 0, 0), size.x * size.y, skies[static_cast<int>(time)]);
    return picture;
}

engine::Picture RenderRoomOnSky(const RoomDesign& room, const Furnishing& furnishing, engine::TimeOfDay time,
                                float pixelsPerUnit) {
    Model model = room.Furnished(furnishing);
    // Variant 0 is the base piece, so a single 0 leaves the animal out.
    if (std::ranges::count(furnishing, 0) == 0) model.Add(SeatedAnimal(room.animal));
    const engine::ModelCamera camera = RoomCamera(pixelsPerUnit);
    engine::Picture picture = PlainSky(camera.size, time);
    Overlay(picture, engine::RenderStill({std::move(model), {camera, time}}), {});
    return picture;
}

} // namespace housing
