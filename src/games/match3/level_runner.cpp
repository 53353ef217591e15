/*
 * Takes a match-3 level from a cleared scene to an open board. Start and restart both reset the
 * scene, then run a routine that loads the profile, builds the board and opens the level;
 * PlayCurrentProfile skips the load and the slide, and uses the profile already set. The order is
 * fixed, since the board is built from the loaded profile and the goal display from the session.
 */
#include "games/match3/level_runner.h"

#include "engine/assets/assets.h"
#include "framework/framework.h"
#include "games/match3/control_assistant.h"
#include "games/match3/field_assistant.h"
#include "games/match3/level_button.h"
#include "games/match3/session_assistant.h"
#include "games/match3/stage_save.h"
#include "global/match3_state.h"

namespace match3 {
namespace {

constexpr int tutorialLevels = 7; // They have neither skip nor boosters.

} // namespace

void LevelTest::Awake() {
    Inst = this;
    scGlobal::bTestMapTool = bTest;
    if (bTest) QZ::Global::scDefine::PLATFORM = QZ::Global::scDefine::VERSION::MOBILE;
}

void LevelTest::OnEnable() {
    if (bTest) return;
    SoundMgr::BGM(SOUND::BGM_GAME3);
    StartLevel();
}

void LevelTest::StartLevel() {
    ResetScene();
    StartRoutine(StartSoon());
}

void LevelTest::Restart() {
    ResetScene();
    StartRoutine(RestartSoon());
}

void LevelTest::PlayCurrentProfile() {
    ResetScene();
    BuildBoard();
    scGlobal::bGameEnd = false;
}

void LevelTest::EndGame() {
    gUi->SetActive(false);
    gInGame->SetActive(false);
}

void LevelTest::ResetScene() {
    // Comes first, so a start or restart still waiting can't build its board into the scene being
    // cleared.
    StopRoutines();
    SessionAssistant::main->StopSession();
    SessionAssistant::main->DisableClearEffect();
    ControlAssistant::main->KillTutorial();
    ControlAssistant::main->ResetInput();
    FieldAssistant::main->RemoveField();
    if (goLevel) goLevel->Destroy();
    goLevel = nullptr;

    // Outside test mode and with bNewTuto off, an iSelectLevel of 6 shows the guide, and 7 shows
    // the skip and the boosters.
    const bool helpOffered = !GLOBAL::bNewTuto && (bTest || GLOBAL::iSelectLevel >= tutorialLevels);
    gSkip->SetActive(helpOffered);
    gItem->SetActive(helpOffered);
    gGuide->SetActive(!helpOffered);
    gUi->SetActive(true);
    gInGame->SetActive(true);
}

engine::Routine LevelTest::StartSoon() {
    co_await engine::Seconds(0.01f);
    if (!LoadLevel()) co_return;
    // Only a first start begins the tutorial; a restart leaves it stopped by ResetScene.
    ControlAssistant::main->StartTutorial();
    BuildBoard();
    OpenLevel();
}

engine::Routine LevelTest::RestartSoon() {
    if (!LoadLevel()) co_return;
    BuildBoard();
    // Or a button could open its popup just ahead of the level's slide.
    scGlobal::bGameEnd = true;
    co_await engine::Seconds(0.2f);
    OpenLevel();
}

bool LevelTest::LoadLevel() {
    // A selection of 0 is played as level 1, and stored so.
    if (scGlobal::iSelectLevel == 0) scGlobal::iSelectLevel = 1;
    goLevel = object->Child(fmt::format("lv_{}", scGlobal::iSelectLevel));
    try {
        goLevel->Add<LevelButton>(scGlobal::iSelectLevel).LoadLevel();
        return true;
    } catch (const engine::DataError& error) {
        // Hides the level's interface before the error is offered; the false result then stops the
        // routine before it builds a board.
        EndGame();
        SessionAssistant::main->ShowLoadError(error);
        return false;
    }
}

void LevelTest::BuildBoard() {
    FieldAssistant::main->CreateField();
    SessionAssistant::main->StartSession();
    QZ::Manager::scDataManager::LoadPlayData();
    // Follows CreateField, which resets the session whose goals init reads; reset empties the
    // lists that init appends to.
    goals->reset();
    goals->init();
}

void LevelTest::OpenLevel() {
    if (!bTest) PopupMgr::Inst->ShowPopup(DEFINE::POPUP::SLIDE_LEVEL);
    scGlobal::bGameEnd = false;
}

} // namespace match3
