#include "games/match3/control_assistant.h"

#include "engine/input/input.h"
#include "framework/framework.h"
#include "games/match3/field_assistant.h"
#include "games/match3/level_runner.h"
#include "games/match3/session_assistant.h"
#include "global/match3_state.h"

namespace match3 {
namespace {

// From a cell's centre, in board units. A drag must come closer, or it would catch the chips that it passes.
constexpr float pressReach = 60;
constexpr float dragReach = 46;
constexpr float dragSampleSpacing = 20; // Stage units.

// Each chip of a path sounds one note higher.
void PlayPathSound(std::size_t length) {
    const int note = (length - 1) % 7 + 1;
    SoundMgr::SFX(fmt::format("{}_Block_Pok_{}", 7 + note, note));
}

std::string_view ReleaseSound(const Path& path) {
    if (path.isTriangle()) return "17_Block_Matching_3_Triangle";
    return path.pressedSlot.size() < 5 ? "15_Block_Matching_1" : "16_Block_Matching_2";
}

} // namespace

void ControlAssistant::ResetInput() {
    LetGo();
    hammer->SetValue();
    shuffle->Disarm();
}

void ControlAssistant::LetGo() {
    pressedCell.reset();
    SessionAssistant::main->IsItemClick = false;
    SessionAssistant::main->path = {};
}

void ControlAssistant::Update() {
    SessionAssistant& session = *SessionAssistant::main;
    if (!session.IsPlayersTurn() || !BoardTakesInput() || scGlobal::bTutorialPlay) return LetGo();
    if (session.IsItemShuffleClick) return shuffle->BoosterActivate();

    const engine::Finger* finger = engine::GetInput().FirstFinger();
    if (!finger) return LetGo();
    if (finger->pressed && !finger->overUi) Press(finger->start);
    if (!pressedCell) return;
    if (!session.IsItemUsing()) Drag(*finger);
    if (!finger->released) return;

    // A hammer that a second finger armed in the middle of a path was never aimed, and must not be spent.
    if (session.IsItemClick && session.IsItemHammerClick)
        ReleaseHammer();
    else
        ReleasePath();
    LetGo();
}

void ControlAssistant::Press(engine::Vec2 point) {
    BoardView& board = *FieldAssistant::main->board;
    Slot* slot = board.SlotAt(point, pressReach);
    if (!slot) return;
    pressedCell = slot->cell;
    SessionAssistant& session = *SessionAssistant::main;
    session.IsItemClick = session.IsItemHammerClick;
    session.Press(*slot);
    if (slot->Colour() != Chip::noColour) {
        PlayPathSound(1);
    } else if (slot->GetChip() || slot->block) {
        board.ShowRefusal(*slot);
        SoundMgr::SFX("tick");
    }
}

// A quick finger crosses several chips between two frames, so its whole stroke is sampled.
void ControlAssistant::Drag(const engine::Finger& finger) {
    const int samples = 1 + glm::length(finger.delta) / dragSampleSpacing;
    for (int left = samples - 1; left >= 0; --left) {
        const engine::Vec2 point = finger.position - finger.delta * (static_cast<float>(left) / samples);
        if (Slot* slot = FieldAssistant::main->board->SlotAt(point, dragReach)) DragOnto(*slot);
    }
}

void ControlAssistant::DragOnto(Slot& slot) {
    Path& path = SessionAssistant::main->path;
    switch (path.DragOnto(slot)) {
        case Path::Change::Grew: return PlayPathSound(path.pressedSlot.size());
        case Path::Change::Closed: return SoundMgr::SFX(path.isTriangle() ? "sparkle" : "tick");
        case Path::Change::Shrank:
        case Path::Change::Opened: return SoundMgr::SFX("tick");
        case Path::Change::None: return;
    }
}

void ControlAssistant::ReleasePath() {
    SessionAssistant& session = *SessionAssistant::main;
    const std::string_view sound = ReleaseSound(session.path);
    if (!session.Release()) return;
    SoundMgr::SFX(sound);
    FieldAssistant::main->SetUI();
    tutorial->OnMove();
}

// A blow that would do nothing, as on sugar, costs nothing either.
void ControlAssistant::ReleaseHammer() {
    SessionAssistant& session = *SessionAssistant::main;
    if (!session.Hammer(*session.field->GetSlot(*pressedCell), scLevelTest->bHammerItemTest)) return;
    FieldAssistant::main->board->ShowHammer(*pressedCell);
    hammer->OnHit();
}

} // namespace match3
