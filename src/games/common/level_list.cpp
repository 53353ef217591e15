/*
 * Runs level buttons and their locks. A button enters its registry under its level number in
 * Awake, and a click loads the level and then emits chosen. The locker reads the completion marks
 * from the preferences, and sets what is shown and whether the button responds each time it is
 * enabled.
 */
#include "games/common/level_list.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/storage/store.h"
#include "engine/ui/scroll_view.h"
#include "games/common/panel.h"

namespace games {
namespace {

std::string CompleteKey(int number) {
    return "Complete_" + std::to_string(number);
}

} // namespace

void ListedLevel::Awake() {
    registry[level] = this;
    locker = object->Get<LevelButtonLocker>();
    if (auto* button = object->Get<engine::Button>())
        button->Bind("OnClick:" + std::to_string(level), *this, &ListedLevel::OnClick);
}

void ListedLevel::OnDestroy() {
    // A newer button of the same level may have taken the place.
    if (const auto entry = registry.find(level); entry != registry.end() && entry->second == this)
        registry.erase(entry);
}

void ListedLevel::OnClick() {
    if (CPanel::uiAnimation > 0 || _bClick) return;
    try {
        LoadLevel();
    } catch (const engine::DataError& error) {
        engine::LogError("{}", error.what());
        return;
    }
    // Set only after the load succeeds, so a level with a bad record can be clicked again.
    _bClick = true;
    chosen.Emit();
}

void ListedLevel::PlayLevel(const Registry& registry, int level) {
    if (const auto entry = registry.find(level); entry != registry.end()) entry->second->OnClick();
}

bool ListedLevel::IsLocked() const {
    return locker && locker->IsLocked();
}

void ListedLevel::ShowItIfItCurrentLevel() {
    const auto next = registry.find(level + 1);
    auto* list = object->GetInParents<engine::ScrollView>();
    // Counts as the last unlocked level only if the next one is registered and locked, so the
    // highest level of the registry never scrolls the list.
    if (!list || IsLocked() || next == registry.end() || !next->second->IsLocked()) return;
    list->ScrollTo(list->Offset() - object->WorldPosition().y);
    list->velocity = 10;
}

bool LevelButtonLocker::IsLocked() const {
    const int num = level->GetNumber();
    // Level 1 is always open; level 5 opens once Complete_4 is stored as nonzero.
    return !alwaysUnlocked && num > 1 && engine::Preferences().Load(CompleteKey(num - 1), 0) == 0;
}

void LevelButtonLocker::UnlockAllLevels(const ListedLevel::Registry& registry) {
    // Runs from 1 to the registry's size, so it relies on levels being numbered without gaps.
    for (int number = 1; number <= std::ssize(registry); ++number) engine::Preferences().Save(CompleteKey(number), 1);
}

void LevelButtonLocker::OnEnable() {
    const bool locked = IsLocked();
    for (const auto& element : lockedElements) element->SetActive(locked);
    for (const auto& element : unlockedElements) element->SetActive(!locked);
    button->interactable = !locked;
}

} // namespace games
