#pragma once

#include "framework/layout/screen_fit.h"
#include "framework/locator/manager_system.h"

namespace Orvane::Util {
class CoroutineManager;
}

namespace BW {

// The services of the whole run.
class PersistentManagerSystemComponent : public Orvane::Manager::ManagerSystemComponent {
public:
    explicit PersistentManagerSystemComponent(Orvane::Util::CoroutineManager& routineHost)
        : _coroutineManager(routineHost) {}

    void Awake() override;

private:
    void DeclareManagers() override;

    Orvane::Util::CoroutineManager& _coroutineManager; // On the same object.
};

// The services of the main scene.
class SingleSceneManagerSystemComponent : public Orvane::Manager::ManagerSystemComponent {
public:
    explicit SingleSceneManagerSystemComponent(Common::UI::CanvasReference& canvas) : _canvasReference(canvas) {}

private:
    void DeclareManagers() override;

    engine::Ref<Common::UI::CanvasReference> _canvasReference;
};

} // namespace BW
