#pragma once

#include "games/pillar/ball.h"
#include "games/pillar/field.h"
#include "games/pillar/items.h"
#include "games/pillar/level_data.h"

namespace pillar {

// Runs one level after another on a field. What surrounds a level (slides, reports, result screens) is left to
// whoever listens to it.
class LevelField : public Field {
public:
    // The one that started a level last.
    static inline engine::Ref<LevelField> current;
    static bool IsPlaying() { return current && current->isPlaying; }

    engine::Ref<engine::Object> clearEffect;
    engine::Ref<engine::Object> levelContainer;
    engine::Ref<engine::Object> gItemContainer;
    engine::Ref<engine::Object> gHero;
    engine::Ref<Game::PlayerBehavior> ball;
    int itemsToGet = 0;
    int clearScore = 0;

    engine::Signal<Vec2> itemCaught;
    engine::Signal<int> itemsLeftChanged;
    engine::Signal<> allCollected; // Just before the level ends.
    engine::Signal<bool> ended;    // Whether it was cleared.

    // Starts the level that GameSetupData names or, with `loadLevelData` false, the one given to SetLevelData.
    // Throws engine::DataError, and leaves the field empty, when that level cannot be loaded.
    void StartLevel(bool loadLevelData);
    // Releases the plank.
    void GameStart();
    // Stops play without a result.
    void SetGameOver();
    void GameClear();
    void GameOver();
    void ResetScene();
    // Hides the pillars, the plank and the ball.
    void HideField();

    void OnTouchInput(Vec2 worldPos);
    void IncreaseClearScore(int increaseAmount);
    void SetLevelData(Data::LevelData* data) { levelData = data; }
    engine::Object& GetLevelTransform() const { return *centerTransform; }

private:
    void ParseSetupObject(bool loadLevelData);
    void OnCheckForGameClear();

    std::vector<engine::Ref<Game::ItemBehavior>> listItem;
    std::vector<engine::Ref<Game::ObstacleBehavior>> listObs;
    engine::Ref<Data::LevelData> levelData;
    bool isPlaying = false;
    bool isStarted = true; // Until the first level, which has nothing to reset.
};

// LayOutField, and the ball, the touch control and a place for the levels.
void LayOutLevelField(LevelField& field);

} // namespace pillar
