/*
 * Builds the untangling board and its scenery, and animates the board as a whole. AddBoard gives
 * the factory recipes that lay out a point or a line on an empty object, and these differ between
 * playing and editing. Points and threads start at the smallest scale; once a level is set up,
 * PresentBoard brings them to the size that suits its number of points. In play, presses go from
 * the fingers through the camera to the collider underneath, whose signal reaches the point.
 */
#include "games/untangle/board_layout.h"

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/view.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/common/board_piece.h"
#include "games/untangle/board_measures.h"
#include "games/untangle/knob.h"
#include "games/untangle/line.h"

namespace Knotwhirl {

using namespace engine;
using Game::Knob;

namespace {

// Passes presses to the point under them. Of all that can cover the board, only the start slide lets them through.
class PointPresses : public Component {
public:
    void Update() override {
        for (const Finger& finger : GetInput().Fingers()) {
            if (!finger.pressed || !Reaches(finger)) continue;
            const auto under = Physics().CollidersAt(object->Get<Camera>()->ToWorld(finger.position));
            if (!under.empty()) under.front()->pressed.Emit();
        }
    }

private:
    // Without a popup, a finger on the interface is kept from the board. With one, overUi is not
    // asked, since the start slide itself may lie under the finger.
    static bool Reaches(const Finger& finger) {
        const auto& popups = PopupMgr::Inst;
        if (!popups || !popups->IsPopupShowing()) return !finger.overUi;
        return popups->OpenCount() == 1 && popups->curIdx == DEFINE::POPUP::SLIDE_LEVEL;
    }
};

void LayOutPoint(Object& root, float radius) {
    auto& point = root.Add<Game::Point>();
    root.Add<games::BoardPiece>("point");
    root.Add<Collider2D>(Shape2D::Circle(radius)).pressed.Connect(point, &Game::Point::OnPressed);
    Knob& knob = root.Child("Knob").Add<Knob>(point);
    point._pointAnimator = knob.LayOut();
    knob.Appear(Knob::smallestScale);
}

template <typename LineType>
void LayOutLine(Object& root) {
    auto& line = root.Add<LineType>();
    line._originalStateColor = Rgb(0x4CC4B0);
    line._crossedStateColor = kit::coral;
    line._spriteRenderer = root.Add<Game::Thread>();
    line._spriteRenderer->thickness = Knob::smallestScale;
    line.UpdateCrossState(false);
    root.Add<kit::FadeIn>(0.25f);
}

void LayOutEditorLine(Object& root) {
    LayOutLine<Game::EditorLine>(root);
    // Gives the line a body that the editor's eraser can hit; lines in play have no collider.
    root.Add<Collider2D>(Shape2D::Box({0.7f, 1}));
}

} // namespace

Image& AddScenery(Object& screen) {
    Image& wall = kit::Backdrop(screen, "knotwhirl/backdrop");
    // The drawing's middle lies a little off the linen's, because of the clamp and the shadow.
    kit::Icon(kit::Layer(screen, "Hoop", kit::depth::board - 1), "knotwhirl/hoop", {.at = {4, -11}});
    return wall;
}

Factory::KnotwhirlFactory& AddBoard(Object& parent, BoardUse use) {
    Object& view = parent.Child("BoardView");
    Camera& camera = view.Add<Camera>(kit::depth::board);
    camera.zoom = camera.artPixelsPerUnit = boardUnit;

    auto& factory = view.Add<Factory::KnotwhirlFactory>();
    factory._parentToSpawn = view.Child("Board");
    const bool playing = use == BoardUse::Playing;
    // `playing` is captured by value, because the factory calls this after AddBoard has returned.
    factory._pointPrefab = [playing](Object& root) { LayOutPoint(root, playing ? touchRadius : 1); };
    factory._linePrefab = playing ? LayOutLine<Game::Line> : LayOutEditorLine;
    if (playing) view.Add<PointPresses>();
    return factory;
}

void PresentBoard(IKnotwhirlGameManager& rules) {
    // Up to 5 points keep full size; 10 points give 1.2 - 0.37 = 0.83, unless the smallest scale
    // is larger.
    const float scale = glm::clamp(1.2f - 0.037f * rules.PointTable().size(), Knob::smallestScale, 1.f);
    for (const auto& [index, point] : rules.PointTable()) point->object->GetInChildren<Knob>()->Appear(scale);
    for (const auto& line : rules.Lines()) line->object->Get<Game::Thread>()->thickness = scale;
}

void CelebrateBoard(IKnotwhirlGameManager& rules) {
    for (const auto& [index, point] : rules.PointTable()) point->object->GetInChildren<Knob>()->Fasten();
}

// The depth changes at once, while the offset and zoom glide for a quarter of a second. Fully
// lifted, the offset is -290 and the zoom 30 * 0.8 = 24.
void ShowOffBoard(Factory::KnotwhirlFactory& board, bool lifted) {
    constexpr float liftedY = -290, liftedScale = 0.8f;
    Camera& camera = *board.object->Get<Camera>();
    camera.depth = lifted ? kit::depth::popups + 1 : kit::depth::board;
    // An earlier move still under way would write the same offset and zoom.
    KillTweens(camera);
    // Starts from the share already covered, so a move can turn round midway without a jump: an
    // offset of -145 is a share of 0.5, with a zoom of 27. `lifted` serves as the end value, 1 or
    // 0.
    TweenValue(camera, camera.offset.y / liftedY, lifted, 0.25f, [&camera](float share) {
        camera.offset.y = liftedY * share;
        camera.zoom = boardUnit * glm::mix(1.f, liftedScale, share);
    });
}

} // namespace Knotwhirl
