/*
 * Passes finished strings and one visibility flag straight to the top bar's widgets and keeps no
 * copy of them; each reference must be assigned before its setter is called, since the setters use
 * it without a check.
 */
#pragma once

#include "engine/ui/text.h"

// The texts of the chase and pin-sweep games' top bar. Callers format them.
class PXObjectiveSetter : public engine::Component {
public:
    engine::Ref<engine::Text> moveCountText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> t3StarText;
    engine::Ref<engine::Text> objectiveText;
    engine::Ref<engine::Object> gCute;

    void SetMoveCountText(std::string text) { moveCountText->SetText(std::move(text)); }
    void SetLevelText(std::string text) { levelText->SetText(std::move(text)); }
    void SetT3StarText(std::string text) { t3StarText->SetText(std::move(text)); }
    void SetObjectiveText(std::string text) { objectiveText->SetText(std::move(text)); }
    void SetCute(bool shown = true) { gCute->SetActive(shown); }
};
