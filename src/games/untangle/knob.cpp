/*
 * Shows a point as a knob and plays its changes of look. LayOut builds the pictures and the
 * animator whose triggers the point sets when its selection changes; raising and lowering both go
 * through ShowChosen, which derives the whole look from one number. Appear brings the knob up and
 * Fasten shrinks it to a button, each with a delay that grows with the distance from the middle,
 * so the change spreads over the board like a ripple.
 */
#include "games/untangle/knob.h"

#include "framework/kit/kit.h"
#include "games/untangle/board_measures.h"
#include "games/untangle/thread.h"

namespace Knotwhirl::Game {

using namespace engine;

namespace {

constexpr float rippleSeconds = 0.1f; // From the middle of the hoop to its rim.
// Other threads stay at order 0, so those of a raised knob pass over them but under the resting
// knobs.
constexpr int liftedThreadOrder = 1, restingOrder = 2, raisedOrder = 3;

float RippleDelay(const Point& point) {
    // A point at half of linenReach waits 0.05 s; at linenReach or beyond it waits the full 0.1 s.
    return rippleSeconds * glm::min(glm::length(point.Position()) / linenReach, 1.f);
}

} // namespace

Knob::Knob(Point& owner) : point(owner) {}

Animator& Knob::LayOut() {
    object->order = restingOrder;
    face = object->Child("Face");
    face->Add<Sprite>("knotwhirl/knob");
    const auto addNumber = [this](Object& parent, Color outline) {
        Text& number = kit::Label(parent, "", {.at = {0, 1 / boardUnit}}, kit::Outlined(44, outline));
        // The index is known only once the point is initialized. Index 0 reads "1", and the sum is
        // a long long, so the largest int can't overflow.
        point->initialized.Connect(number, [this, &number] { number.SetText(std::to_string(point->Index() + 1ll)); });
    };
    numbers = face->Child("Number");
    addNumber(*numbers, Rgb(0x7456BC));
    chosen = face->HiddenChild("Chosen");
    chosen->Add<Sprite>("knotwhirl/knob_chosen");
    ring = chosen->Child("Ring");
    ring->Add<Sprite>("knotwhirl/knob_ring");
    AddLoop(*ring, 9, [](Object& self, float t) { self.rotation.z = -360 * t; });
    addNumber(*chosen, Rgb(0xC9820F));

    point->refused.Connect(*this, [this] { kit::Refuse(*face); });
    return object->Add<Animator>()
        .Define("Idle", {})
        .Define("Raised", {.seconds = 0.22f, .pose = [this](Object&, float t) { ShowChosen(Eased(Ease::OutBack, t)); }})
        .Define("Lowered", {.seconds = 0.18f, .pose = [this](Object&, float t) { ShowChosen(1 - t); }})
        .DefineTrigger("Selected", "Raised")
        .DefineTrigger("Deselected", "Lowered");
}

// At a share of 0.5 the face is at 1.04, the chosen picture is already opaque and the ring is at
// 0.85. OutBack overshoots 1, hence the cap on the opacity.
void Knob::ShowChosen(float share) {
    object->order = share > 0 ? raisedOrder : restingOrder;
    face->SetScale(1 + 0.08f * share);
    chosen->SetActive(share > 0);
    chosen->opacity = glm::min(2 * share, 1.f);
    ring->SetScale(0.7f + 0.3f * share);
    for (const auto& line : point->ConnectedLines()) {
        // The point prunes erased lines only when it redraws, so a dead one may still be listed.
        if (!line) continue;
        line->object->Get<Thread>()->lift = share;
        line->object->order = share > 0 ? liftedThreadOrder : 0;
    }
}

void Knob::Appear(float scale) {
    // A scale tween still running would fight the new one.
    KillTweens(*object);
    object->SetScale(0);
    TweenScale(*object, scale, 0.25f).With(Ease::OutBack).Delay(RippleDelay(*point));
}

void Knob::Fasten() {
    // Deselecting first lets a raised knob lower itself and its threads.
    point->Select(false);
    face->Get<Sprite>()->SetArt("knotwhirl/knob_button");
    TweenFade(*numbers, 0, 0.12f);
    TweenScale(*object, 0.5f, 0.2f).With(Ease::InBack).Delay(RippleDelay(*point));
    kit::SparkleBurst(*point->object, {});
}

} // namespace Knotwhirl::Game
