#pragma once

#include "games/pillar/game_control.h"

namespace Game::Editor::Chaser {

// The level-test scene: plays one level from a level object of its own, on a scratch save.
class FMPLevelEditor : public engine::Component {
public:
    static inline engine::Ref<FMPLevelEditor> Inst;

    int Level = 1; // Counted from 1.
    engine::Ref<GameControl> gameControl;
    engine::Ref<engine::Object> levelHolder;

    // Plays that level, which need not be a shipped one.
    void LoadLevel(const pillar::Level& level);
    void ClearLevel();
    // Reads the file of `Level` again and plays it. One that cannot be read leaves the level on screen as it is.
    void RefreshLevel();
    // Plays the shipped level the way the game loads it.
    void RetryLevel();
    Data::LevelData* GetLevelData() const { return levelData.Get(); }

    void DrawPanel();

    void Awake() override { Inst = this; }
    void Start() override { RefreshLevel(); }

private:
    void SelectLevel() const;

    engine::Ref<Data::LevelData> levelData;
    std::string message;
};

} // namespace Game::Editor::Chaser

namespace pillar {

void LayOutLevelTest(engine::Object& scene);

} // namespace pillar
