#pragma once

#include <map>
#include <vector>

#include "engine/core/statics.h"
#include "engine/ui/button.h"

// The scrolling lists of level buttons in the Quorzel kit and the Rondabel map tool.
namespace games {

class LevelButtonLocker;

// A button that chooses a level, once. Each game has its own kind, and its own registry of them.
class ListedLevel : public engine::Component {
public:
    using Registry = std::map<int, engine::Ref<ListedLevel>>; // By level number.

    ListedLevel(Registry& registry, int level) : level(level), registry(registry) {}

    const int level;
    engine::Ref<LevelButtonLocker> locker;
    bool _bClick = false;
    engine::Signal<> chosen;

    // Makes its level the game's current one. Throws engine::DataError for a bad record.
    virtual void LoadLevel() = 0;

    void OnClick();
    int GetNumber() const { return object->SiblingIndex() + 1; }
    bool IsLocked() const;

    // Scrolls the list to this button if it is the last unlocked one.
    void ShowItIfItCurrentLevel();

    void Awake() override;
    void OnDestroy() override;

protected:
    static void PlayLevel(const Registry& registry, int level);

private:
    Registry& registry;
};

// Stands beside a level button, and keeps it locked until the preferences mark the one before as complete.
class LevelButtonLocker : public engine::Component {
public:
    engine::Ref<ListedLevel> level;
    engine::Ref<engine::Button> button;
    bool alwaysUnlocked = false;
    std::vector<engine::Ref<engine::Object>> lockedElements;
    std::vector<engine::Ref<engine::Object>> unlockedElements;

    bool IsLocked() const;
    static void UnlockAllLevels(const ListedLevel::Registry& registry);

    void OnEnable() override;
};

} // namespace games
