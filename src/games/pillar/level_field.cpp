/*
 * Takes a level from set-up through play to its result. StartLevel clears what the last level left
 * behind, has the new one placed and counts its items; GameStart then lets the plank go. Each
 * catch arrives as a score increase, which passes the new score to the pieces and, at the full
 * count, ends the level as cleared. isPlaying gates both touches and results, so a started level
 * reports one result at most.
 */
#include "games/pillar/level_field.h"

#include "engine/assets/assets.h"
#include "framework/framework.h"
#include "games/pillar/game_setup_data.h"

namespace pillar {

using namespace engine;

void LevelField::StartLevel(bool loadLevelData) {
    current = this;
    FindMissingPillars();
    // The flag starts out true and is lowered here, so the first call skips the reset and later
    // calls run it.
    if (!std::exchange(isStarted, false)) ResetScene();
    for (const Ref<Object>& part : {gPipeLeft, gPipeRight, gHero}) part->SetActive(true);
    ball->ChangeSkin();
    scGlobal::bGameEnd = false;
    isPlaying = true;
    itemsToGet = clearScore = 0;
    try {
        ParseSetupObject(loadLevelData);
    } catch (const DataError&) {
        // isPlaying was raised before loading, so it has to come down again or touches would still
        // reach the pillars. The caller still gets the error.
        isPlaying = false;
        HideField();
        throw;
    }
    RestartPhysics({0, -gravity});
}

void LevelField::ParseSetupObject(bool loadLevelData) {
    if (loadLevelData && levelData.Alive()) levelData->object->Destroy();
    // With loadLevelData false, a living level from SetLevelData is kept. Without one, the level
    // is fetched whatever the argument says.
    if (!levelData.Alive()) levelData = Game::GameSetupData::Instance().getResource(*levelContainer);

    Stand(*levelData, levelData->plank, levelData->crossings);
    ball->SetFirstPosition(levelData->ballStartX, levelData->StartHeight(GLOBAL::bRevers) + ballAbovePillar);

    const auto items = levelData->object->GetAllInChildren<Game::ItemBehavior>();
    const auto obstacles = levelData->object->GetAllInChildren<Game::ObstacleBehavior>();
    listItem.assign(items.begin(), items.end());
    listObs.assign(obstacles.begin(), obstacles.end());
    itemsToGet = static_cast<int>(listItem.size());
    itemsLeftChanged.Emit(itemsToGet);
}

void LevelField::ResetScene() {
    gItemContainer->DestroyChildren();
    // SetGameOver switched the container off, and the next level's pieces would stay hidden under
    // it.
    gItemContainer->SetActive(true);
    ball->ResetPlayer();
    clearEffect->SetActive(false);
    if (paddle.Alive()) paddle->object->Destroy();
    leftPillar->Reset();
    rightPillar->Reset();
}

// Play begins from the same sway and physics phase however long the start slide stayed, so it replays alike.
void LevelField::GameStart() {
    // A second call does nothing, so the sway and the physics clock cannot restart in the middle
    // of play.
    if (!paddle.Alive() || paddle->IsReleased()) return;
    paddle->Release();
    for (const Ref<Game::PillarControl>& pillar : {leftPillar, rightPillar}) {
        pillar->RestartSway();
        pillar->setFirstPosition();
    }
    Time::RestartPhysicsClock();
}

void LevelField::OnTouchInput(Vec2 worldPos) {
    if (isPlaying) GetPillarByPosition(worldPos).onTouchInput();
}

void LevelField::IncreaseClearScore(int increaseAmount) {
    clearScore += increaseAmount;
    OnCheckForGameClear();
}

void LevelField::OnCheckForGameClear() {
    for (const auto& item : listItem)
        if (item.Alive()) item->SetActivation(clearScore);
    for (const auto& obstacle : listObs)
        if (obstacle.Alive()) obstacle->SetActivation(clearScore);
    itemsLeftChanged.Emit(itemsToGet - clearScore);
    if (clearScore < itemsToGet) return;
    allCollected.Emit();
    GameClear();
}

void LevelField::SetGameOver() {
    isPlaying = false;
    // The puffs are placed while the pieces are still shown; the next line hides them all
    // together.
    for (const PlacedPiece* piece : gItemContainer->GetAllInChildren<PlacedPiece>()) Play(Effect::Puff, *piece->object);
    gItemContainer->SetActive(false);
}

void LevelField::GameClear() {
    if (!isPlaying) return;
    // This lowers isPlaying before the signal goes out, so a listener that calls GameOver or
    // GameClear in turn has no effect.
    SetGameOver();
    clearEffect->SetActive(true);
    ended.Emit(true);
    SoundMgr::SFX(SOUND::SFX_CLEAR);
}

void LevelField::GameOver() {
    if (!isPlaying) return;
    SetGameOver();
    SoundMgr::SFX("game_over");
    ended.Emit(false);
}

void LevelField::HideField() {
    for (const Ref<Object>& part : {gPipeLeft, gPipeRight, gHero}) part->SetActive(false);
    if (paddle.Alive()) paddle->object->SetActive(false);
}

} // namespace pillar
