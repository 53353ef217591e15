/*
 * Keeps the numbers and sentences on a level's labels current. Each concrete counter only hands
 * Counter a reader function and an interval: enabling the object reads and writes the text at
 * once, and Update repeats that when the interval has passed. The readers draw on the global
 * session, the level profile and the saved preferences, and give a blank or a zero when the
 * session or profile is absent, so a label may be enabled before a level exists.
 */
#include "games/match3/tools/counters.h"

#include <fmt/core.h>

#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "engine/ui/text.h"
#include "games/match3/session_assistant.h"
#include "games/match3/stage_save.h"

namespace match3 {
namespace {

constexpr float everyFrame = 0;
constexpr float boardCountInterval = 0.3f;

// The member is a template argument, so each counter gets a plain function of its own that fits
// Counter's function pointer; a lambda with captures would not convert to one.
template <int SessionCounters::*number>
std::string SessionNumber() {
    return SessionAssistant::main ? std::to_string((*SessionAssistant::main).*number) : "";
}

template <int (Field::*count)() const>
std::string BoardCount() {
    // Without a session or a field the reading is 0, where SessionNumber leaves the label blank.
    const Field* field = SessionAssistant::main ? SessionAssistant::main->field.get() : nullptr;
    return std::to_string(field ? (field->*count)() : 0);
}

std::string LevelName() {
    return LevelProfile::main ? fmt::format("Level {}", LevelProfile::main->level) : "";
}

std::string TargetScore() {
    return LevelProfile::main ? std::to_string(LevelProfile::main->firstStarScore) : "";
}

std::string BestScore() {
    if (!LevelProfile::main) return "";
    return std::to_string(engine::Preferences().Load(fmt::format("Best_Score_{}", LevelProfile::main->level), 0));
}

std::string TimeLeft() {
    // The conversion to int drops the fraction and the floor of 0 stops a negative clock: 75.9
    // reads 01:15 and -0.5 reads 00:00.
    const int seconds = SessionAssistant::main ? std::max<int>(SessionAssistant::main->timeLeft, 0) : 0;
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string_view TargetSentence(FieldTarget target) {
    switch (target) {
        case FieldTarget::Jelly: return "You should to destroy all jellies in this level.";
        case FieldTarget::Block: return "You should to destroy all blocks in this level.";
        case FieldTarget::SugarDrop: return "You should to drop all sugar chips";
        default: return "";
    }
}

std::string TargetDescription() {
    if (!LevelProfile::main) return "";
    return fmt::format("{} You have only {} moves for doing this.", TargetSentence(LevelProfile::main->target),
                       LevelProfile::main->moveCount);
}

} // namespace

MoveCounter::MoveCounter() : Counter(SessionNumber<&SessionCounters::movesCount>, everyFrame) {}
SugarCounter::SugarCounter() : Counter(SessionNumber<&SessionCounters::targetSugarDropsCount>, everyFrame) {}
JellyCounter::JellyCounter() : Counter(BoardCount<&Field::JellyCount>, boardCountInterval) {}
BlockCounter::BlockCounter() : Counter(BoardCount<&Field::BlockCount>, boardCountInterval) {}
LevelCounter::LevelCounter() : Counter(LevelName, whenEnabledOnly) {}
TargetScoreCounter::TargetScoreCounter() : Counter(TargetScore, whenEnabledOnly) {}
BestScoreCounter::BestScoreCounter() : Counter(BestScore, whenEnabledOnly) {}
Timer::Timer() : Counter(TimeLeft, everyFrame) {}
TargetDescriptionDisplay::TargetDescriptionDisplay() : Counter(TargetDescription, whenEnabledOnly) {}

void Counter::Update() {
    // Unscaled time keeps labels refreshing while UIServer::SetPause holds the game's time scale
    // at 0. An interval of 0 passes on every call.
    if (interval != whenEnabledOnly && engine::Time::Unscaled() - refreshedAt >= interval) Refresh();
}

void Counter::Refresh() {
    refreshedAt = engine::Time::Unscaled();
    object->Get<engine::Text>()->SetText(read());
}

void ScoreBarNotch::OnEnable() {
    if (!LevelProfile::main || LevelProfile::main->thirdStarScore <= 0) return;
    const LevelProfile& level = *LevelProfile::main;
    const int scores[] = {level.firstStarScore, level.secondStarScore, level.thirdStarScore};
    // On a bar 500 wide with a third star at 3000, a first star at 1000 gives 500 * 1000 / 3000,
    // about 166.7, less 26 for an icon 52 wide.
    object->position.x = object->Parent()->Size().x * scores[star] / level.thirdStarScore - object->Size().x / 2;
}

void scScore::Awake() {
    using namespace QZ::Global::scDefine;
    for (const auto& star : goStar) star->SetActive(false);
    vGaugeScale = PLATFORM == VERSION::WEB ? 0.65f : 1;
}

} // namespace match3
