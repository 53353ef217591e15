#pragma once

#include <optional>

#include "engine/ui/text_input.h"
#include "games/untangle/editor/brushes.h"
#include "games/untangle/editor/editor_popups.h"
#include "games/untangle/factory.h"

namespace Knotwhirl::MapEditor {

// The map editor. It has two boards, each with its own rules: one that the brushes change, and one for test play.
class KnotwhirlEditorMain : public engine::Component {
public:
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _leftCrossedLineText;
    engine::Ref<engine::Object> _editorObjectsRoot; // The editing board and every editing button.
    engine::Ref<engine::Object> testObjectsRoot;
    engine::Ref<Factory::KnotwhirlFactory> _editorFactory;
    engine::Ref<Factory::KnotwhirlFactory> _testGameFactory;
    engine::Ref<engine::Object> _pointBrushPreviewObject;
    engine::Ref<engine::Object> _lineBrushPreviewObject;
    engine::Ref<engine::Object> _eraserBrushPreviewObject;
    engine::Ref<engine::Object> _moveBrushPreviewObject;
    engine::Ref<engine::Text> _levelPathPreview;
    engine::Ref<engine::TextInput> _levelInputField;
    engine::Ref<KnotwhirlMapEditorMessagePopup> _messagePopup;
    engine::Ref<KnotwhirlMapEditorConfirmPopup> _confirmPopup;
    engine::Rect _mapBounds;
    engine::Signal<BrushType> brushChanged;

    IKnotwhirlGameManager& EditedBoard() const { return *_editorGameManager; }

    void OnPointBrushClicked() { SelectBrush(BrushType::Point); }
    void OnLineBrushClicked() { SelectBrush(BrushType::Line); }
    void OnEraserBrushClicked() { SelectBrush(BrushType::Eraser); }
    void OnMoveBrushClicked() { SelectBrush(BrushType::Move); }
    void OnClearButtonClicked();
    void OnLoadButtonClicked();
    void OnSaveButtonClicked();
    void OnTestGameButtonClicked();
    void OnEndTestGameButtonClicked();
    void OnLevelTextChanged(const std::string& text);

    void Awake() override;
    void Update() override;

private:
    // Choosing the active brush again puts it down.
    void SelectBrush(BrushType type);
    void Paint();
    // Nothing, and a message, when the field does not hold a whole number.
    std::optional<int> TypedLevel();
    void Save(int level);
    void Ask(std::string question, std::function<void()> onYes);
    void OnTestCleared(bool clear);
    void SetTesting(bool testing);
    void UpdateUI(IKnotwhirlGameManager& rules);

    std::unique_ptr<IKnotwhirlGameManager> _editorGameManager;
    std::unique_ptr<IKnotwhirlGameManager> _testGameManager;
    std::map<BrushType, std::unique_ptr<IBrush>> _brushTable;
    IBrush* _selectedBrush = nullptr;
    bool _testingGame = false;
};

void RegisterMapEditor();

} // namespace Knotwhirl::MapEditor
