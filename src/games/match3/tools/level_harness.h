#pragma once

#include "games/common/editor_holders.h"
#include "games/match3/level_runner.h"
#include "games/match3/rules/level_file.h"

namespace Game::Editor::Chaser {

// On the harness's play object, whose game screen stays asleep until Init.
class QVPlaySceneHandler : public engine::Component {
public:
    engine::Ref<match3::LevelTest> levelTestObject;

    void Init() { levelTestObject->object->SetActive(true); }
};

// Opens any Quorzel level by its number, with the normal level flow and a scratch save.
class QVLevelEditor : public engine::Component {
public:
    static constexpr std::string_view LOAD_PATH = match3::levelFolder;
    static inline engine::Ref<QVLevelEditor> Inst;

    int Level = 1;
    bool hammerTest = false;
    engine::Ref<engine::Object> controls; // Hidden during play.
    engine::Ref<engine::Object> levelObject;

    void LoadLevel();

    void Awake() override;

private:
    engine::Routine Load();
    void Unload();

    engine::Ref<LevelEditorComponents> components;
};

} // namespace Game::Editor::Chaser
