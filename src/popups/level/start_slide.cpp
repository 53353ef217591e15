#include "popups/level/start_slide.h"

#include "engine/input/input.h"
#include "framework/framework.h"
#include "games/common/level_caption.h"
#include "popups/games/game_table.h"
#include "services/analytics/analytics_front.h"

namespace Common::Popup {
namespace {

constexpr float showSeconds = 1.5f;

// It outlasts a slide that is closed early, but not its level.
engine::RoutineHandle& closing = engine::Static<engine::RoutineHandle>();

} // namespace

int PopupLevelStartObjective::GetLevelForUIText() const {
    return SelectedLevelIndex() + 1;
}

void PopupLevelStart::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    if (_levelObjective) {
        _levelObjective->Initialize();
        _levelText->SetText(games::LevelCaption(_levelObjective->GetLevelForUIText()));
    }
    closing.Stop();
    closing = PopupMgr::Inst->StartRoutine(Close(this));
    if (!std::exchange(GLOBAL::bChangeSkin, false)) {
        QF::Platform::Analytics::Inst->onGameStart(GLOBAL::gameType, GLOBAL::iSelectLevel + 1);
    }
}

engine::Routine PopupLevelStart::Close(engine::Ref<PopupLevelStart> slide) {
    co_await engine::Seconds(showSeconds);
    // Covered by another popup it is not live, and closing "the top one" would close that other.
    while (slide.Alive() && !(slide->IsLive() && GLOBAL::bTouch)) co_await engine::NextFrame();
    if (slide.Alive()) slide->TouchClose();
    engine::GetInput().uiDetection = true;
    CurrentGame().calls.release();
}

} // namespace Common::Popup
