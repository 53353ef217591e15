#pragma once

#include "engine/ui/text.h"

namespace match3 {

// The level's name and the moves left, in the top bar.
class QVObjectiveSetter : public engine::Component {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> moveCountText;

    void SetLevelText(std::string text) { levelText->SetText(std::move(text)); }
    void SetMoveCountText(std::string text) { moveCountText->SetText(std::move(text)); }
};

} // namespace match3
