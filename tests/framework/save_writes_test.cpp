#include "bare_app.h"

namespace {

using engine::Saves;

// A writer, and a key of what it writes that a start writes back when only that key is gone. A writer of one key, or
// of keys that no start reads, has none: such a key proves nothing.
struct Writer {
    const char* name;
    std::function<void()> write;
    const char* gone = nullptr;
};

void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

const Writer writers[] = {
    {"Options", [] { DataMgr::Inst->SaveOption(); }, "bSFX"},
    {"Game", [] { DataMgr::Inst->SaveData(); }, "bGameOpened_3"},
    {"House", [] { DataMgr::Inst->SaveRoom(); }, "bRoomPageOpened1"},
    {"Notices", [] { DataMgr::Inst->SaveNoti(); }, "iShowCnt"},
    {"Balance", [] { DataMgr::Inst->SaveBalance(); }, "lCash"},
    {"ClearedLevel", [] { DataMgr::Inst->ClearGame(); }, "iGameLevel4"},
    {"FailedLevel", [] { DataMgr::Inst->FailGame(); }},
    {"Skin", [] { DataMgr::Inst->SaveSkin(); }},
    {"GamesShown", [] { DataMgr::Inst->SaveGameOpendShow(); }, "bGameOpenedShow_3"},
    {"Room", [] { DataMgr::Inst->SaveRoomData(8); }, "bRoomOpened8"},
    {"Furniture", [] { DataMgr::Inst->SaveFurnitureData(4); }, "bOpenedFurniture4_2_9"},
    {"Animal", [] { DataMgr::Inst->SaveAnimalData(4); }, "iSelectAnimalMotionCnt4"},
    {"Accessory", [] { DataMgr::Inst->SaveBoolBuyAcc(3, 2); }},
    {"Motion", [] { DataMgr::Inst->SaveBoolBuyMotion(12, 1); }},
    {"DailyBonus", [] { DataMgr::Inst->SaveDailyBonusIndex(); }},
    {"Background", [] { DataMgr::Inst->SaveBg(); }},
    {"RoomPage", [] { DataMgr::Inst->RoomPageSave(); }, "iRoomPageBig"},
    {"Tutorial", [] { DataMgr::Inst->SaveNewTuto(); }, "iNewTutoIdx"},
    {"Purchase", [] { DataMgr::Inst->SavePurchase(); }},
    {"Items", [] { DataMgr::Inst->SaveQZItem(); }, "iShuffler"},
    {"Lobby", [] { DataMgr::Inst->SaveNewLobby(); }, "iSelectedPet20"},
    {"AdViews", [] { DataMgr::Inst->SaveAdData(); }, "iInterstitialAdViewCnt"},
    {"Reminders", [] { DataMgr::Inst->SavePushNoti(); }},
};

class WriterAlone : public BareApp, public testing::WithParamInterface<Writer> {};

// On a new game whose tutorial is over, as the tutorial leaves it, one writer writes. A start takes that as a whole
// save: were its writing not in the table, the start would take its keys for those of another writing that wrote
// more, and mend the rest of that one.
TEST_P(WriterAlone, IsTakenWholeAndAKeyOfItGoneIsWrittenBack) {
    GLOBAL::bNewTuto = false;
    DataMgr::Inst->SaveNewTuto();
    GetParam().write();
    Restart();
    ASSERT_FALSE(save->WasMended()) << engine::RecentLog().front().text;
    if (const char* gone = GetParam().gone) {
        ASSERT_TRUE(Saves().KeyExists(gone));
        Restart({gone});
        EXPECT_TRUE(save->WasMended());
        Restart();
        EXPECT_TRUE(Saves().KeyExists(gone));
        EXPECT_FALSE(save->WasMended());
    }
}

INSTANTIATE_TEST_SUITE_P(Each, WriterAlone, testing::ValuesIn(writers),
                         [](const testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

} // namespace
