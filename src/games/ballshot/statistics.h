#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/storage/store.h"

namespace Game {

// Reads like an int, and saves itself when it is written.
struct SavedInt {
    std::string_view key;
    int fallback = 0;
    bool isSetting = false;

    operator int() const;
    void operator=(int value) const;
    void operator+=(int amount) const;
    void RaiseTo(int value) const;

private:
    engine::Store& WrittenTo() const;
};

// Glimmerax's long-term statistics and theme settings.
struct SaveData {
    static constexpr std::string_view KEY_CUMULATIVE_SCORE = "cumulativeScore";
    static constexpr std::string_view KEY_THEME_INDEX = "themeIndex";
    static constexpr std::string_view PLAY_COUNT = "stats_playCount";
    static constexpr std::string_view SHOTS_TAKEN = "stats_shotsTaken";
    static constexpr std::string_view SWAP_SHOTS_TAKEN = "stats_swapShotsTaken";
    static constexpr std::string_view HIGHEST_SCORE_SINGLE_SHOT = "stats_highScoreSingleShot";
    static constexpr std::string_view CONTINUES_TAKEN = "stats_continuesTaken";
    static constexpr std::string_view APP_EXECUTED = "stats_appExecuted";
    static constexpr std::string_view SEEN_THEMES = "seenThemes";
    static constexpr std::string_view HIGHEST_SCORE_SHARED = "stats_highScoreShared";

    static constexpr SavedInt cumulativeScore{KEY_CUMULATIVE_SCORE};
    static constexpr SavedInt themeIndex{KEY_THEME_INDEX, 0, true};
    static constexpr SavedInt playCount{PLAY_COUNT};
    static constexpr SavedInt shotsTaken{SHOTS_TAKEN};
    static constexpr SavedInt swapShotsTaken{SWAP_SHOTS_TAKEN};
    static constexpr SavedInt bestSingleShotScore{HIGHEST_SCORE_SINGLE_SHOT};
    static constexpr SavedInt continuesTaken{CONTINUES_TAKEN};
    static constexpr SavedInt appExecuted{APP_EXECUTED};
    static constexpr SavedInt seenThemes{SEEN_THEMES, 1, true}; // Bit i stands for theme i.
    static constexpr SavedInt bestScoreShared{HIGHEST_SCORE_SHARED};
};

// While one is live, the statistics change only in memory, so a tool scene leaves the player's alone. The two theme
// settings are saved all the same.
class ScratchStatistics : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct SavedInt;
    static inline engine::Ref<ScratchStatistics> live;
    engine::Store store;
};

} // namespace Game

namespace Game::Test {

// Presets statistics when its scene starts; -1 leaves one alone.
class SaveDataCheat : public engine::Component {
public:
    int cumulativeScore = -1, playCount = -1, appExecuted = -1, shotTaken = -1, swapShotsTaken = -1, seenThemes = -1;

    void Awake() override;
};

} // namespace Game::Test
