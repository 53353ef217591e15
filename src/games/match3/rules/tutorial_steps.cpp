#include "games/match3/rules/tutorial_steps.h"

namespace match3 {

// The paths match the chips that levels 1 to 7 place; a later step's chips lie where the earlier move leaves them be.
std::span<const TutorialStep> TutorialSteps(int levelIndex) {
    static const std::vector<std::vector<TutorialStep>> stepsByLevel = {
        {{"QuorzelTutorialLine", {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}}}},
        {{"QuorzelTutorialTurns", {{0, 3}, {0, 2}, {1, 1}, {2, 2}, {3, 1}, {4, 2}, {4, 3}}}},
        {{"QuorzelTutorialTriangle", {{2, 2}, {2, 3}, {3, 2}, {2, 2}}}},
        {{"QuorzelTutorialOneMove", {{3, 2}, {2, 3}, {3, 3}, {3, 2}}, 0},
         {"QuorzelTutorialAgain", {{0, 0}, {0, 1}, {1, 0}, {0, 0}}}},
        {{"QuorzelTutorialInside", {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {4, 4}, {5, 3}, {4, 3}, {3, 2}, {2, 2}}}},
        {{"QuorzelTutorialJelly", {{1, 1}, {2, 1}, {3, 1}}}, {"QuorzelTutorialAllJelly"}},
        {{"QuorzelTutorialFirstGoal", {{4, 4}, {4, 5}, {4, 6}, {5, 5}, {6, 5}, {5, 4}, {4, 4}}, 0},
         {"QuorzelTutorialSecondGoal", {{2, 0}, {2, 1}, {2, 2}, {1, 1}, {0, 1}, {1, 0}, {2, 0}}, 1},
         {"QuorzelTutorialLastGoal"}},
    };
    if (levelIndex < 0 || levelIndex >= std::ssize(stepsByLevel)) return {};
    return stepsByLevel[levelIndex];
}

} // namespace match3
