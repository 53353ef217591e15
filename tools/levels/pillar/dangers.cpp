/*
 * Finds a place for a trap that a winning play passes closely without touching. AddDangers plays
 * the touches once to record where the ball goes, then draws random traps and sifts them, first by
 * cheap tests on their shape and that recorded path, then by replaying the level with the traps in
 * it. Only the replay sees traps move or appear, so its gap has the last word.
 */
#include "levels/pillar/dangers.h"

#include <algorithm>

namespace pillar {
namespace {

// Gaps between the ball and a trap: any less is unfair, and any more leaves the trap without a purpose.
constexpr float leastGap = 0.4f;
constexpr float widestGap = 1.15f;
constexpr int placesTried = 150;
// Each replay plays the level through again, so these are rationed apart from the cheap tries.
constexpr int replaysAllowed = 25;
constexpr float hudBottom = 5.6f;

// Columns are 0 or to the right, since AddDangers mirrors what lies right of the middle. The
// middle is listed twice, which gives it two chances in seven.
Piece RandomTrap(Twist twist, const Level& level, engine::Rng& rng) {
    constexpr float columns[] = {0, 0, 1.4f, 2.1f, 2.8f, 3.5f, 4.2f};
    const Vec2 at{rng.Pick(columns), RestingBall(level.heights).y + 0.3f * rng.Range(-16, 16)};
    switch (twist) {
        case Twist::Spikes: {
            if (at.x > 4) return {.kind = PieceKind::Spikes, .at = {4.5f, at.y}, .angle = 90, .tiles = rng.Range(3, 6)};
            return {.kind = PieceKind::Spikes, .at = at, .tiles = at.x == 0 ? 2 * rng.Range(1, 5) + 1 : 3};
        }
        case Twist::Sweeper: return {.kind = PieceKind::Sweeper, .at = {std::min(at.x, 3.5f), at.y}};
        case Twist::StagedSpinner:
            return {.kind = PieceKind::Spinner, .at = at, .after = rng.Range(1, std::max(2, level.ItemCount() - 1))};
        case Twist::Patrol: {
            const float seconds = 0.2f * rng.Range(9, 15);
            // Columns below 3 give a patrol from -x to x, at least 2.1 out, which is symmetrical
            // by itself; its negative start keeps AddDangers from adding a twin. The outer
            // columns, 3.5 and 4.2, patrol 2.4 downwards and do get one.
            if (at.x < 3) {
                const float x = std::max(at.x, 2.1f);
                return {.kind = PieceKind::Spinner, .at = {-x, at.y}, .patrol = Patrol{{x, at.y}, seconds}};
            }
            return {.kind = PieceKind::Spinner, .at = at, .patrol = Patrol{{at.x, at.y - 2.4f}, seconds}};
        }
        default: return {.kind = PieceKind::Spinner, .at = at};
    }
}

// On the screen, and clear of the plank at the start and of the pipes.
bool LooksRight(const Level& level, const Piece& trap) {
    const Vec2 end = trap.patrol ? trap.patrol->to : trap.at;
    const float reach = trap.kind == PieceKind::Sweeper ? sweeperLength / 2
                        : trap.angle == 90              ? trap.tiles * tileSize / 2
                                                        : 0.65f;
    const float low = std::min(trap.at.y, end.y) - reach;
    const float high = std::max(trap.at.y, end.y) + reach;
    const float plankY = level.heights.StartHeight() + plankAbovePillar;
    const float pipeY = std::max(level.heights.Left().min, level.heights.Right().min);
    // A still spinner reaches 0.65 both ways, so its centre may not lie between 0.95 below and
    // 0.85 above `plankY`. Upright spikes are exempt.
    const bool onPlank = low < plankY + 0.2f && high > plankY - 0.3f && trap.angle != 90;
    const bool onPipe = std::abs(trap.at.x) > 2 && low < pipeY;
    const bool onPost = level.plank >= PlankKind::Pinball && trap.at.x <= 0 && low < plankY + 1;
    return high < hudBottom && low > -5 && !onPlank && !onPipe && !onPost;
}

float GapAlong(const std::vector<Sight>& path, const Capsule& outline) {
    float gap = fieldTop;
    for (const Sight& sight : path) gap = std::min(gap, outline.DistanceTo(sight.ball) - sight.radius);
    return gap;
}

// The narrowest gap to the level's traps from the given one on, as they really move; negative when the ball is lost.
float GapInPlay(Playground& ground, const Level& level, const Touches& touches, const std::vector<Piece>& traps) {
    ground.Start(level, level.scaleMin);
    const LevelField& field = ground.Field();
    // Has to come after Start, which replaces the objects of the level before. The traps are then
    // told from the other pieces by comparing values.
    auto watched = field.camera->object->GetAllInChildren<PlacedPiece>();
    std::erase_if(watched, [&](auto* placed) { return std::ranges::find(traps, placed->piece) == traps.end(); });
    float gap = fieldTop;
    const Outcome outcome = ground.Play(touches, [&] {
        const engine::Object& ball = *field.ball->object;
        for (const PlacedPiece* trap : watched) {
            // A staged trap does not count until enough has been caught for it to appear.
            if (trap->piece.after > field.clearScore) continue;
            const Capsule outline = Outline(trap->piece, trap->object->WorldPosition(), trap->object->WorldAngle());
            gap = std::min(gap, outline.DistanceTo(ball.WorldPosition()) - ballRadius * ball.scale.x);
        }
    });
    // -1 is below `leastGap`, so the caller's one comparison also rejects traps that spoil the
    // win.
    return outcome == Outcome::Won ? gap : -1;
}

} // namespace

bool AddDangers(Playground& ground, Level& level, const Touches& touches, Twist twist, engine::Rng& rng) {
    std::vector<Sight> path;
    ground.Start(level, level.scaleMin);
    ground.Play(touches, [&] { path.push_back(Look(ground.Field())); });

    int replays = 0;
    for (int tried = 0; tried < placesTried && replays < replaysAllowed; ++tried) {
        std::vector<Piece> traps{RandomTrap(twist, level, rng)};
        if (traps[0].at.x > 0) traps.push_back(Mirrored(traps[0]));
        Level trapped = level;
        const bool fits = std::ranges::all_of(traps, [&](const Piece& trap) {
            const bool hasRoom = LooksRight(level, trap) && HasRoom(trapped, trap);
            // The trap joins after its own check, or it would be in its own way. The second of a
            // pair is thereby checked against the first.
            trapped.pieces.push_back(trap);
            // A patrol leaves its starting place, so a gap measured there says little, and the
            // replay has to judge it.
            if (!hasRoom || trap.patrol) return hasRoom;
            // Both of a pair have to threaten, though one may do so from a little further off.
            const float gap = GapAlong(path, Outline(trap, trap.at, trap.angle));
            // Anything nearer than 1.84 may go on to the replay. Staged traps and sweepers may
            // even lie across the path, since a still outline cannot tell whether they are in the
            // way at the moment the ball comes by.
            return gap < 1.6f * widestGap && (gap > leastGap || trap.after > 0 || trap.kind == PieceKind::Sweeper);
        });
        if (!fits) continue;
        ++replays;
        const float gap = GapInPlay(ground, trapped, touches, traps);
        if (gap < leastGap || gap > widestGap) continue;
        level = trapped;
        return true;
    }
    return false;
}

} // namespace pillar
