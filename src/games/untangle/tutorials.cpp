/*
 * Runs the lessons that belong to single levels. The manager picks at most one when started and
 * passes on to it the selections and swaps. A lesson shows its notes through Say, which also makes
 * it visible, and a swap hides it again.
 */
#include "games/untangle/tutorials.h"

#include "engine/text/localization.h"

namespace Knotwhirl::Tutorial {

void KnotwhirlGameTutorial::Say(std::string_view key) {
    _messageText->SetText(engine::Localize(key));
    object->SetActive(true);
}

void KnotwhirlGameTutorial1::StartTutorial() {
    if (!ActiveStep(FirstPointIndex, FirstMessageKey)) EndTutorial();
}

void KnotwhirlGameTutorial1::OnPointSelected(Game::IPoint& point, bool) {
    // Only the first target leads on to the second step. At the second point this returns, and the
    // swap ends the lesson.
    if (_currentTargetPoint != &point || point.Index() != FirstPointIndex) return;
    if (!ActiveStep(SecondPointIndex, SecondMessageKey)) EndTutorial();
}

bool KnotwhirlGameTutorial1::ActiveStep(int pointIndex, std::string_view messageKey) {
    const auto& points = _gameManager->PointTable();
    // Tested before anything is changed, so a missing point leaves the others as they were and
    // at() can't throw.
    if (!points.contains(pointIndex)) return false;
    _currentTargetPoint = points.at(pointIndex);
    for (const auto& [index, point] : points) point->SetEnable(index == pointIndex);
    _fingerObject->MoveTo(_camera->ToStage(_currentTargetPoint->Position()) - engine::Vec2(0, fingerDrop));
    Say(messageKey);
    return true;
}

void KnotwhirlGameTutorial2::OnPointSelected(Game::IPoint&, bool) {
    // The exchange gives 0 only the first time, and the count is never reset.
    if (std::exchange(_stepCount, 1) == 0) Say(SecondMessageKey);
}

void KnotwhirlGameTutorialManager::Initialize(IKnotwhirlGameManager& gameManager) {
    for (const auto& tutorial : _tutorials) tutorial->Initialize(gameManager);
}

void KnotwhirlGameTutorialManager::StartTutorial() {
    // Hides the former lesson even when none fits the new level.
    EndTutorial();
    for (const auto& tutorial : _tutorials) {
        if (!tutorial->IsFulfilled()) continue;
        _currentTutorial = tutorial;
        return tutorial->StartTutorial();
    }
}

void KnotwhirlGameTutorialManager::EndTutorial() {
    if (_currentTutorial) _currentTutorial->EndTutorial();
    _currentTutorial = nullptr;
}

void KnotwhirlGameTutorialManager::OnPointerSelected(Game::IPoint& point, bool selected) {
    if (_currentTutorial) _currentTutorial->OnPointSelected(point, selected);
}

void KnotwhirlGameTutorialManager::OnPointerSwapped() {
    if (_currentTutorial) _currentTutorial->OnPointSwapped();
}

} // namespace Knotwhirl::Tutorial
