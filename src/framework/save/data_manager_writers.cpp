#include "framework/save/data_manager.h"
#include "framework/save/save_keys.h"

namespace QF::Manager {
namespace {

using namespace Saved;

void Save(const auto&... fields) {
    (fields.Save(), ...);
}

void SaveAt(int index, const auto&... fields) {
    (fields.Save(index), ...);
}

} // namespace

void DataMgr::SaveOption() {
    Save(bBGM, bSFX);
    engine::Saves().Save(optionsMarker, true);
}

void DataMgr::SaveData() {
    engine::Saves().Save(firstMarker, false);
    Save(iPlayCnt, iPlayCnt2, iNewStar, lCoin, bGameOpened, bGameOpenedShow);
    SaveQZItem();
    SaveRoom();
}

void DataMgr::SaveRoom() {
    engine::Saves().Save(gameMarker, true);
    Save(iHousingLevel, iPetLevel, iFurnutureLevel, iGameLevel, iHousingHave, iRoomPage, iRoomPageBig, bRoomPageOpened);
    for (int place = 0; place < DEFINE::MAX_HOUSING_CNT; ++place) SaveAt(place, iRoomIdx, iPetIdx, iFurnitureIdx);
    SaveNoti();
}

void DataMgr::SaveNoti() {
    Save(bCollectionRoomShow, bCollectionAnimalShow, iShowCnt);
}

void DataMgr::SaveBalance() {
    Save(lCoin, lCash, iNewStar, bAdFree, bGameOpened, bGameOpenedShow);
}

void DataMgr::ClearGame() {
    engine::Saves().Save(gameMarker, true);
    Save(iNewStar, lCoin, iPlayCnt, iPlayCnt2, iGameLevel, bCute);
}

void DataMgr::SaveCoinsOwed(int coins) {
    engine::Saves().Save(coinsOwed, coins);
}

void DataMgr::FailGame() {
    Save(iPlayCnt, iPlayCnt2);
}

void DataMgr::SaveSkin() {
    Save(bCute);
}

void DataMgr::SaveGameOpendShow() {
    Save(bGameOpenedShow);
}

void DataMgr::SaveRoomData(int index) {
    Save(iOpenRoomCnt, iHaveRoomCnt);
    SaveAt(index, bRoomCompeled, bRoomOpened, iRoomType, iRoomNums, arrRoomIdx);
}

void DataMgr::SaveFurnitureData(int theme) {
    Save(iHaveFurnitureCnt);
    SaveAt(theme, iFurnitureCnt, iFurnitureOpenCnt, iSelectedFurniture, bOpenedFurniture);
}

void DataMgr::SaveAnimalData(int theme, int) {
    Save(iHaveAnimalCnt, iHaveAnimalMotionCnt, iHaveAnimalAccCnt);
    SaveAt(theme, iAnimalCnt, iSelectAnimalAcc, iSelectAnimalAccCnt, iSelectAnimalMotion, iSelectAnimalMotionCnt,
           bOpenedPet, iSelectedPet);
}

void DataMgr::SaveBoolBuyAcc(int theme, int accessory) {
    bBuyAcc.Save(theme, accessory);
}

void DataMgr::SaveBoolBuyMotion(int theme, int motion) {
    bBuyMotion.Save(theme, motion);
}

void DataMgr::SaveDailyBonusIndex() {
    Save(DailyBonusIndex);
}

void DataMgr::SaveBg() {
    GLOBAL::iBgType = (GLOBAL::iBgType + 1) % 3;
    Save(iBgType);
}

void DataMgr::RoomPageSave() {
    Save(iRoomPage, iRoomPageBig);
}

void DataMgr::SaveNewTuto() {
    Save(iNewTutoIdx, bNewTuto);
}

void DataMgr::SavePurchase() {
    Save(bFirstPurchase);
}

void DataMgr::SaveQZItem() {
    Save(iHammer, iShuffler);
}

void DataMgr::SaveNewLobby() {
    Save(iAnimalCnt, iFurnitureCnt, iFurnitureOpenCnt, bRoomCompeled, bRoomOpened, iRoomType, iRoomNums, arrRoomIdx,
         iSelectAnimalAcc, bBuyAcc, iSelectedFurniture, bOpenedFurniture, iSelectedPet, bOpenedPet);
    Save(lCoin, lCash, iNewStar, iOpenRoomCnt, iHaveFurnitureCnt, iHaveAnimalCnt, iHaveRoomCnt, bAdFree);
    SaveNewTuto();
}

void DataMgr::SaveAdData() {
    Save(iInterstitialAdViewCnt, iRewardedAdViewCnt);
}

void DataMgr::SavePushNoti() {
    Save(bNoti, bNotiSet);
}

} // namespace QF::Manager
