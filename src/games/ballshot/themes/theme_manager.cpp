/*
 * Builds a hidden object for each theme of the chosen language, then activates one and fades from
 * it to another on request. The themes' own signals lead to changeTheme, which starts the fade and
 * then lets MakeCurrent announce the new theme. The theme on show may be a locked one, so the last
 * available index is kept apart as the place to return to when applying fails.
 */
#include "games/ballshot/themes/theme_manager.h"

#include <algorithm>

#include "platform/host.h"

namespace Game {

using namespace engine;

void ThemeManager::Awake() {
    Inst = this;
    const bool korean = platform::Host::Current().locale.language == "ko" && !forceEnglishThemes;
    for (const Layout& layout : korean ? availableKoreanThemes : availableEnglishThemes) AddTheme(layout);
    const int saved = SaveData::themeIndex;
    // A saved index outside the list gives the last theme: with 3 themes, 5 or -1 becomes 2. The
    // list must hold at least one layout for that index to exist.
    _lastAvailableThemeIndex = saved >= 0 && saved < TotalThemes() ? saved : TotalThemes() - 1;
    setSeenTheme(SaveData::seenThemes);
    MakeCurrent(_lastAvailableThemeIndex);
}

void ThemeManager::AddTheme(const Layout& layout) {
    Object& root = object->HiddenChild("Theme");
    layout(root);
    Theme& theme = *root.Get<Theme>();
    // Read before the push_back, so the index equals the theme's place in _themeObjects.
    theme.themeIndex = TotalThemes();
    theme.onPrevThemeRequested.Connect(*this, &ThemeManager::loadPrevTheme);
    theme.onNextThemeRequested.Connect(*this, &ThemeManager::loadNextTheme);
    theme.onThemeApplyFailed.Connect(*this, &ThemeManager::fallBackToLastAvailableTheme);
    _themeObjects.push_back(theme);
}

void ThemeManager::MakeCurrent(int index) {
    _currentThemeIndex = index;
    currentTheme = _themeObjects[index];
    currentTheme->object->SetActive(true);
    themeChanged.Emit(*currentTheme);
}

void ThemeManager::loadPrevTheme() {
    // Adding the total first keeps the result from going negative: with 3 themes, index 0 gives (0
    // + 3 - 1) % 3 = 2.
    changeTheme((_currentThemeIndex + TotalThemes() - 1) % TotalThemes(), false);
}

void ThemeManager::loadNextTheme() {
    changeTheme((_currentThemeIndex + 1) % TotalThemes(), false);
}

void ThemeManager::fallBackToLastAvailableTheme() {
    if (_currentThemeIndex != _lastAvailableThemeIndex) changeTheme(_lastAvailableThemeIndex, true);
}

void ThemeManager::changeTheme(int index, bool directApply) {
    if (index == _currentThemeIndex) return; // It would fade away the very theme that it shows.
    fade.Complete();
    Theme& old = *currentTheme;
    Theme& next = *_themeObjects.at(index);
    // Passing through locked themes leaves the fallback index where it was.
    if (next.isAvailable()) _lastAvailableThemeIndex = index;
    old.disableUI();
    old.bringThemeSelectorUp();
    next.prepareTheme();
    FadeAway(old, directApply);
    MakeCurrent(index);
    if (directApply) next.restoreStartScreen();
}

void ThemeManager::FadeAway(Theme& old, bool directApply) {
    fade = TweenFade(*old.object, 0, themeChangeDuration).OwnedBy(*this).OnComplete([this, &old, directApply] {
        old.object->SetActive(false);
        // The opacity goes back to 1 once the object is inactive, so the theme is opaque when it
        // is next shown.
        old.object->opacity = 1;
        if (old.inGamePreset) old.inGamePreset->Destroy();
        if (!directApply) currentTheme->enableUI();
    });
}

bool ThemeManager::hasUnseenNewTheme() const {
    return std::ranges::any_of(_themeObjects,
                               [](const auto& theme) { return theme->isAvailable() && !theme->isThisThemeSeen; });
}

void ThemeManager::saveSeenTheme() const {
    int flags = 0;
    // One bit per theme index: themes 0 and 2 seen give 1 | 4 = 5, and setSeenTheme reads theme 1
    // back as 5 >> 1 & 1 = 0.
    for (const auto& theme : _themeObjects) flags |= theme->isThisThemeSeen << theme->themeIndex;
    SaveData::seenThemes = flags;
}

void ThemeManager::setSeenTheme(int flags) {
    for (const auto& theme : _themeObjects) theme->isThisThemeSeen = flags >> theme->themeIndex & 1;
}

void ThemeManager::checkForThemeUnlockBySaveData() {
    // Unlocks are only added here, and a theme without a validator keeps its state.
    for (const auto& theme : _themeObjects)
        if (theme->themeValidator && theme->themeValidator->isUnlocked()) theme->isThisThemeUnlocked = true;
}

void ThemeManager::checkForThemeUnlockByAchievement(std::string_view achievementID) {
    for (const auto& theme : _themeObjects)
        if (theme->requiredAchievementID == achievementID) theme->isThisThemeUnlocked = true;
}

} // namespace Game
