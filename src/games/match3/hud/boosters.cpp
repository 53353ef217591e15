/*
 * Keeps the hammer and shuffle buttons in step with the armed flags of the session. A tap only
 * arms or disarms; the count falls when the hammer hits or the shuffle starts, and is saved at
 * once. One booster can't be armed while the other is.
 */
#include "games/match3/hud/boosters.h"

#include "framework/framework.h"
#include "games/match3/session_assistant.h"
#include "games/match3/stage_save.h"

namespace QZ::UI::Btn {

using match3::SessionAssistant;

void BoosterButton::setCount(int count) {
    if (count > 0) tCount->SetText(std::to_string(count));
    tCount->object->Parent()->SetActive(count > 0);
    _gPlus->SetActive(count <= 0);
}

// With none left the tap still clicks and opens the shop, but returns false, so the caller's flag
// stays as it was.
bool BoosterButton::AcceptTap(bool otherIsArmed, int count, DEFINE::POPUP shop) {
    if (otherIsArmed || !match3::BoardTakesInput()) return false;
    SoundMgr::SFX("4_Button_Click");
    if (count <= 0) PopupMgr::Inst->ShowPopup(shop);
    return count > 0;
}

// Takes the count by reference, so the global itself is lowered before the save.
void BoosterButton::SpendOne(int& count) {
    --count;
    DataMgr::Inst->SaveQZItem();
    if (Global::scDefine::PLATFORM != Global::scDefine::VERSION::WEB) Manager::scDataManager::SavePlayData();
}

void scItemHammer::TouchItem(bool isPress) {
    SessionAssistant& session = *SessionAssistant::main;
    // Acts only on the call with isPress false, so a press and its release toggle once.
    if (isPress || !AcceptTap(session.IsItemShuffleClick, scGlobal::iHammer, DEFINE::POPUP::POPUP_SHOP_ITM_HAMMER))
        return;
    session.IsItemHammerClick = !session.IsItemHammerClick;
    _gActive->SetActive(session.IsItemHammerClick);
}

void scItemHammer::OnHit() {
    SoundMgr::SFX("19_Hammer_Item");
    SpendOne(scGlobal::iHammer);
    SetValue();
}

void scItemHammer::SetValue() {
    if (SessionAssistant::main) SessionAssistant::main->IsItemHammerClick = false;
    _gActive->SetActive(false);
    setCount(scGlobal::iHammer);
}

void scItemShuffle::TouchItem(bool isPress) {
    SessionAssistant& session = *SessionAssistant::main;
    if (isPress || busy ||
        !AcceptTap(session.IsItemHammerClick, scGlobal::iShuffler, DEFINE::POPUP::POPUP_SHOP_ITM_SHUFFLE))
        return;
    session.IsItemShuffleClick = !session.IsItemShuffleClick;
}

void scItemShuffle::BoosterActivate() {
    // ControlAssistant calls this on each update while the shuffle is armed; busy lets only the
    // first call pay and shuffle.
    if (std::exchange(busy, true)) return;
    SpendOne(scGlobal::iShuffler);
    setValue();
    SessionAssistant::main->Shuffle();
}

void scItemShuffle::Update() {
    // The session's shuffler being gone marks the end of the paid shuffle, and frees the button
    // for another.
    if (busy && !SessionAssistant::main->shuffler) Disarm();
}

void scItemShuffle::Disarm() {
    busy = false;
    SessionAssistant::main->IsItemShuffleClick = false;
}

void scItemShuffle::setValue() {
    setCount(scGlobal::iShuffler);
}

} // namespace QZ::UI::Btn
