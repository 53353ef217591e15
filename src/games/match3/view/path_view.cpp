/*
 * Keeps the drawn line and the pyramid in step with the path by changing only what differs. Show
 * keeps the leading segments whose ends still match, fades out the rest and adds the new ones, so
 * a second call with the same path alters nothing. Segments hang on the two parents made in Awake,
 * which has to run first.
 */
#include "games/match3/view/path_view.h"

#include "engine/tween/tween.h"
#include "games/match3/rules/field.h"
#include "games/match3/view/looks.h"
#include "games/match3/view/pieces.h"

namespace match3 {
namespace {

using engine::Object;
using engine::Vec2;

constexpr float sideOfPyramidArt = 3;

} // namespace

void PathView::Awake() {
    rims = object->Child("Rims");
    cores = object->Child("Cores");
}

void PathView::Show(const Path& path) {
    std::vector<const Slot*> stops(path.pressedSlot.begin(), path.pressedSlot.end());
    // The check repeats an earlier stop at the end: A, B, C with index 0 become A, B, C, A.
    if (path.isTriangleCheck()) stops.push_back(stops[*path.checkTriang]);

    // Segment k ends at stop k + 1. With segments to B, C and D drawn and a path A, B, C, two are
    // kept and the last one goes.
    std::size_t kept = 0;
    while (kept < SlotLine.size() && kept + 1 < stops.size() && SlotLine[kept].to == stops[kept + 1]) ++kept;
    for (; SlotLine.size() > kept; SlotLine.pop_back()) {
        for (Object* stroke : {SlotLine.back().rim.Get(), SlotLine.back().core.Get()})
            TweenFade(*stroke, 0, 0.1f).OnComplete([stroke] { stroke->Destroy(); });
    }
    for (std::size_t i = kept; i + 1 < stops.size(); ++i) AddSegment(*stops[i], *stops[i + 1]);

    if (path.isTriangle() && !goTriangle) RaisePyramid(path);
    if (!path.isTriangle() && goTriangle) SinkPyramid(stops.empty() ? 0.5f : 0.12f);
}

void PathView::AddSegment(const Slot& from, const Slot& to) {
    const Vec2 middle = (from.position + to.position) / 2.f;
    const float turn = engine::AngleOf(to.position - from.position);
    engine::Sprite& core = AddPiece(*cores, "match3/link", middle, turn);
    core.color = ChipTint(to.Colour());
    SlotLine.push_back({&to, AddPiece(*rims, "match3/link_rim", middle, turn).object, core.object});
}

void PathView::RaisePyramid(const Path& path) {
    const Field& field = path.pressedSlot.front()->field;
    Vec2 centroid{};
    for (const Cell corner : path.triangle->TriangleSlot) centroid += field.GetSlot(corner)->position / 3.f;
    // The drawing points right, so a triangle that points left has its upright edge to the right of its centre.
    const auto [a, b, c] = path.triangle->TriangleSlot;
    // The upright edge holds a and b, or else c and one of them. Corners at x 0, 0 and 90 have
    // their centre at 30, so a lies left of it and the drawing is not mirrored.
    const bool pointsLeft = field.GetSlot(a.x == b.x ? a : c)->position.x > centroid.x;

    goTriangle = object->Child("Pyramid", {.at = centroid});
    goTriangle->SetSiblingIndex(0);
    engine::Sprite& glow = AddPiece(*goTriangle, "ui/glow");
    glow.color = engine::Rgb(0xFFE08A, 0.7f);
    glow.object->SetScale(620 / glow.GetArt()->Size().x);
    AddPiece(*goTriangle, "match3/pyramid").object->scale.x = pointsLeft ? -1 : 1;
    goTriangle->SetScale(0);
    TweenScale(*goTriangle, path.triangle->side / sideOfPyramidArt, 0.3f).With(engine::Ease::OutBack);
}

void PathView::SinkPyramid(float seconds) {
    // Cleared at once, so that Show can raise a new pyramid while this one still sinks.
    Object& pyramid = *std::exchange(goTriangle, {});
    // A pyramid that is still growing would otherwise have two tweens pulling at its scale.
    engine::KillTweens(pyramid);
    TweenScale(pyramid, 0, seconds).With(engine::Ease::InBack).OnComplete([&pyramid] { pyramid.Destroy(); });
}

} // namespace match3
