#pragma once

#include "engine/ui/text.h"
#include "popups/shell/closable_popup.h"

namespace Common::Popup {

// One game's goal on the start slide. Its object is an empty well, which Initialize fills.
class PopupLevelStartObjective : public engine::Component {
public:
    virtual void Initialize() {}
    virtual int GetLevelForUIText() const;

protected:
    // The usual goal: a sentence over an icon and how many there are.
    void ShowCount(std::string_view icon, std::string_view sentenceKey, int count);
};

// For GameCalls::addObjective.
template <typename Objective>
PopupLevelStartObjective& AddObjective(engine::Object& well) {
    return well.Add<Objective>();
}

// Announces a level and its goal, and closes by itself.
class PopupLevelStart : public ClosablePopup {
public:
    engine::Ref<engine::Text> _levelText;
    engine::Ref<PopupLevelStartObjective> _levelObjective; // Of the game on screen.

    void OnShowPopup(const std::any& data) override;

private:
    static engine::Routine Close(engine::Ref<PopupLevelStart> slide);
};

void LayOutStartSlide(engine::Object& root);

} // namespace Common::Popup
