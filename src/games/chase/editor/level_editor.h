#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/touchable.h"
#include "games/chase/editor/editor_grid.h"
#include "games/chase/editor/mode_buttons.h"
#include "games/chase/entity.h"
#include "games/common/editor_holders.h"

namespace Game::Editor::Chaser {

// Loads a Pellimor level into the grid, lets the designer change it, and tests and saves it.
class LevelEditor : public engine::Component {
public:
    using CLICK_MODE = Chaser::CLICK_MODE;

    // Below the assets; the test run's file lies below the data folder.
    static constexpr const char* NEW_SAVE_PATH = "levels/PX_Levels/NewLevels/";
    static constexpr const char* TEMP_SAVE_PATH = "PX_Levels/Temp/";
    static constexpr const char* TEMP_LEVEL_NAME = "TEMP";

    static inline Ref<LevelEditor> Inst;

    // The panel's fields.
    int Level = 1;
    bool IsNewLevel = false; // It is kept apart from the levels that ship.
    Data::ChaserLevelData levelData;
    int movePower = 1; // Of the next enemy.
    int keyIndex = 0;  // Of the next key or lock.
    std::string status;

    Ref<LevelEditorComponents> components;

    static CLICK_MODE ClickMode() { return Inst->clickMode; }
    static bool CanEditLine() { return Inst->IsEditing(EditTouchModeButton::MODE::FREE); }
    void SetMode(CLICK_MODE mode);

    // A press, and each further point of a stroke, in the grid's own units.
    void Touch(engine::Vec2 point);
    void Paint(engine::Vec2 point);

    // Each leaves the work on screen alone when it fails, and says why in `status`.
    void LoadLevel();
    void CreateLevel();
    void TestLevel();
    void EditLevel() { SetGameMode(true); }

    void Awake() override;

private:
    struct PaintedPiece {
        Game::Chaser::PieceRecord record;
        Ref<Game::Chaser::ChaserEntity> entity;
    };

    bool IsEditing(EditTouchModeButton::MODE mode) const;
    void Switch(GridPart& part, bool on);
    void OnTouchCell(const EditorChaserCellData& cell);
    void Place(const Game::Chaser::PieceRecord& record);
    void ClearCell(Cell cell);
    std::string LevelAssetPath() const;
    bool WriteLevel(const std::filesystem::path& file);
    void SetGameMode(bool isEdit);

    Ref<PellimorLevel> currentLevel;
    std::vector<PaintedPiece> pieces; // At most one for a cell, in the order they were painted.
    Ref<RotationTouchModeButton> slideTouchModeButton, cannonTouchModeButton;
    Ref<EditTouchModeButton> editTouchModeButton;
    Ref<EditorPlayObject> playObject;
    CLICK_MODE clickMode = CLICK_MODE::EDIT;
    int namedFor = 1; // The level number that levelData.levelCode belongs to.
};

// On the grid: hands its touches to the editor.
class GridTouches : public engine::Touchable {
public:
    void OnPress(const engine::Finger& finger) override;
    void OnHold(const engine::Finger& finger) override;
};

void RegisterLevelEditor();

} // namespace Game::Editor::Chaser
