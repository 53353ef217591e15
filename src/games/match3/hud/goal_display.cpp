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

void scGoals::reset() {
    for (const GoalSlot& slot : _gGoals) slot.root->SetActive(false);
    shown.clear();
    scGlobal::iInGameGoals.clear();
}

void scGoals::init() {
    constexpr float widestSlot = 120;
    shown = SessionAssistant::main->goals;
    const int count = std::ssize(shown);
    for (int k = 0; k < count; ++k) {
        const GoalSlot& slot = _gGoals[k];
        slot.root->size.x = std::min(object->Size().x / count, widestSlot);
        slot.root->position.x = (k - (count - 1) / 2.f) * slot.root->size.x;
        slot.image->SetArt(GoalArt(shown[k]));
        slot.text->SetText(ProgressText(shown[k]));
        slot.text->object->SetActive(!shown[k].IsMet());
        slot.check->SetActive(shown[k].IsMet());
        slot.root->SetActive(true);
        scGlobal::iInGameGoals[GoalName(shown[k])] = shown[k].done;
    }
}

void scGoals::CheckGoals() {
    const std::vector<Goal>& goals = SessionAssistant::main->goals;
    for (std::size_t k = 0; k < std::min(shown.size(), goals.size()); ++k) {
        if (goals[k].done == shown[k].done) continue;
        shown[k] = goals[k];
        scGlobal::iInGameGoals[GoalName(goals[k])] = goals[k].done;
        _gGoals[k].text->SetText(ProgressText(goals[k]));
        PunchScale(*_gGoals[k].image->object, 0.2f, 0.3f);
        if (goals[k].IsMet()) ShowMet(_gGoals[k]);
    }
}

void scGoals::ShowMet(const GoalSlot& slot) {
    SoundMgr::SFX("34_Block_Collect_Complete");
    slot.text->object->SetActive(false);
    slot.check->SetActive(true);
    slot.check->SetScale(0);
    engine::Sequence(*slot.check).Append(TweenScale(*slot.check, 2, 0.2f)).Append(TweenScale(*slot.check, 1, 0.2f));
}

engine::Object* scGoals::IconOf(FieldTarget kind, int colour) const {
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // The pieces of the crush that meets a goal still fly to it, while its check mark pops.
        const bool justMet = _gGoals[k].check->scale.x != 1;
        if (shown[k].kind == kind && shown[k].colour == colour && (!shown[k].IsMet() || justMet))
            return _gGoals[k].image->object;
    }
    return nullptr;
}

} // namespace match3
