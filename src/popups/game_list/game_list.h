#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "popups/shell/closable_popup.h"

namespace Common::Popup {

// One game's row: its progress and the way in, or the stars that it still asks for.
class PopupGameNewListItem : public engine::Component {
public:
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Image> _progress;
    engine::Ref<engine::Text> _requiredStarText;
    engine::Ref<engine::Object> _unlockedUI;
    engine::Ref<engine::Object> _lockedUI;
    engine::Ref<engine::Object> _unlockEffect;

    void Initialize(int order);
    void TouchGoLevel();
    void TouchLock();

private:
    int _order = 0;
};

// The door from the lobby to the six games.
class PopupGameNew : public ClosablePopup {
public:
    std::vector<engine::Ref<PopupGameNewListItem>> _gameListItems;

    void OnShowPopup(const std::any& data) override;
};

void LayOutGameList(engine::Object& root);

} // namespace Common::Popup
