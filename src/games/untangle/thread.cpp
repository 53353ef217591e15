/*
 * Paints a line as yarn and eases it between the plain and the striped look. The line sets the
 * wanted dye and stripes, Update moves the shown ones towards them, and Draw paints layers from
 * the shadow up to the pattern.
 */
#include "games/untangle/thread.h"

#include "engine/render/painter.h"
#include "engine/scene/time.h"
#include "games/untangle/board_measures.h"

namespace Knotwhirl::Game {

using namespace engine;

namespace {

constexpr float blendSeconds = 0.22f;

// From the origin along x; the last copy is cut short.
void DrawPattern(Painter& painter, std::string_view path, float length, float opacity) {
    if (opacity <= 0) return;
    const Art& art = LoadArt(path);
    const Vec2 tile = art.Size();
    for (float x = 0; x < length; x += tile.x) {
        // With a tile of 40 and a length of 100 the copies are 40, 40 and 20 long, the last using
        // half of the art.
        const float shown = glm::min(tile.x, length - x);
        painter.DrawArt(art, {{x, -tile.y / 2}, {x + shown, tile.y / 2}}, WithAlpha(white, opacity),
                        {{0, 0}, {shown / tile.x, 1}});
    }
}

} // namespace

// Takes the wanted look at once, so a new thread doesn't blend in from white.
void Thread::Start() {
    shownDye = dye;
    stripes = striped;
}

void Thread::Update() {
    const float left = glm::abs(striped - stripes), step = Time::Delta() / blendSeconds;
    // Stripes at 0.25 bound for 1 have 0.75 left; a step of 0.1 gives a share of 0.133 and stripes
    // of 0.35. The pace is thus even, and the dye arrives together with the stripes.
    const float share = left > step ? step / left : 1;
    shownDye = glm::mix(shownDye, dye, share);
    stripes = glm::mix(stripes, static_cast<float>(striped), share);
}

void Thread::Draw(Painter& painter) {
    const float pixelsPerUnit = boardUnit / thickness, length = object->scale.y * pixelsPerUnit;
    // Also keeps a thread of no length from dividing by zero below.
    if (length < 1) return;
    // From here on x runs along the thread and units are art pixels, so the pattern is never stretched.
    painter.context.matrix *=
        Mat4({0, 1 / length, 0, 0}, {-1 / pixelsPerUnit, 0, 0, 0}, {0, 0, 1, 0}, {0, -0.5f, 0, 1});
    // Taking off the rotation makes each shadow fall the same way on the board, whatever way its
    // thread runs.
    const Vec2 end{length, 0}, drop = 6.f * Direction(-160 - object->rotation.z);
    // Swells to 1.45 halfway through a change and is 1 at either end.
    const float pluck = 1 + 0.45f * glm::sin(stripes * pi);

    painter.DrawLine(drop, end + drop, 14, Rgb(0x6A4A30, 0.14f));
    if (lift > 0) painter.DrawLine({}, end, 15 + 11 * lift, Rgb(0xFFC83D));
    painter.DrawLine({}, end, 15 * pluck, shownDye * Color(0.78f, 0.76f, 0.76f, 1));
    painter.DrawLine({}, end, 11.5f * pluck, shownDye);
    DrawPattern(painter, "knotwhirl/thread_twist", length, 1 - stripes);
    DrawPattern(painter, "knotwhirl/thread_stripes", length, stripes);
}

} // namespace Knotwhirl::Game
