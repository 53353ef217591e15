/*
 * Plays the obstacles' motions and keeps the state behind them; when each happens is up to the
 * caller. A slide takes its whole route in Init and derives its two key cells from it. A cannon
 * needs SetDirection before SetLine, whose marks are turned by the stored direction, and SetLine
 * before Fire, which aims at the last cell of the line.
 */
#include "games/chase/obstacles.h"

#include "engine/render/sprite.h"
#include "framework/framework.h"
#include "games/chase/board_geometry.h"
#include "games/chase/effects.h"
#include "games/chase/piece_layout.h"

namespace Game::Obstacle {

void ObsTrap::SetTrap() {
    // The sound, new art and rubble come on the first call only; later calls just repeat the
    // rattle and the shaking of the island.
    if (!std::exchange(bCheck, true)) {
        SoundMgr::SFX("crack");
        img->SetArt("chase/trap_armed");
        Chaser::effects::Rubble(*object->Parent(), object->position);
    }
    Trapani->Play("ani_trap_Up");
    engine::TweenShake(*livingCellData->island, &engine::Object::position, {4, 0, 0}, 0.4f, {.vibrato = 24});
}

void ObsTrap::RemoveRoad() {
    if (std::exchange(bClash, true)) return;
    SoundMgr::SFX(SOUND::SFX_TRAP);
    Trapani->Play("ani_trap_Crash");
}

} // namespace Game::Obstacle

namespace Game::Chaser {

void DirectedObstacle::SetDirection(Direction way) {
    direction = way;
    image->rotation.z = DegreesOf(way);
}

void ObsSlide::Init(std::vector<Ref<ChaserCellData>> path) {
    PathToDestination = std::move(path);
    DestinationCell = PathToDestination.back();
    // The path needs two cells or more. For a1, b1, c1 the destination is c1 and the barred cell
    // b1; with a single slide the two are the same.
    InvalidCellToComeFrom = PathToDestination[1];
}

void ObsLock::Shake() {
    SoundMgr::SFX("refuse");
    engine::TweenShake(*object, &Object::rotation, {0, 0, 12}, 0.4f, {.vibrato = 16});
}

void ObsLock::Unlock() {
    isOpen = true;
    SoundMgr::SFX("unlock");
    effects::Sparkles(*object->Parent(), object->position + engine::Vec3(0, 35, 0));
    engine::TweenScale(*object, 1.35f, dieSeconds);
    engine::TweenFade(*object, 0, dieSeconds).With(engine::Ease::InQuad);
}

// The cannon stands upright, so it has a drawing for each way in place of a turn.
void ObsCannon::SetDirection(Direction way) {
    direction = way;
    img->SetArt(way == Direction::UP     ? "chase/cannon_up"
                : way == Direction::DOWN ? "chase/cannon_down"
                                         : "chase/cannon_side");
    // The side drawing faces right, so LEFT mirrors it.
    image->scale.x = way == Direction::LEFT ? -1 : 1;
}

void ObsCannon::SetLine(std::vector<Ref<ChaserCellData>> cells) {
    line = std::move(cells);
    // Old marks go first, so that a new line replaces them rather than adding to them.
    lineMarks->DestroyChildren();
    for (std::size_t i = 1; i < line.size(); ++i)
        AddLineMark(*lineMarks, line[i]->object->position - object->position, direction);
}

void ObsCannon::Fire(bool hits) {
    constexpr float secondsPerCell = 0.07f;
    const engine::Vec3 ahead(engine::Direction(DegreesOf(direction)), 0), barrelHeight(0, 35, 0);
    const engine::Vec3 muzzle = object->position + barrelHeight + 50.f * ahead;
    SoundMgr::SFX(hits ? "boom" : "pop");
    effects::Smoke(*object->Parent(), muzzle);
    engine::TweenShake(*image, &Object::position, -14.f * ahead, 0.3f, {.vibrato = 6, .elasticity = 0.2f});

    Object& ball = object->Parent()->Child("Cannonball", {.at = muzzle});
    ball.order = layer::effects;
    ball.Add<engine::Sprite>("chase/cannonball");
    // The line holds at least the cannon's own cell, so back() is valid and the flight takes time:
    // four cells take 0.28 seconds.
    const engine::Vec3 end = line.back()->object->position + barrelHeight + 70.f * ahead;
    engine::Sequence(ball)
        .Append(engine::TweenMove(ball, end, secondsPerCell * line.size()).With(engine::Ease::Linear))
        .Append(engine::TweenScale(ball, 0, 0.1f))
        .OnComplete([&ball] { ball.Destroy(); });
}

} // namespace Game::Chaser
