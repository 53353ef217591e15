/*
 * Runs the level editor: touches on the grid switch its parts or place pieces, according to the
 * selected mode button. The grid holds the cells and lines, while `pieces` holds the records along
 * with the entities that show them. Loading fills both from a file; saving and testing bake them
 * into one LevelRecord, which must pass the board planner before it is written. A test hides the
 * editor and builds a play screen from the written file, until the callback switches back.
 */
#include "games/chase/editor/level_editor.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "framework/framework.h"
#include "games/chase/piece_layout.h"
#include "games/chase/rules/board_plan.h"
#include "games/chase/setup_data.h"
#include "platform/host.h"

namespace Game::Editor::Chaser {

using namespace Game::Chaser;
using MODE = EditTouchModeButton::MODE;

namespace {

// A test run counts as a level in the middle of the game, which has no tutorial hand.
void SelectTestLevel() {
    GLOBAL::gameType = DEFINE::GAMETYPE::Pellimor;
    GLOBAL::iSelectLevelZone2 = 1;
    GLOBAL::iSelectLevel = 100;
}

// The editor keeps one piece for a cell, and ClearCell removes only the first it finds. A second
// piece on a cell would therefore outlive its removal, so such a file is refused here.
LevelRecord ReadForEditing(const std::string& path) {
    const LevelRecord level = ParseLevel(engine::ReadAsset(path), path);
    CellSet taken;
    for (const PieceRecord& piece : level.pieces) {
        if (taken.Has(piece.cell)) throw engine::DataError(path, "two pieces stand on " + CellName(piece.cell));
        taken.Add(piece.cell);
    }
    return level;
}

} // namespace

// Needs `components` filled in, with the grid and the buttons. The buttons must be in CLICK_MODE
// order, since the mode's number is their index.
void LevelEditor::Awake() {
    Inst = this;
    SelectTestLevel();
    currentLevel = components->originalLevel;
    const auto& buttons = components->touchModeButtons;
    for (const auto& button : buttons) button->OnClickMode.Connect(*this, &LevelEditor::SetMode);
    const auto buttonFor = [&](CLICK_MODE mode) { return buttons[static_cast<int>(mode)]->object; };
    slideTouchModeButton = buttonFor(CLICK_MODE::SLIDE)->Get<RotationTouchModeButton>();
    cannonTouchModeButton = buttonFor(CLICK_MODE::CANNON)->Get<RotationTouchModeButton>();
    editTouchModeButton = buttonFor(CLICK_MODE::EDIT)->Get<EditTouchModeButton>();
}

void LevelEditor::SetMode(CLICK_MODE mode) {
    SoundMgr::CLICK();
    // Compares with the old mode, so this has to come before the assignment. The first press
    // selects a button; a further press steps its type or direction.
    if (mode == clickMode) components->touchModeButtons[static_cast<int>(mode)]->ChangeType();
    clickMode = mode;
    for (const auto& button : components->touchModeButtons) button->selectedBG->SetActive(button->clickMode == mode);
}

bool LevelEditor::IsEditing(MODE mode) const {
    return clickMode == CLICK_MODE::EDIT && editTouchModeButton->mode == mode;
}

void LevelEditor::Touch(engine::Vec2 point) {
    GridPart* part = currentLevel->PartAt(point);
    if (!part) return;
    // A press in FREE flips the part. The other edit modes go through Paint, and the piece brushes
    // work only on islands that are switched on.
    if (IsEditing(MODE::FREE)) return Switch(*part, !part->IsOn());
    if (clickMode == CLICK_MODE::EDIT) return Paint(point);
    if (const auto* cell = dynamic_cast<EditorChaserCellData*>(part); cell && cell->IsOn()) OnTouchCell(*cell);
}

void LevelEditor::Paint(engine::Vec2 point) {
    // Strokes arrive here in whatever mode is selected. Without this check, a stroke with a piece
    // brush or in FREE would rub parts out, because Switch would be handed false.
    if (!IsEditing(MODE::ADD) && !IsEditing(MODE::REMOVE)) return;
    if (GridPart* part = currentLevel->PartAt(point)) Switch(*part, IsEditing(MODE::ADD));
}

void LevelEditor::Switch(GridPart& part, bool on) {
    // A stroke crosses the same part at many points; only the first one changes it and ticks.
    if (part.IsOn() == on) return;
    SoundMgr::SFX("tick");
    part.SetOn(on);
    // A piece can't stay on a cell that is gone, so it goes along with the island.
    if (const auto* cell = dynamic_cast<EditorChaserCellData*>(&part); cell && !on) ClearCell(cell->id);
}

void LevelEditor::OnTouchCell(const EditorChaserCellData& cell) {
    // EDIT takes 0 among the click modes, so the kinds lie one lower: SLIDE is 5 and gives kind 4.
    PieceRecord piece{static_cast<PieceKind>(static_cast<int>(clickMode) - 1), cell.id};
    if (piece.kind == PieceKind::Enemy) piece.movePower = movePower;
    if (HasIndex(piece.kind)) piece.index = keyIndex;
    if (piece.kind == PieceKind::Slide) piece.direction = slideTouchModeButton->direction;
    if (piece.kind == PieceKind::Cannon) piece.direction = cannonTouchModeButton->direction;

    // Has to be settled before ClearCell drops the old record. Only the kind is compared, so
    // touching a slide with a slide brush turned another way removes it, and a second touch places
    // the new one. A piece of another kind is replaced at once.
    const bool removes = std::ranges::any_of(
        pieces, [&](const PaintedPiece& old) { return old.record.cell == cell.id && old.record.kind == piece.kind; });
    SoundMgr::SFX("pop");
    ClearCell(cell.id);
    if (!removes) Place(piece);
}

void LevelEditor::Place(const PieceRecord& record) {
    ChaserEntity& entity = AddPiece(*currentLevel->object, record, currentLevel->geometry.PositionOf(record.cell));
    // Standing pieces are sorted by their cell; obstacles keep the order AddPiece gave them.
    if (!IsObstacle(record.kind)) entity.object->order = StandingOrder(record.cell);
    engine::PunchScale(*entity.object, 0.2f, 0.3f);
    pieces.push_back({record, entity});
}

void LevelEditor::ClearCell(Cell cell) {
    const auto old = std::ranges::find(pieces, cell, [](const PaintedPiece& piece) { return piece.record.cell; });
    if (old == pieces.end()) return;
    old->entity->object->Destroy();
    pieces.erase(old);
}

std::string LevelEditor::LevelAssetPath() const {
    return IsNewLevel ? fmt::format("{}{}.json", NEW_SAVE_PATH, Level) : LevelPath(Level);
}

void LevelEditor::LoadLevel() {
    try {
        // Reading comes before any change, so a file that fails to parse throws while the old grid
        // and pieces are still whole.
        const LevelRecord level = ReadForEditing(LevelAssetPath());
        // Show sets the switches directly and doesn't pass through Switch, so the old pieces must
        // be cleared here.
        for (const Cell cell : CellSet::All()) ClearCell(cell);
        currentLevel->Show(level);
        for (const PieceRecord& piece : level.pieces) Place(piece);
        levelData = level.data;
        namedFor = Level;
        status = "Loaded " + LevelAssetPath();
    } catch (const engine::DataError& error) {
        status = error.what();
    }
}

// Bakes, checks and writes.
bool LevelEditor::WriteLevel(const std::filesystem::path& file) {
    LevelRecord level{.data = levelData};
    // A level saved under the number it was loaded from keeps its code. Loaded as 5 and saved as
    // 7, it gets "Level 7". Only the copy is renamed, so going back to 5 brings the loaded code
    // back.
    if (Level != namedFor) level.data.levelCode = fmt::format("Level {}", Level);
    currentLevel->SetLevel(level);
    for (const PaintedPiece& piece : pieces) level.pieces.push_back(piece.record);
    // Sorts the copied records; `pieces` keeps the order of painting.
    OrderForSeating(level.pieces);

    // The plan itself isn't used. A string in its place is the reason why the board can't be
    // played, and then nothing is written.
    const auto planned = TryPlanBoard(level);
    if (const auto* fault = std::get_if<std::string>(&planned)) {
        status = "Not playable: " + *fault;
        return false;
    }
    const bool written = engine::ReplaceFile(file, FormatLevel(level));
    status = written ? "" : "Could not write " + file.string();
    return written;
}

void LevelEditor::CreateLevel() {
    if (WriteLevel(engine::AssetPath(LevelAssetPath()))) status = "Saved " + LevelAssetPath();
}

void LevelEditor::TestLevel() {
    const auto file = platform::Host::Current().folders.data / TEMP_SAVE_PATH / fmt::format("{}.json", TEMP_LEVEL_NAME);
    if (!WriteLevel(file)) return;
    // Set before the play screen is built, and cleared again on the way back to editing.
    ChaserGameSetupData::Instance().testFile = std::filesystem::absolute(file).string();
    SetGameMode(false);
}

void LevelEditor::SetGameMode(bool isEdit) {
    object->SetActive(isEdit);
    if (isEdit) {
        // EditLevel can be called when no test has run, so there may be nothing to destroy.
        if (playObject) playObject->object->Destroy();
        ChaserGameSetupData::Instance().testFile.clear();
        SoundMgr::Inst->StopBGM();
        return;
    }
    SelectTestLevel();
    playObject = engine::Build(*components->levelParent, "Play", components->playPrefab).Get<EditorPlayObject>();
    playObject->SetCallback([this](bool edit) { SetGameMode(edit); });
}

void GridTouches::OnPress(const engine::Finger& finger) {
    LevelEditor::Inst->Touch(object->ToLocal({finger.position, 0}));
}

// A quick stroke covers more than a line's length in one frame, so the way between is painted too.
void GridTouches::OnHold(const engine::Finger& finger) {
    constexpr float spacing = 10;
    // A move of 35 gives 1 + 3 = 4 steps, so points lie 8.75 apart, from the finger back towards
    // where it was. That old position is left out, as the previous call covered it. A finger at
    // rest gives one step, which also avoids dividing by zero.
    const int steps = 1 + static_cast<int>(glm::length(finger.delta) / spacing);
    for (int step = 0; step < steps; ++step) {
        const engine::Vec2 point = finger.position - finger.delta * (static_cast<float>(step) / steps);
        LevelEditor::Inst->Paint(object->ToLocal({point, 0}));
    }
}

} // namespace Game::Editor::Chaser
