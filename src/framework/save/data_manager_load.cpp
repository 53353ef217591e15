/*
 * Brings the shared GLOBAL state to a sound start from the save, or sets up a new game. LoadData
 * reads the fields while Findings records which keys are missing or damaged. Proofs then repair
 * what the rest of the save determines, and clamps fix what is still out of range. Only then are
 * the givens set, missing keys noted and owed coins paid, since these steps use the repaired
 * values.
 */
#include <algorithm>
#include <numeric>
#include <ranges>
#include <span>

#include "engine/core/log.h"
#include "framework/save/data_manager.h"
#include "framework/save/save_keys.h"
#include "framework/save/save_proofs.h"

namespace QF::Manager {
namespace {

using namespace GLOBAL;

// Notes the repair before overwriting, because the message needs the old value; a value that is
// already sound leaves no note.
void Mend(int& value, int sound, std::string_view what) {
    if (value != sound) {
        engine::Saves().NoteMended(what, fmt::format("is out of range: {} becomes {}", value, sound),
                                   engine::Store::Value(std::int64_t{sound}));
    }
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
    // The slot itself holds its current theme, so that theme may occur once before it counts as
    // shown elsewhere; another theme may not occur at all.
    const auto shownElsewhere = [&](int wanted) { return std::ranges::count(iRoomNums, wanted) > (wanted == theme); };
    if (theme < 0 || (theme < DEFINE::MAX_THEME && !shownElsewhere(theme))) return;

    const auto unfitness = [&](int candidate) {
        const bool ofAnotherPage = candidate / DEFINE::ROOMS_PER_PAGE != slot / DEFINE::ROOMS_PER_PAGE;
        // Tuples compare left to right and false sorts before true: a free theme beats a taken
        // one, then the slot's own page wins, then the nearest number.
        return std::tuple(shownElsewhere(candidate), ofAnotherPage, std::abs(candidate - theme));
    };
    Mend(iRoomNums[slot], std::ranges::min(std::views::iota(0, DEFINE::MAX_THEME), {}, unfitness),
         Saved::iRoomNums.KeyAt(slot));
}

// The ranges that depend on an index or on another value.
void MendDependentRanges() {
    for (int game = 0; iGameLevel.Has(game); ++game)
        Mend(iGameLevel[game], std::min(iGameLevel[game], DEFINE::MAX_LEVEL[game]), Saved::iGameLevel.KeyAt(game));
    Mend(iRoomPage, std::min(iRoomPage, DEFINE::ROOM_PAGE_COUNT[iRoomPageBig]), Saved::iRoomPage.Key());
    // Runs from the last slot down, so of two slots with the same theme the higher one moves: with
    // theme 3 in slots 2 and 5, slot 5 is mended first, and slot 2 is then unique and keeps it.
    for (int slot = DEFINE::MAX_THEME - 1; slot >= 0; --slot) MendTheme(slot);
    // The count picks the next room's price.
    if (std::ranges::count(iRoomNums, -1) > 0)
        Mend(iOpenRoomCnt, std::min(iOpenRoomCnt, DEFINE::MAX_THEME - 1), Saved::iOpenRoomCnt.Key());
}

// The keys that are written but never read back must still be sound, or they are mended.
void CheckUnread(Findings& findings) {
    LoadEntry(Saved::firstMarker, 0, 0, 1, &findings);
    LoadEntry(Saved::iPlayCnt.Key(), 0, 0, Saved::iPlayCnt.Range().max, &findings);
    LoadEntry(Saved::iPlayCnt2.Key(), 0, 0, Saved::iPlayCnt2.Range().max, &findings);
    for (int slot = 0; slot < DEFINE::MAX_THEME; ++slot)
        LoadEntry(Saved::arrRoomIdx.KeyAt(slot), slot, slot, slot, &findings);
}

// What holds at every start, whatever the save says.
void SetGivens() {
    iPlayCnt = iPlayCnt2 = 0;
    bGameOpened[0] = bGameOpenedShow[0] = true;
    std::iota(arrRoomIdx.begin(), arrRoomIdx.end(), 0);
    for (auto& variants : bOpenedFurniture) variants[0].fill(true);
    // Page flags from the save are overwritten here: a page is open only if the page before it is
    // complete. Page 0 is left as it was.
    for (int page = 1; page < DEFINE::ROOM_PAGE_MAX; ++page) bRoomPageOpened[page] = IsPageCompleted(page - 1);
}

} // namespace

void DataMgr::Start() {
    if (!bLoadEnd) LoadData();
}

bool DataMgr::HasSave() {
    if (engine::Saves().KeyExists(Saved::gameMarker)) return true;
    Findings findings;
    std::apply(
        [&](const auto&... field) {
            (field.ForEach([&](const std::string& key, auto&) {
                if (!engine::Saves().KeyExists(key)) findings.Missing(key);
            }),
             ...);
        },
        Saved::progress);
    return Proofs::HoldsProgress(findings);
}

// A save that holds progress is never taken for none, nor its tutorial for unfinished when the rest proves it over.
void DataMgr::LoadData(bool) {
    LoadOption();
    Findings findings;
    Saved::bNewTuto.Load(&findings);
    Saved::iNewTutoIdx.Load(&findings);
    std::apply([&](const auto&... field) { (field.Load(&findings), ...); }, Saved::progress);
    engine::Store& store = engine::Saves();
    const bool marked = store.KeyExists(Saved::gameMarker);
    // Needs the loads above, since HoldsProgress takes a key as present unless the findings say it
    // is missing.
    const bool hasSave = marked || Proofs::HoldsProgress(findings);
    if (hasSave) {
        if (store.Load(Saved::gameMarker, std::int64_t{0}) != 1) {
            store.NoteMended(Saved::gameMarker, marked ? "is not true" : "is missing, though the save holds progress",
                             engine::Store::Value(std::int64_t{1}));
        }
        CheckUnread(findings);
        Proofs::ProveFromTheRest(findings);
        // Asked after ProveFromTheRest, so that it sees the repaired values.
        if (bNewTuto && Proofs::ProvesTutorialOver(findings)) {
            store.NoteMended(Saved::bNewTuto.Key(), "says the tutorial runs, but the rest of the save proves it over",
                             engine::Store::Value(std::int64_t{0}));
            bNewTuto = false;
        } else if (findings.IsDamaged(Saved::bNewTuto.Key()) && findings.IsSound(Saved::iNewTutoIdx.Key()) &&
                   iNewTutoIdx == Saved::iNewTutoIdx.Range().max) {
            // Only a tutorial that has ended saves its last step.
            store.NoteMended(Saved::bNewTuto.Key(), "is taken as false, as the last step of the tutorial proves",
                             engine::Store::Value(std::int64_t{0}));
            bNewTuto = false;
        }
    }
    if (hasSave && !bNewTuto) {
        bFirst = false;
        MendDependentRanges();
        SetGivens();
        Proofs::MendMissingFromGroups();
        PayCoinsOwed();
    } else {
        // Also reached by a save whose tutorial still runs: DataInit resets the progress and saves
        // the new game over it.
        DataInit();
    }
    bLoadEnd = true;
}

void DataMgr::LoadOption() {
    engine::Store& store = engine::Saves();
    const bool saved = store.KeyExists(Saved::bBGM.Key()) || store.KeyExists(Saved::bSFX.Key());
    if (saved || store.KeyExists(Saved::optionsMarker)) {
        Findings findings;
        Saved::bBGM.Load(&findings);
        Saved::bSFX.Load(&findings);
        if (store.Load(Saved::optionsMarker, std::int64_t{0}) != 1) {
            store.NoteMended(Saved::optionsMarker, "is missing or not true, though the options are saved",
                             engine::Store::Value(std::int64_t{1}));
        }
        for (const auto* option : {&Saved::bBGM, &Saved::bSFX}) {
            if (findings.IsMissing(option->Key()))
                store.NoteMended(option->Key(), "is missing from the options", engine::Store::Value(std::int64_t{1}));
        }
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
    // Both writes belong to one frame, so the disk gets the new balance and the cleared debt
    // together; apart, an app that ends between them could pay twice or not at all.
    lCoin += owed;
    SaveBalance();
    SaveCoinsOwed(0);
}

// The reset comes first, as the lines after it set the exceptions: lCoin, for one, starts at 0 and
// not at the table's default of 1000.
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
    // The debt is not part of progress, so the reset above leaves it; without this line a later
    // start could pay an old reward into the new game.
    SaveCoinsOwed(0);
    SaveData();
}

} // namespace QF::Manager
