#include "games/chase/screen_layout.h"

#include "engine/render/particles.h"
#include "framework/framework.h"
#include "games/chase/board_geometry.h"
#include "games/chase/game_control.h"
#include "games/chase/hud.h"
#include "games/chase/piece_layout.h"
#include "games/common/hud_layout.h"
#include "games/common/objective_setter.h"

namespace Game::Chaser {
namespace {

using engine::Localize;
namespace anchor = engine::anchor;

// What the top bar and the bottom row of buttons take of the stage.
constexpr float topBarHeight = 240, bottomRowHeight = 212;

void AddScenery(Object& screen) {
    kit::Backdrop(screen, "chase/backdrop")
        .object->Child("Leaves", {.at = {0, 30}, .anchor = anchor::top})
        .Add<engine::Particles>(engine::ParticleDef{.art = "chase/leaf",
                                                    .count = 6,
                                                    .stream = true,
                                                    .life = {14, 20},
                                                    .area = {800, 0},
                                                    .speed = {60, 90},
                                                    .direction = -95,
                                                    .spread = 24,
                                                    .size = {0.9f, 1.3f},
                                                    .endSize = 0.8f,
                                                    .spin = {-70, 70}});
}

void AddBoard(Object& screen, ChaserGameControl& control) {
    Object& board = kit::Layer(screen, "BoardLayer", kit::depth::board).Child("Board");
    board.Add<BoardFit>(topBarHeight, bottomRowHeight);
    control.gGame = board;
    control.setupObjectParent = board.Child("Level");
    control.moveSelectionButtonParent = board.Child("Selectors");
    control.playerMoveSelectorPrefab1 = LayOutSpecialSelector;
    control.playerMoveSelectorPrefab2 = LayOutPlainSelector;

    control.gClearEff = kit::Layer(screen, "ClearLayer", kit::depth::popups + 1).HiddenChild("ClearEffect");
    kit::Confetti(*control.gClearEff, {.at = {0, 220}}); // Above the banner, so that its words stay clear.
}

void AddTopBar(const games::Hud& bar, ChaserGameControl& control) {
    auto& setter = bar.root.Add<PXObjectiveSetter>();
    setter.levelText = bar.level;
    setter.objectiveText = games::AddCounter(bar, 0, 3, FoeArt(false), Localize("Pellimor_Foes"));
    setter.moveCountText = games::AddCounter(bar, 1, 3, "icons/paw", Localize("Pellimor_Moves"));
    setter.t3StarText = games::AddCounter(bar, 2, 3, "icons/star", Localize("Pellimor_Target"));
    setter.gCute = kit::Icon(bar.shelf, "chase/cheese", {.at = {-204, 88}, .size = {64, 52}}).object;
    control.objectiveSetters = {nullptr, setter};
    control.hud->foeIcon = setter.objectiveText->object->Parent()->Children().front()->Get<engine::Image>();
}

void AddBottomRow(const games::Hud& bar, ChaserGameControl& control) {
    ChaseHud& hud = *control.hud;
    hud.passButton =
        kit::TextButton(bar.root, Localize("Pellimor_Pass"),
                        {.at = {kit::margin + 102, bar.bottomRowY}, .size = {200, 97}, .anchor = anchor::bottomLeft},
                        {.icon = "icons/pass", .rim = true})
            .Bind("onSkipClicked", control, [&control] {
                SoundMgr::CLICK();
                control.onSkipClicked();
            });
    hud.passCount = kit::Badge(*hud.passButton->object, "", {.at = {92, 42}});
    hud.keyRack = bar.root.Child("Keys", {.at = {0, bar.bottomRowY}, .anchor = anchor::bottom});
}

} // namespace

void LayOutScreen(Object& screen) {
    auto& control = screen.Add<ChaserGameControl>();
    AddScenery(screen);
    AddBoard(screen, control);
    const games::Hud bar =
        games::AddHud(screen, control, {.counters = 3, .hue = kit::RibbonHue::Teal, .hasSkin = true});
    control.gUi = bar.root;
    control.hud = bar.root.Add<ChaseHud>();
    AddTopBar(bar, control);
    AddBottomRow(bar, control);
}

void RegisterPellimor() {
    RegisterSkinPieces();
    SceneHandler::RegisterScreen(DEFINE::SCENE::PELLIMOR, LayOutScreen);
}

} // namespace Game::Chaser
