/*
 * Keeps the open popups of a screen as a stack whose covered members are inactive, and a list of
 * requests that came while bPopupShow was set. ShowPopup loads a popup, hides the one below and
 * starts the opening; HidePopup takes the top one off and reveals the next. When none is left, the
 * flag and the blocker are cleared, and the next Update can serve a waiting request.
 */
#include "framework/popup/popup_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/utils.h"
#include "global/global.h"

namespace Common::Popup {
namespace {

// There a swipe turns the page even when it begins on a button, except under a popup.
bool InMansionOverview() {
    return GLOBAL::CurrentSceneIdx == DEFINE::SCENE::NEW_LOBBY && GLOBAL::LobbyMode == DEFINE::LOBBY_MODE::THEME_EDIT;
}

void Refuse(DEFINE::POPUP id, std::string_view reason) {
    engine::LogError("Popup {} ({}) cannot open: {}", static_cast<int>(id), NameOf(id), reason);
    GLOBAL::bTouch = true; // The caller has closed this gate, and no opening motion will reopen it.
}

} // namespace

void PopupMgr::ShowPopup(POPUP id, std::any data, bool overwrap) {
    if (!HasPopup(id)) return Refuse(id, "there is no template");
    if (GLOBAL::bPopupShow && !overwrap) return AddWaitPopup(id, std::move(data));

    GLOBAL::bPopupShow = true;
    BasePopup* popup = Load(id);
    // Refuse has opened the input gate by now. A popup underneath is still active, as covering
    // comes later; with none, this clears the flag set above.
    if (!popup) return RevealTopOrOpenGate();

    if (InMansionOverview()) engine::GetInput().uiDetection = true;
    // The tutorial's own overlay frames this prompt.
    gBlocker->SetActive(!(id == POPUP::POPUP_NEEDCOIN2 && GLOBAL::bNewTuto));
    if (BasePopup* covered = GetLastPopupInActivePopupList()) covered->object->SetActive(false);
    QF::Manager::SoundMgr::SFX(SOUND::SFX_POPUP0);

    // Stacked first, so that a popup can close itself while it opens.
    m_ActivePopup.push_back(popup);
    curIdx = id;
    popup->OnShowPopup(data);
    // Comes after OnShowPopup, so a request for this same id that was queued during the opening is
    // dropped too.
    RemovePopupInfoInWaitPopupList(id);
}

BasePopup* PopupMgr::Load(POPUP id) {
    engine::Object& root = *QF::Util::Utils::LoadPopupPrefab(*goParent, DEFINE::POPUP_NAME[id]);
    BasePopup* popup = root.Get<BasePopup>();
    if (popup) {
        popup->type = id;
    } else {
        root.Destroy();
        Refuse(id, "its template has no popup component");
    }
    return popup;
}

void PopupMgr::HidePopup(bool callback) {
    if (IsPopupShowing()) {
        const engine::Ref<BasePopup> top = m_ActivePopup.back();
        // Taken off before the popup is told, so that an overwrap popup opened from OnHidePopup
        // lands on the remaining stack and is not the one removed. A plain ShowPopup made there
        // still finds bPopupShow set, and waits.
        m_ActivePopup.pop_back();
        if (top) top->OnHidePopup(callback);
        engine::GetInput().uiDetection = !InMansionOverview();
    }
    RevealTopOrOpenGate();
}

void PopupMgr::RevealTopOrOpenGate() {
    if (BasePopup* top = GetLastPopupInActivePopupList()) return top->object->SetActive(true);
    // The input gate, bTouch, is not touched here; the closing popup sets it in EndHidePopup.
    GLOBAL::bPopupShow = false;
    gBlocker->SetActive(false);
}

void PopupMgr::HideStarPopup() {
    // Read and cleared in one step, so the return to the list happens once.
    const bool fromGameList = std::exchange(bAlready, false);
    HidePopup();
    // Opens at once if the help was the only popup; with another beneath it, bPopupShow is still
    // set and the list waits.
    if (fromGameList) ShowPopup(POPUP::POPUP_GAME_NEW);
}

void PopupMgr::AddWaitPopup(POPUP id, std::any data) {
    // The first request for an id wins; a repeat is ignored along with its data.
    if (!ContainPopupInfoInWaitPopupList(id)) m_RevPopupList.push_back({id, std::move(data)});
}

bool PopupMgr::ContainPopupInfoInWaitPopupList(POPUP id) const {
    return std::ranges::count(m_RevPopupList, id, &PopupInfo::PopupType) > 0;
}

void PopupMgr::RemovePopupInfoInWaitPopupList(POPUP id) {
    std::erase_if(m_RevPopupList, [id](const PopupInfo& waiting) { return waiting.PopupType == id; });
}

void PopupMgr::ShowWaitPopup() {
    if (m_RevPopupList.empty() || GLOBAL::bPopupShow) return;
    PopupInfo oldest = std::move(m_RevPopupList.front());
    // Emptied first, so that a follow-up which the opening popup queues is kept.
    m_RevPopupList.clear();
    // The flag was clear above, so this opens the popup and does not queue it again. If it is
    // refused, the request is gone.
    ShowPopup(oldest.PopupType, std::move(oldest.PopupData));
}

BasePopup* PopupMgr::GetLastPopupInActivePopupList() const {
    return m_ActivePopup.empty() ? nullptr : m_ActivePopup.back().Get();
}

void PopupMgr::OnDisable() {
    // Only the blocker is switched off; the stack, the waiting list and bPopupShow keep their
    // state.
    if (gBlocker) gBlocker->SetActive(false);
}

} // namespace Common::Popup
