#pragma once

#include "engine/scene/component.h"

namespace QF::Manager {

// The save system. It fills the shared state when it starts, and has one writer for each topic. Whatever the writers
// of one frame save reaches the disk together.
class DataMgr : public engine::Component {
public:
    static inline engine::Ref<DataMgr> Inst;

    static bool HasSave();
    // Reads the save, or begins a new game when there is none or its tutorial is unfinished. Sets GLOBAL::bLoadEnd.
    void LoadData(bool ignored = false);
    void LoadPushNoti();

    void SaveOption();
    void SaveData();
    void SaveRoom();
    void SaveNoti();
    void SaveBalance();
    void ClearGame();
    // A reward that is earned but not yet collected. If the app ends first, the next start pays it.
    void SaveCoinsOwed(int coins);
    void FailGame();
    void SaveSkin();
    void SaveGameOpendShow();
    // Both the slot and the theme of that number.
    void SaveRoomData(int index);
    void SaveFurnitureData(int theme);
    void SaveAnimalData(int theme, int ignored = -1);
    void SaveBoolBuyAcc(int theme, int accessory);
    void SaveBoolBuyMotion(int theme, int motion);
    void SaveDailyBonusIndex();
    // Moves on to the next time of day first.
    void SaveBg();
    void RoomPageSave();
    void SaveNewTuto();
    void SavePurchase();
    void SaveQZItem();
    void SaveNewLobby();
    void SaveAdData();
    void SavePushNoti();

    void Awake() override { Inst = this; }
    void Start() override;

private:
    void LoadOption();
    void PayCoinsOwed();
    void DataInit();
};

// The seat of a cloud save, which no platform has yet.
class CloudSaveMgr : public engine::Component {
public:
    static inline engine::Ref<CloudSaveMgr> Inst;

    void Init() { bInit = true; }
    void SaveData() {}
    void LoadData() {}

    void Awake() override { Inst = this; }

    bool bInit = false;
};

} // namespace QF::Manager
