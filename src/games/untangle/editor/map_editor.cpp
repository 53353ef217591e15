/*
 * Runs the map editor: each frame the pointer becomes a board place for the selected brush, and
 * the button handlers load, save, clear and test the map. Awake makes two game managers, one for
 * the board that the brushes change and one for test play, and a test starts by writing the first
 * one's map over the second's. Loading, saving and testing put the brush down first, so none of
 * them meets a half-drawn line. Messages and questions go through the two popups, whose callbacks
 * carry on the work.
 */
#include "games/untangle/editor/map_editor.h"

#include <charconv>

#include "engine/assets/assets.h"
#include "engine/render/view.h"
#include "games/untangle/board_layout.h"
#include "games/untangle/game_manager.h"
#include "games/untangle/level_file.h"
#include "games/untangle/swap_sounds.h"

namespace Knotwhirl::MapEditor {

using namespace engine;
namespace DataUtil = Utils::DataUtil;

namespace {

constexpr float noteSeconds = 1.5f, faultSeconds = 4;

} // namespace

void KnotwhirlEditorMain::Awake() {
    _editorGameManager = MakeGameManager(*_editorFactory);
    _testGameManager = MakeGameManager(*_testGameFactory);
    IKnotwhirlGameManager& board = *_editorGameManager;
    // Each BrushType needs an entry, because SelectBrush looks it up with at(), which throws for a
    // missing key. The None entry spares the other methods a null check.
    _brushTable[BrushType::None] = std::make_unique<NoneBrush>();
    _brushTable[BrushType::Point] = std::make_unique<PointBrush>(board, *_editorFactory, *_pointBrushPreviewObject);
    _brushTable[BrushType::Line] = std::make_unique<LineBrush>(board, *_editorFactory, *_lineBrushPreviewObject);
    _brushTable[BrushType::Eraser] = std::make_unique<EraserBrush>(board, *_eraserBrushPreviewObject);
    _brushTable[BrushType::Move] = std::make_unique<MoveBrush>(board, *_moveBrushPreviewObject);
    _selectedBrush = _brushTable[BrushType::None].get();

    ConnectSounds(*_testGameManager, *this);
    _testGameManager->GameEndedEvent.Connect(*this, &KnotwhirlEditorMain::OnTestCleared);
}

void KnotwhirlEditorMain::Update() {
    if (!_testingGame) Paint();
    UpdateUI(_testingGame ? *_testGameManager : *_editorGameManager);
    OnLevelTextChanged(_levelInputField->Value());
}

void KnotwhirlEditorMain::Paint() {
    const Finger* finger = GetInput().FirstFinger();
    // A press on a button must not paint the board beneath it. With no finger at all the brush is
    // still updated, with released as false, so that its marker can follow the mouse.
    if (finger && finger->overUi) return;
    const Vec2 exact = _editorFactory->object->Get<Camera>()->ToWorld(GetInput().Pointer());
    // Adding zero turns -0 into 0, which is how the file should have it.
    const Vec2 rounded = Vec2(std::nearbyint(exact.x), std::nearbyint(exact.y)) + 0.f;
    // The rounded place is what gets tested: 9.4 counts as 9, while 9.6 counts as 10 and falls
    // outside a board that ends at 9.
    if (_mapBounds.Contains(rounded)) _selectedBrush->Update({exact, rounded, finger && finger->released});
}

void KnotwhirlEditorMain::SelectBrush(BrushType type) {
    if (type == _selectedBrush->Type()) type = BrushType::None;
    IBrush* previous = std::exchange(_selectedBrush, _brushTable.at(type).get());
    // Both pointers are the same brush only for None, whose hooks are empty. For a marker brush,
    // this order would otherwise switch its marker on and straight off again.
    _selectedBrush->Selected();
    previous->Deselected();
    brushChanged.Emit(type);
}

void KnotwhirlEditorMain::OnClearButtonClicked() {
    Ask("Clear the map?", [this] {
        _selectedBrush->Deselected(); // Drops a line that is being drawn.
        _editorGameManager->ResetLevel();
        // Clearing bypasses SelectBrush, so the brush stays chosen and needs its marker back.
        _selectedBrush->Selected();
    });
}

void KnotwhirlEditorMain::OnLoadButtonClicked() {
    SelectBrush(BrushType::None);
    const auto level = TypedLevel();
    if (!level) return;
    try {
        // The file is read first, so that a bad one leaves the work on screen alone.
        const bool exists = std::filesystem::exists(AssetPath(DataUtil::LevelPath(*level)));
        const auto map = exists ? DataUtil::ReadLevel(*level) : Data::KnotwhirlMapData();
        // ResetLevel empties the map data as well as the board, so it has to come before
        // Overwrite, and SetUpLevel then builds from the new data.
        _editorGameManager->ResetLevel();
        _editorGameManager->MapData().Overwrite(map);
        _editorGameManager->SetUpLevel();
        if (!exists) _messagePopup->Show(fmt::format("Level {} has no file yet", *level), noteSeconds);
    } catch (const std::runtime_error& error) {
        _messagePopup->Show(error.what(), faultSeconds);
    }
}

void KnotwhirlEditorMain::OnSaveButtonClicked() {
    SelectBrush(BrushType::None);
    // The level is captured by value, so typing in the field while the question is open does not
    // change where the map goes.
    if (const auto level = TypedLevel()) Ask(fmt::format("Save as level {}?", *level), [this, level] { Save(*level); });
}

void KnotwhirlEditorMain::Save(int level) {
    Data::KnotwhirlMapData& map = _editorGameManager->MapData();
    // SaveLevel is given only the map, so the typed number has to be in it by then.
    map.Level = level;
    LogInfo("SaveLevel/ Level: {} / Points: {} / Lines: {}", level, map.Points.size(), map.Lines.size());
    if (DataUtil::SaveLevel(map)) return _messagePopup->Show("Saved", noteSeconds);
    _messagePopup->Show("Could not write " + DataUtil::LevelPath(level), faultSeconds);
}

std::optional<int> KnotwhirlEditorMain::TypedLevel() {
    const std::string& text = _levelInputField->Value();
    int level = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text must be used up: "12" gives 12, but "12a" stops at the "a" and is refused.
    // Empty text is a parse error, and "-1" parses but fails the last test.
    if (error == std::errc() && stop == text.data() + text.size() && level >= 0) return level;
    _messagePopup->Show("The level must be a whole number", faultSeconds);
    return std::nullopt;
}

void KnotwhirlEditorMain::Ask(std::string question, std::function<void()> onYes) {
    _confirmPopup->question->SetText(std::move(question));
    _confirmPopup->Show(std::move(onYes));
}

void KnotwhirlEditorMain::OnLevelTextChanged(const std::string& text) {
    _levelPathPreview->SetText("assets/" + fmt::format(Utils::KnotwhirlConstants::SavePathFormat, text) + ".bytes");
}

void KnotwhirlEditorMain::OnTestGameButtonClicked() {
    SelectBrush(BrushType::None);
    // This resets the test board, which empties its map and takes control away, so the map, the
    // set-up and SetControl must follow it.
    SetTesting(true);
    _testGameManager->MapData().Overwrite(_editorGameManager->MapData());
    _testGameManager->SetUpLevel();
    _testGameManager->SetControl(true);
    PresentBoard(*_testGameManager);
    SoundMgr::BGM(SOUND::KNOTWHIRL_BGM);
    // This also replaces a "Clear" message still on show, whose callback would otherwise end the
    // new test.
    _messagePopup->Show("Start Game", 1);
}

void KnotwhirlEditorMain::OnTestCleared(bool) {
    SoundMgr::Inst->StopBGM();
    SoundMgr::SFX(SOUND::KNOTWHIRL_CLEAR);
    CelebrateBoard(*_testGameManager);
    _messagePopup->Show("Clear", 2, [this] { OnEndTestGameButtonClicked(); });
}

void KnotwhirlEditorMain::OnEndTestGameButtonClicked() {
    SoundMgr::Inst->StopBGM();
    SetTesting(false);
}

void KnotwhirlEditorMain::SetTesting(bool testing) {
    _testingGame = testing;
    // Done on the way in and on the way out, so a swap still running when the test ends is stopped
    // too.
    _testGameManager->ResetLevel();
    _editorObjectsRoot->SetActive(!testing);
    testObjectsRoot->SetActive(testing);
}

void KnotwhirlEditorMain::UpdateUI(IKnotwhirlGameManager& rules) {
    _leftCrossedLineText->SetText(std::to_string(rules.GetNumberOfCrossedLine()));
    _levelText->SetText(fmt::format("Level {:02}", rules.MapData().Level));
}

} // namespace Knotwhirl::MapEditor
