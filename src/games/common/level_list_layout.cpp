#include "games/common/level_list_layout.h"

#include "framework/kit/kit.h"

namespace games {
namespace {

using engine::Object;

constexpr int columns = 5;
constexpr float pitch = 120;
constexpr engine::Vec2 buttonSize{104, 104};

void DressButton(Object& button, ListedLevel& level) {
    Object& open = *kit::Icon(button, "ui/button_square_green", engine::fillParent).object;
    kit::Label(open, std::to_string(level.level), {.at = {0, 5}, .size = {84, 60}}, kit::ButtonText(kit::Hue::Green));
    Object& shut = *kit::Icon(button, "ui/button_square_disabled", engine::fillParent).object;
    kit::Icon(shut, "icons/lock", {.at = {0, 5}, .size = {48, 48}});

    LevelButtonLocker& locker = button.Add<LevelButtonLocker>();
    locker.level = level;
    locker.button = kit::MakeButton(button);
    locker.unlockedElements = {open};
    locker.lockedElements = {shut};
}

} // namespace

engine::ScrollView& BuildLevelList(Object& parent, const engine::Place& place, int levelCount,
                                   const std::function<ListedLevel&(Object& button, int level)>& addLevel) {
    auto& list = parent.Child("LevelList", place).Add<engine::ScrollView>();
    list.SetContentLength(pitch * ((levelCount + columns - 1) / columns));
    for (int i = 0; i < levelCount; ++i) {
        const engine::Vec2 at = pitch * engine::Vec2(i % columns - (columns - 1) / 2.f, -(i / columns) - 0.5f);
        Object& button =
            list.Content().Child(std::to_string(i + 1), {.at = at, .size = buttonSize, .anchor = engine::anchor::top});
        DressButton(button, addLevel(button, i + 1));
    }
    return list;
}

void UnlockAllLevels(engine::ScrollView& list, const ListedLevel::Registry& registry) {
    LevelButtonLocker::UnlockAllLevels(registry);
    for (LevelButtonLocker* locker : list.object->GetAllInChildren<LevelButtonLocker>(true)) locker->OnEnable();
}

} // namespace games
