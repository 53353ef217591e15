#include <algorithm>
#include <numeric>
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

auto PageOf(auto& table, int page) {
    return std::span(table).subspan(page * DEFINE::ROOMS_PER_PAGE, DEFINE::ROOMS_PER_PAGE);
}

// A page shows only its own seven themes, each at most once.
void MendThemes(int page) {
    const std::span<int> slots = PageOf(iRoomNums, page);
    const int first = page * DEFINE::ROOMS_PER_PAGE;
    for (int& theme : slots) {
        if (theme < 0) continue;
        const auto unfitness = [&](int candidate) {
            const bool shownElsewhere = std::ranges::count(slots, candidate) > (candidate == theme ? 1 : 0);
            return std::pair(shownElsewhere, std::abs(candidate - theme));
        };
        int nearest = first;
        for (int candidate = first; candidate < first + DEFINE::ROOMS_PER_PAGE; ++candidate)
            if (unfitness(candidate) < unfitness(nearest)) nearest = candidate;
        Mend(theme, nearest, "theme");
    }
}

// The ranges that depend on an index or on another value.
void MendDependentRanges() {
    for (int game = 0; iGameLevel.Has(game); ++game)
        Mend(iGameLevel[game], std::min(iGameLevel[game], DEFINE::MAX_LEVEL[game]), "level");
    Mend(iRoomPage, std::min(iRoomPage, DEFINE::ROOM_PAGE_COUNT[iRoomPageBig]), "page");
    for (int page = 0; page < DEFINE::ROOM_PAGE_MAX; ++page) MendThemes(page);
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
    for (int page = 1; page < DEFINE::ROOM_PAGE_MAX; ++page)
        bRoomPageOpened[page] = std::ranges::count(PageOf(bRoomCompeled, page - 1), false) == 0;
}

} // namespace

void DataMgr::Start() {
    if (!bLoadEnd) LoadData();
}

void DataMgr::LoadData(bool) {
    LoadOption();
    Saved::bNewTuto.Load();
    Saved::iNewTutoIdx.Load();
    if (engine::Saves().KeyExists(Saved::gameMarker) && !bNewTuto) {
        bFirst = false;
        std::apply([](const auto&... field) { (field.Load(), ...); }, Saved::progress);
        MendDependentRanges();
        SetGivens();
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
    SaveData();
}

} // namespace QF::Manager
