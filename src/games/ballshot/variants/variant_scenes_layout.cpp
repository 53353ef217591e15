/*
 * Registers a scene for each quiz logic and builds them from common parts. AddQuizBoard makes the
 * scenery, the camera's board, the logic, its touch adapter and the replay button; AddEndlessParts
 * adds the prefabs, score and curtain that only the endless logics have. The template arguments
 * choose logic and adapter, and Space chooses whether the board lives in the engine's physics
 * world or in one of its own. The layouts are handed over as prefabs, which the logic spawns
 * later.
 */
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/kit/kit.h"
#include "games/ballshot/piece_layouts.h"
#include "games/ballshot/tool_scenes.h"
#include "games/ballshot/variants/endless_logics.h"
#include "games/ballshot/variants/look_ahead_logic.h"

namespace ballshot {

using namespace engine;
using namespace Game;

namespace {

// One shot has to take every star, so it must be able to cross the board several times.
constexpr float shootingPower = 80;

// Where the balls move. OwnWorld puts a PhysicsWorldComponent beside the logic, and
// QuizBoard::HasOwnWorld looks for it there.
enum class Space { Engine, OwnWorld };

// Pale until it is touched.
void DimStarLayout(Object& root) {
    StarLayout(root);
    for (Drawable* picture : root.GetAllInChildren<Drawable>()) picture->color = Rgb(0xD8D4FF, 0.9f);
}

void PreviewLayout(Object& root) {
    root.name = "Preview";
    root.opacity = 0.55f;
    root.SetScale(0.7f);
    root.Add<Sprite>("glimmerax/star_collected");
    root.Add<kit::PopIn>();
}

// Its one child holds both parts, since a variant stretches it whole.
void StretchedArrowLayout(Object& root) {
    // The head lies 2.3 + 4.9 = 7.2 below the root. A logic that scales the root's height to 0.5
    // brings it to 3.6 and shortens the shaft by the same factor, so the two stay joined.
    constexpr float shaftStart = 2.3f, shaftLength = 4.9f;
    root.name = "Arrow";
    Object& stretched = root.Child("Stretched", {.at = {0, -shaftStart}});
    stretched.Child("Shaft").Add<Sprite>("glimmerax/arrow_shaft");
    stretched.Child("Head", {.at = {0, -shaftLength}}).Add<Sprite>("glimmerax/arrow_head");
}

void BoardLayout(Object& root) {
    root.name = "Board";
    InGameTheme& content = AddBoardContent(root, 2);
    // Index 1 is the second ball, so the content has to be made with at least two.
    content.mainObstacle = content.dynamicObjects[1];
    content.ballToShoot->MoveTo({-4, -10});
    content.mainObstacle->MoveTo({4, 10});
    // The star stands 12 units straight above the shooter at {-4, -10}, so a straight shot upwards
    // can take it in the first quiz.
    content.initialDiamonds = {Spawn(DimStarLayout, root, {-4, 2, 0})};
}

// Logic must offer QuizBoard's fields and a reset(), and Touch a screenCamera. The logic is
// returned so that a caller can add what its own kind needs.
template <typename Logic, typename Touch>
Logic& AddQuizBoard(Object& scene, Space space) {
    Build(scene, "Scenery", SceneryLayout("night"));
    Camera& camera = AddBoardCamera(scene);
    Object& board = *camera.object;
    if (space == Space::OwnWorld) {
        const Resistance resistance;
        auto& world = board.Add<PhysicsWorldComponent>();
        // PhysicsWorldComponent copies Gravity to its world in Awake, so later changes to this
        // field have no effect. The angular resistances keep the component's defaults, 0 and 0.05.
        world.Gravity = {};
        world.LinearResistance = resistance.linearDrag;
        world.FixedLinearResistance = resistance.fixedLinearDrag;
    }
    auto& logic = board.Add<Logic>();
    logic.sling.shootingPower = shootingPower;
    // Restart spawns boardPrefab and hides replayUI, and AddArrow spawns arrowPrefab, so all three
    // must be set before the logic first uses them.
    logic.boardPrefab = BoardLayout;
    logic.arrowPrefab = StretchedArrowLayout;
    logic.diamondPrefab = DimStarLayout;
    board.Add<Touch>().screenCamera = camera;

    logic.replayUI = kit::Layer(scene, "Hud").HiddenChild("Replay", fillParent);
    logic.replayUI->template Add<kit::FadeIn>();
    Button& replay = kit::TextButton(*logic.replayUI, Localize("Glimmerax_NewGame"),
                                     {.at = {140, 84}, .size = {400, 104}, .anchor = anchor::bottom},
                                     {kit::Hue::Green, "icons/retry_white", true});
    replay.name = "reset";
    if constexpr (std::is_same_v<Touch, InGameTouchMirrored>) {
        // This adapter hears the touch itself.
        replay.object->tag = InGameTouchMirrored::replayTag;
        // With UI detection off the button gets no click handler here; the adapter finds it by its
        // tag instead.
        GetInput().uiDetection = false;
    } else {
        replay.clicked.Connect(logic, [&logic] { logic.reset(); });
    }
    return logic;
}

void AddEndlessParts(Object& scene, EndlessLogic& logic) {
    logic.randomGenerationRegionSize = {9, 14};
    logic.previewPrefab = PreviewLayout;
    logic.obtainParticlePrefab = StarObtainLayout;
    logic.obtainLargeParticlePrefab = LastStarObtainLayout;
    logic.clearParticlePrefab = StarClearLayout;
    logic.linePrefab = StarLineLayout;
    logic.swipePointGuidePrefab = DragMarkerLayout;
    logic.trailPrefab = TrailLayout;
    // The score hangs below replayUI, so it shows and hides together with the replay button.
    logic.scoreTextObject =
        kit::Pill(*logic.replayUI, "icons/star", {.at = {0, -130}, .size = {240, 84}, .anchor = anchor::top}).object;
    logic.darkCurtainObject = kit::Layer(scene, "Curtain", themeFadeDepth).HiddenChild("Dark", fillParent);
    logic.darkCurtainObject->Add<Fill>(WithAlpha(kit::dim, 0.55f));
    logic.darkCurtainObject->Add<kit::FadeIn>();
}

template <typename Logic, typename Touch = InGameTouch>
Layout EndlessScene(Space space) {
    // AddQuizBoard is an argument, so it has finished, and replayUI exists, before AddEndlessParts
    // hangs the score on it.
    return [space](Object& scene) { AddEndlessParts(scene, AddQuizBoard<Logic, Touch>(scene, space)); };
}

} // namespace

void RegisterVariantScenes() {
    Scenes& scenes = World::Current().GetScenes();
    scenes.Register("InGameLogics", EndlessScene<InGameLogics>(Space::Engine));
    scenes.Register("InGameLogicsPhysX", EndlessScene<InGameLogicsPhysX>(Space::Engine));
    scenes.Register("InGameLogicsPhyXMirrored",
                    EndlessScene<InGameLogicsPhyXMirrored, InGameTouchMirrored>(Space::Engine));
    scenes.Register("InGameLogicsMirrored", EndlessScene<InGameLogicsMirrored>(Space::OwnWorld));
    scenes.Register("InGameLogicsRandom", EndlessScene<InGameLogicsRandom>(Space::OwnWorld));
    // This logic reads the PhysicsWorldComponent on its object for every look-ahead, so it needs
    // OwnWorld.
    scenes.Register("InGameLogicsOld",
                    [](Object& scene) { AddQuizBoard<InGameLogicsOld, InGameTouchOld>(scene, Space::OwnWorld); });
}

} // namespace ballshot
