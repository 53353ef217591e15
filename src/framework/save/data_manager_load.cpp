#include <algorithm>
#include <numeric>
#include <ranges>
#include <span>

#include "engine/core/log.h"
#include "framework/save/data_manager.h"
#include "framework/save/save_keys.h"

namespace QF::Manager {
namespace {

using namespace GLOBAL;

void Mend(int& value, int sound, std::string_view what) {
    if (value != sound) engine::LogWarning("The saved {} is out of range: {} becomes {}", what, value, sound);
    value = sound;
}

bool IsPageCompleted(int page) {
    const auto themes = std::span(bRoomCompeled).subspan(page * DEFINE::ROOMS_PER_PAGE, DEFINE::ROOMS_PER_PAGE);
    return std::ranges::count(themes, false) == 0;
}

// Each theme stands in one slot at most. A slot that breaks this gets the nearest free theme, of its own page if it
// can.
void MendTheme(int slot) {
    const int theme = iRoomNums[slot];
    const auto shownElsewhere = [&](int wanted) { return std::ranges::count(iRoomNums, wanted) > (wanted == theme); };
    if (theme < 0 || (theme < DEFINE::MAX_THEME && !shownElsewhere(theme))) return;

    const auto unfitness = [&](int candidate) {
        const bool ofAnotherPage = candidate / DEFINE::ROOMS_PER_PAGE != slot / DEFINE::ROOMS_PER_PAGE;
        return std::tuple(shownElsewhere(candidate), ofAnotherPage, std::abs(candidate - theme));
    };
    Mend(iRoomNums[slot], std::ranges::min(std::views::iota(0, DEFINE::MAX_THEME), {}, unfitness), "theme");
}

// The ranges that depend on an index or on another value.
void MendDependentRanges() {
    for (int game = 0; iGameLevel.Has(game); ++game)
        Mend(iGameLevel[game], std::min(iGameLevel[game], DEFINE::MAX_LEVEL[game]), "level");
    Mend(iRoomPage, std::min(iRoomPage, DEFINE::ROOM_PAGE_COUNT[iRoomPageBig]), "page");
    for (int slot = DEFINE::MAX_THEME - 1; slot >= 0; --slot) MendTheme(slot);
    // The count picks the next room's price.
    if (std::ranges::count(iRoomNums, -1) > 0)
        Mend(iOpenRoomCnt, std::min(iOpenRoomCnt, DEFINE::MAX_THEME - 1), "room count");
}

// What holds at every start, whatever the save says.
void SetGivens() {
    iPlayCnt = iPlayCnt2 = 0;
    bGameOpened[0] = bGameOpenedShow[0] = true;
    std::iota(arrRoomIdx.begin(), arrRoomIdx.end(), 0);
    for (auto& variants : bOpenedFurniture) variants[0].fill(true);
    for (int page = 1; page < DEFINE::ROOM_PAGE_MAX; ++page) bRoomPageOpened[page] = IsPageCompleted(page - 1);
}

} // namespace

void DataMgr::Start() {
    if (!bLoadEnd) LoadData();
}

bool DataMgr::HasSave() {
    return engine::Saves().KeyExists(Saved::gameMarker);
}

void DataMgr::LoadData(bool) {
    LoadOption();
    Saved::bNewTuto.Load();
    Saved::iNewTutoIdx.Load();
    if (HasSave() && !bNewTuto) {
        bFirst = false;
        std::apply([](const auto&... field) { (field.Load(), ...); }, Saved::progress);
        MendDependentRanges();
        SetGivens();
        PayCoinsOwed();
    } else {
        DataInit();
    }
    bLoadEnd = true;
}

void DataMgr::LoadOption() {
    if (engine::Saves().KeyExists(Saved::optionsMarker)) {
        Saved::bBGM.Load();
        Saved::bSFX.Load();
    } else {
        bBGM = bSFX = true;
        SaveOption();
    }
}

void DataMgr::LoadPushNoti() {
    Saved::bNoti.Load();
    Saved::bNotiSet.Load();
}

void DataMgr::PayCoinsOwed() {
    const int owed = engine::Saves().LoadWithin(Saved::coinsOwed, 0, 0, DEFINE::REWARD_COINS_ON_CLEAR);
    if (owed == 0) return;
    lCoin += owed;
    SaveBalance();
    SaveCoinsOwed(0);
}

void DataMgr::DataInit() {
    std::apply([](const auto&... field) { (field.Reset(), ...); }, Saved::progress);
    SetGivens();
    bFirst = bNewTuto = true;
    iNewTutoIdx = 0;
    lCoin = 0;

    bRoomPageOpened[0] = bRoomOpened[0] = true;
    iRoomType[0] = DEFINE::THEME_EDIT::THEME_BTN_EDIT;
    iRoomNums[0] = static_cast<int>(DEFINE::THEME_TYPE::BEDROOM);

    iHousingLevel = iPetLevel = iFurnutureLevel = 1;
    iHousingHave.fill(1);
    iRoomIdx[0] = iFurnitureIdx[0] = 0;
    iPetIdx[0] = 10;
    SaveCoinsOwed(0);
    SaveData();
}

} // namespace QF::Manager
