/*
 * Passes save requests on to the groups of fields in Saved::Writes, so those groups decide which
 * keys are written together. Apart from the coins owed, the values come from the shared state and
 * not from arguments: a caller changes the state first and then saves. Indices pick one slot,
 * theme or item out of a group.
 */
#include "framework/save/data_manager.h"
#include "framework/save/save_writes.h"

namespace QF::Manager {

using Saved::Writes::Save;
namespace Writes = Saved::Writes;

void DataMgr::SaveOption() {
    Save(Writes::options);
}

void DataMgr::SaveData() {
    Save(Writes::game);
}

void DataMgr::SaveRoom() {
    Save(Writes::house);
}

void DataMgr::SaveNoti() {
    Save(Writes::notices);
}

void DataMgr::SaveBalance() {
    Save(Writes::balance);
}

void DataMgr::ClearGame() {
    Save(Writes::clearedLevel);
}

void DataMgr::SaveCoinsOwed(int coins) {
    // Written straight to the store: the debt has no field in the key table.
    engine::Saves().Save(Saved::coinsOwed, coins);
}

void DataMgr::FailGame() {
    Save(Writes::failedLevel);
}

void DataMgr::SaveSkin() {
    Save(Writes::skin);
}

void DataMgr::SaveGameOpendShow() {
    Save(Writes::gamesShown);
}

void DataMgr::SaveRoomData(int index) {
    Save(Writes::room, index);
}

void DataMgr::SaveFurnitureData(int theme) {
    Save(Writes::furniture, theme);
}

void DataMgr::SaveAnimalData(int theme, int) {
    Save(Writes::animal, theme);
}

void DataMgr::SaveBoolBuyAcc(int theme, int accessory) {
    Save(Writes::accessory, theme, accessory);
}

void DataMgr::SaveBoolBuyMotion(int theme, int motion) {
    Save(Writes::motion, theme, motion);
}

void DataMgr::SaveDailyBonusIndex() {
    Save(Writes::dailyBonus);
}

void DataMgr::SaveBg() {
    // Runs 0, 1, 2 and back to 0, which matches the saved range of iBgType.
    GLOBAL::iBgType = (GLOBAL::iBgType + 1) % 3;
    Save(Writes::background);
}

void DataMgr::RoomPageSave() {
    Save(Writes::roomPage);
}

void DataMgr::SaveNewTuto() {
    Save(Writes::tutorial);
}

void DataMgr::SavePurchase() {
    Save(Writes::purchase);
}

void DataMgr::SaveQZItem() {
    Save(Writes::items);
}

void DataMgr::SaveNewLobby() {
    Save(Writes::lobby);
}

void DataMgr::SaveAdData() {
    Save(Writes::adViews);
}

void DataMgr::SavePushNoti() {
    Save(Writes::reminders);
}

} // namespace QF::Manager
