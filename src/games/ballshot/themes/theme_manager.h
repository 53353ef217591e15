#pragma once

#include <vector>

#include "games/ballshot/themes/theme.h"

namespace Game {

// Beside the board logic: makes the themes, shows the saved one and fades from one to the next.
class ThemeManager : public engine::Component {
public:
    static inline engine::Ref<ThemeManager> Inst;

    // Layouts that put a Theme on their root.
    std::vector<engine::Layout> availableEnglishThemes, availableKoreanThemes;
    bool forceEnglishThemes = false;
    float themeChangeDuration = 0.6f;

    engine::Ref<Theme> currentTheme;
    std::vector<engine::Ref<Theme>> _themeObjects;
    // Emitted when a theme becomes the current one, the first included.
    engine::Signal<Theme&> themeChanged;

    void loadPrevTheme();
    void loadNextTheme();
    void fallBackToLastAvailableTheme();
    void changeTheme(int index, bool directApply);

    bool hasUnseenNewTheme() const;
    void saveSeenTheme() const;
    void setSeenTheme(int flags);
    void checkForThemeUnlockBySaveData();
    void checkForThemeUnlockByAchievement(std::string_view achievementID);

    void Awake() override;

private:
    void AddTheme(const engine::Layout& layout);
    void MakeCurrent(int index);
    void FadeAway(Theme& old, bool directApply);
    int TotalThemes() const { return static_cast<int>(_themeObjects.size()); }

    int _currentThemeIndex = -1;
    int _lastAvailableThemeIndex = 0;
    engine::Tween fade;
};

} // namespace Game
