#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/common/level_controller.h"
#include "games/pillar/level_field.h"

// The texts and the picture in Flumpet's top bar.
class FMPObjectiveSetter : public engine::Component {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> objectiveText;
    engine::Ref<engine::Object> gCute;
    engine::Ref<engine::Object> gNomal;

    // Also shows the picture of the chosen skin.
    void SetLevel(std::string level);
    void SetObjective(std::string objective) { objectiveText->SetText(std::move(objective)); }
};

namespace Game {

// Flumpet in the main app: takes its field's levels through the slides, the reports and the buttons.
class GameControl : public games::LevelController {
public:
    static inline engine::Ref<GameControl> Instance;

    engine::Ref<pillar::LevelField> field;
    engine::Ref<FMPObjectiveSetter> objectiveSetter;
    engine::Ref<engine::Object> gUiCamera;
    // Under a tool, which starts the levels itself, and whose plays are not the player's.
    bool isTestPlay = false;

    void StartLevel(bool loadLevelData);
    void GameStart() { field->GameStart(); }
    void SetGameOver() { field->SetGameOver(); }
    void SkipSuccess() { field->GameClear(); }
    int itemsToGet() const { return field->itemsToGet; }

    bool IsPlaying() const override { return pillar::LevelField::IsPlaying(); }
    int MovesUsed() const override { return 0; }

    void Awake() override;
    void OnEnable() override;

private:
    void OnSkipped() override { SkipSuccess(); }
    void ShowDuckCnt(int count) { objectiveSetter->SetObjective(std::to_string(count)); }
    void ShowLv();
    engine::Routine ShowLevelSlide();
    engine::Routine ShowResult(bool cleared);
};

} // namespace Game

namespace pillar {

Game::GameControl& LayOutScreen(engine::Object& root);

} // namespace pillar
