/*
 * Shows the session's goals in a row of slots and keeps them current. After reset, init fills one
 * slot per goal, and CheckGoals later redraws those whose count differs from the last one shown.
 * The slot index ties goals, widgets, names and counts together, so their order must not change
 * during a level. IconOf gives the board view the icon for a goal that is still open.
 */
#include "games/match3/hud/goal_display.h"

#include "engine/tween/tween.h"
#include "framework/framework.h"
#include "games/match3/session_assistant.h"
#include "games/match3/view/looks.h"
#include "global/match3_state.h"

namespace match3 {
namespace {

std::string GoalName(const Goal& goal) {
    switch (goal.kind) {
        case FieldTarget::Jelly: return "Jelly";
        case FieldTarget::Light: return "Light";
        case FieldTarget::SugarDrop: return "SugarDrop";
        default: return std::string(chipTypes[goal.colour]);
    }
}

} // namespace

std::string ProgressText(const Goal& goal) {
    return fmt::format("{} / {}", goal.done, goal.total);
}

void GoalBlockHandler::ShowEffect() {
    PunchScale(*object, 0.2f, 0.3f);
    if (!effect) return;
    // Switched off first, so that an effect still active from the last gain starts over.
    effect->SetActive(false);
    effect->SetActive(true);
}

void scGoals::reset() {
    for (const auto& slot : _gGoals) slot->SetActive(false);
    for (const auto& icon : _gImage) icon->effect->SetActive(false); // Or it would play as its slot is shown again.
    vGoalCount = 0;
    vColorID.clear();
    strGoalType.clear();
    scGlobal::iInGameGoals.clear();
}

// Call reset first: the names and colour ids are appended, and old entries would shift the slot
// indices. The goals must not outnumber maxGoals.
void scGoals::init() {
    constexpr float widestSlot = 120;
    const std::vector<Goal>& goals = SessionAssistant::main->goals;
    vGoalCount = std::ssize(goals);
    for (int k = 0; k < vGoalCount; ++k) {
        if (goals[k].kind == FieldTarget::Color) vColorID.push_back(goals[k].colour);
        strGoalType.push_back(GoalName(goals[k]));
        _gImage[k]->object->Get<engine::Image>()->SetArt(GoalArt(goals[k]));
        ShowCount(k, goals[k]);

        engine::Object& slot = *_gGoals[k];
        slot.size.x = std::min(object->Size().x / vGoalCount, widestSlot);
        // Centres the row: a width of 300 with 3 goals gives slots of 100 at -100, 0 and 100; a
        // width of 600 with 2 is capped at 120, at -60 and 60.
        slot.position.x = (k - (vGoalCount - 1) / 2.f) * slot.size.x;
        slot.SetActive(true);
    }
}

void scGoals::CheckGoals() {
    // The session has no goals between two levels.
    const std::vector<Goal>& goals = SessionAssistant::main->goals;
    for (int k = 0; k < std::min<int>(vGoalCount, goals.size()); ++k) {
        if (goals[k].done == lastCounts[k]) continue;
        ShowCount(k, goals[k]);
        _gImage[k]->ShowEffect();
        if (IsClear[k]) PopCheck(k);
    }
}

void scGoals::ShowCount(int k, const Goal& goal) {
    // Needs the goal's name in strGoalType already, which is why init pushes it before this call.
    scGlobal::iInGameGoals[strGoalType[k]] = lastCounts[k] = goal.done;
    IsClear[k] = goal.IsMet();
    _gText[k]->SetText(ProgressText(goal));
    _gText[k]->object->SetActive(!IsClear[k]);
    _gCheck[k]->SetActive(IsClear[k]);
}

void scGoals::PopCheck(int k) {
    SoundMgr::SFX("34_Block_Collect_Complete");
    engine::Object& check = *_gCheck[k];
    check.SetScale(0);
    // Must end at a scale of exactly 1, which IconOf takes as the sign that the pop is over.
    engine::Sequence(check).Append(TweenScale(check, 2, 0.2f)).Append(TweenScale(check, 1, 0.2f));
}

engine::Object* scGoals::IconOf(FieldTarget kind, int colour) const {
    // Two colours share a name, so a colour is looked up by its id.
    const bool isColour = kind == FieldTarget::Color;
    const int k = isColour ? std::ranges::find(vColorID, colour) - vColorID.begin()
                           : std::ranges::find(strGoalType, GoalName({.kind = kind})) - strGoalType.begin();
    // A failed search yields the length of the list searched. A colour's place in vColorID is also
    // its slot, since colour goals come first.
    if (k == (isColour ? std::ssize(vColorID) : vGoalCount)) return nullptr;
    // The pieces of the crush that meets a goal still fly to it, while its check mark pops.
    const bool justMet = _gCheck[k]->scale.x != 1;
    return !IsClear[k] || justMet ? _gImage[k]->object : nullptr;
}

} // namespace match3
