/*
 * Lays out level buttons in rows of five under a scroll view and gives each a lock cover. The
 * caller's addLevel supplies the level component first, because the locker needs it for its own
 * reference and for the number on the face.
 */
#include "games/common/level_list_layout.h"

#include "framework/kit/kit.h"

namespace games {
namespace {

using engine::Object;

constexpr int columns = 5;
constexpr float pitch = 120;
constexpr engine::Vec2 buttonSize{104, 104};

void AddLocker(engine::Button& button, ListedLevel& level) {
    Object& face = kit::Face(button);
    Object& number =
        *kit::Label(face, std::to_string(level.level), {.size = {84, 60}}, kit::ButtonText(kit::Hue::Green)).object;
    Object& cover = button.object->Child("Locked", engine::fillParent);
    cover.Add<engine::Fill>(kit::sand, 28);
    kit::Icon(cover, "icons/lock", {.size = {48, 48}});

    LevelButtonLocker& locker = button.object->Add<LevelButtonLocker>();
    locker.level = level;
    locker.button = button;
    locker.unlockedElements = {number};
    locker.lockedElements = {cover};
}

} // namespace

engine::ScrollView& BuildLevelList(Object& parent, const engine::Place& place, int levelCount,
                                   const std::function<ListedLevel&(Object& button, int level)>& addLevel) {
    auto& list = parent.Child("LevelList", place).Add<engine::ScrollView>();
    // Rounds up to whole rows: 23 levels give 27 / 5 = 5 rows, a length of 600.
    list.SetContentLength(pitch * ((levelCount + columns - 1) / columns));
    for (int i = 0; i < levelCount; ++i) {
        // Centres the columns on the top anchor and goes down by rows: i = 7 is column 2 of row 1,
        // at x = 0 and y = -180.
        const engine::Vec2 at = pitch * engine::Vec2(i % columns - (columns - 1) / 2.f, -(i / columns) - 0.5f);
        engine::Button& button =
            kit::TextButton(list.Content(), "", {.at = at, .size = buttonSize, .anchor = engine::anchor::top});
        AddLocker(button, addLevel(*button.object, i + 1));
    }
    return list;
}

void UnlockAllLevels(engine::ScrollView& list, const ListedLevel::Registry& registry) {
    LevelButtonLocker::UnlockAllLevels(registry);
    // Lockers read the preferences only in OnEnable, so it is called by hand to refresh a list
    // that is already showing.
    for (LevelButtonLocker* locker : list.object->GetAllInChildren<LevelButtonLocker>(true)) locker->OnEnable();
}

} // namespace games
