/*
 * Connects the field's signals to the top bar, the play reports and the shared level screens.
 * StartLevel prepares the screen and loads the field, and the slide follows in a routine. When the
 * field signals its end, ShowResult takes the player from the banner to the end slide.
 */
#include "games/pillar/game_control.h"

#include "engine/assets/assets.h"
#include "framework/framework.h"
#include "games/common/level_caption.h"
#include "games/common/level_end.h"
#include "games/pillar/pictures.h"
#include "games/pillar/saved_data.h"

void FMPObjectiveSetter::SetLevel(std::string level) {
    levelText->SetText(std::move(level));
    gCute->SetActive(pillar::IsSkinChosen());
    gNomal->SetActive(!pillar::IsSkinChosen());
}

namespace Game {

using engine::Routine;
using engine::Seconds;

void GameControl::Awake() {
    Instance = this;
    field->itemsLeftChanged.Connect(*this, &GameControl::ShowDuckCnt);
    field->allCollected.Connect(*this, [this] { ReportClear(); });
    // A clear is reported through allCollected, so only a failure is reported here, before the
    // result is shown.
    field->ended.Connect(*this, [this](bool cleared) {
        if (!cleared) ReportFail();
        StartRoutine(ShowResult(cleared));
    });
}

void GameControl::OnEnable() {
    SoundMgr::BGM(SOUND::BGM_GAME1);
    // A negative selection means no level to start, and a test play waits for its tool to call
    // StartLevel.
    if (GLOBAL::iSelectLevel >= 0 && !isTestPlay) StartLevel(true);
}

void GameControl::StartLevel(bool loadLevelData) {
    BeginLevel();
    if (gSkip) gSkip->SetActive(!GLOBAL::bNewTuto);
    gUiCamera->SetActive(true);
    if (!isTestPlay) Data::SavedData::Instance().onGameStart();
    ShowLv();
    // A level that can't be loaded shows the error and returns, so neither the slide nor the start
    // report follows.
    try {
        field->StartLevel(loadLevelData);
    } catch (const engine::DataError& error) {
        return ShowLoadError(error);
    }
    StartRoutine(ShowLevelSlide());
}

void GameControl::ShowLv() {
    objectiveSetter->SetLevel(games::LevelCaption());
}

Routine GameControl::ShowLevelSlide() {
    co_await Seconds(0.1f);
    PopupMgr::Inst->ShowPopup(DEFINE::POPUP::SLIDE_LEVEL);
    ReportStart();
}

Routine GameControl::ShowResult(bool cleared) {
    const games::Outcome outcome = cleared ? games::Outcome::Cleared : games::Outcome::Failed;
    // Set before the first wait, so other code sees the game as over while the banner is still to
    // come.
    scGlobal::bGameEnd = true;
    gUiCamera->SetActive(false);
    co_await Seconds(0.1f);
    games::ShowEndBanner(outcome);
    co_await Seconds(1);
    games::CountPlay();
    // The field stays visible behind the banner for its one second and goes just before the slide.
    field->HideField();
    games::ShowEndSlide(outcome);
}

} // namespace Game
