/*
 * Converts levels between GmLevel and JSON text, and obstacle slots between stored quaternions and
 * plain angles. Reading and writing walk the same field list, so names and order cannot drift
 * apart. A level that is read has its fields filled first and is then checked by FindFault, so a
 * caller gets either a playable level or an exception.
 */
#include "games/ballshot/level_record.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/storage/record.h"

namespace ballshot {
namespace {

// FieldsOf indexes this table by the enum's value, so the rows must stay in the order of
// ObstacleKind. The prefixes are part of the names in level files; changing one makes existing
// files unreadable.
constexpr std::array<ObstacleFields, obstacleKinds.size()> obstacleFields{{
    {"Ta", "triangle", &GmLevel::iTaCount, &GmLevel::TaPosition, &GmLevel::TaScale, &GmLevel::TaRotation},
    {"Cl", "circle", &GmLevel::iClCount, &GmLevel::ClPosition, &GmLevel::ClScale, &GmLevel::ClRotation},
    {"Sq", "square", &GmLevel::iSqCount, &GmLevel::SqPosition, &GmLevel::SqScale, &GmLevel::SqRotation},
    {"Wall", "wall", &GmLevel::iWallCount, &GmLevel::WallPosition, &GmLevel::WallScale, &GmLevel::WallRotation},
}};

// Far beyond the board, and far below where the physics' squares and sums would overflow.
constexpr float largestNumber = 10'000;

// Calls visit(name, field) for the 77 fields in the order of a file.
void ForEachField(auto& level, auto visit) {
    // The level may be const or not: Write visits read-only fields and Read visits the same ones
    // to fill them. The total is 8 numbers, 4 ball and 5 star positions, and 15 slots for each of
    // the 4 obstacle kinds: 8 + 9 + 60 = 77.
    const auto visitSlots = [&](std::string_view prefix, std::string_view what, auto& slots) {
        for (std::size_t slot = 0; slot < slots.size(); ++slot)
            visit(fmt::format("{}{}{}", prefix, what, slot + 1), slots[slot]);
    };
    visit("iLevel", level.iLevel);
    visit("iMoveCount", level.iMoveCount);
    visit("iStarCount", level.iStarCount);
    visit("iBallCount", level.iBallCount);
    for (const auto& kind : obstacleFields) visit(fmt::format("i{}Count", kind.prefix), level.*kind.count);
    visitSlots("Ball", "Position", level.BallPosition);
    visitSlots("Star", "Position", level.StarPosition);
    for (const auto& kind : obstacleFields) {
        visitSlots(kind.prefix, "Position", level.*kind.positions);
        visitSlots(kind.prefix, "Scale", level.*kind.scales);
        visitSlots(kind.prefix, "Rotation", level.*kind.rotations);
    }
}

nlohmann::ordered_json ToJson(int number) {
    return number;
}

template <int size>
nlohmann::ordered_json ToJson(const glm::vec<size, float>& vector) {
    // Relies on the components lying next to each other in memory, starting at x. A vector (1, 2,
    // 0) becomes the array [1, 2, 0].
    return std::vector(&vector.x, &vector.x + size);
}

void Parse(const engine::Record& value, int& number) {
    number = value.Int();
}

template <int size>
void Parse(const engine::Record& value, glm::vec<size, float>& vector) {
    const std::vector<engine::Record> axes = value.Items(size, size);
    for (int axis = 0; axis < size; ++axis) vector[axis] = axes[axis].Float(-largestNumber, largestNumber);
}

// Both bounds are inclusive. Five balls give "a level holds 1 to 4 balls, not 5".
std::optional<std::string> CountFault(std::string_view noun, int count, int least, int most) {
    if (count >= least && count <= most) return std::nullopt;
    return fmt::format("a level holds {} to {} {}s, not {}", least, most, noun, count);
}

} // namespace

const ObstacleFields& FieldsOf(ObstacleKind kind) {
    return obstacleFields[static_cast<int>(kind)];
}

// The slot counts from 0 and is not checked against the kind's count. For a turn about z, the
// quaternion holds the sine of half the angle in z and the cosine in w, so atan2 gives half the
// angle. With both at 0.707 that is 45, doubled to 90 degrees. An unused slot of zeros gives 0
// degrees.
Placement PlacementOf(const GmLevel& level, ObstacleKind kind, int slot) {
    const ObstacleFields& fields = FieldsOf(kind);
    const engine::Vec4 rotation = (level.*fields.rotations)[slot];
    // Whole hundredths of a degree come back from a quaternion exactly as they went in.
    const float degrees = std::round(glm::degrees(2 * std::atan2(rotation.z, rotation.w)) * 100) / 100;
    return {(level.*fields.positions)[slot], degrees, (level.*fields.scales)[slot]};
}

// Only the flat placement is stored: z of the position becomes 0 and z of the scale 1, whatever
// the slot held before. Halving the angle here matches the doubling in PlacementOf.
void SetPlacement(GmLevel& level, ObstacleKind kind, int slot, const Placement& placement) {
    const ObstacleFields& fields = FieldsOf(kind);
    const engine::Vec2 half = engine::Direction(placement.degrees / 2);
    (level.*fields.positions)[slot] = {placement.position, 0};
    (level.*fields.scales)[slot] = {placement.scale, 1};
    (level.*fields.rotations)[slot] = {0, 0, half.y, half.x};
}

// Returns the first fault found. The upper limits keep loops over a count inside the fixed arrays,
// and at least one ball is required because ball 0 is the one to shoot.
std::optional<std::string> FindFault(const GmLevel& level) {
    if (level.iMoveCount < 1) return "a level needs at least one move";
    if (auto fault = CountFault("ball", level.iBallCount, 1, GmLevel::maxBalls)) return fault;
    if (auto fault = CountFault("star", level.iStarCount, 0, GmLevel::maxOfAKind)) return fault;
    for (const auto& kind : obstacleFields)
        if (auto fault = CountFault(kind.noun, level.*kind.count, 0, GmLevel::maxOfAKind)) return fault;
    return std::nullopt;
}

std::string LevelPath(int number) {
    return fmt::format("{}{}.bytes", levelPathPrefix, number);
}

GmLevel LoadLevel(int number) {
    const std::string path = LevelPath(number);
    return GmLevelRecordAdapter::Read(engine::ReadAsset(path), path);
}

} // namespace ballshot

std::string GmLevelRecordAdapter::Write(const GmLevel& obj) {
    nlohmann::ordered_json record;
    ballshot::ForEachField(obj, [&](const std::string& name, auto& field) { record[name] = ballshot::ToJson(field); });
    return engine::RecordText(record);
}

GmLevel GmLevelRecordAdapter::Read(std::string_view text, std::string_view file) {
    const auto record = engine::Record::Parse(text, std::string(file));
    GmLevel level;
    ballshot::ForEachField(level, [&](const std::string& name, auto& field) { ballshot::Parse(record[name], field); });
    if (const auto fault = ballshot::FindFault(level)) throw engine::DataError(file, *fault);
    return level;
}

void GmLevelRecordAdapter::Read(std::string_view text, std::string_view file, GmLevel& c) {
    // The assignment happens after the other Read has succeeded, so c keeps its old content when
    // that throws.
    c = Read(text, file);
}
