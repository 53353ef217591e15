/*
 * Turns the callbacks of one component into service phases. Awake makes the shared locator if
 * there is none, collects the declarations, creates the services that are not lazy and only then
 * sends PreInitialize, so that each can find the others. Later callbacks go out through Tell.
 */
#include "framework/locator/manager_system.h"

namespace Orvane {

ManagerCreationInfo& Manager::ManagerSystemComponent::Declare(ManagerCreationInfo info) {
    for (const ManagerCreationInfo& declared : _managerInfoTable)
        if (*declared.To == *info.To) return blank = {};
    return _managerInfoTable.emplace_back(std::move(info));
}

template <typename Listener, typename... Args>
void Manager::ManagerSystemComponent::Tell(void (Listener::*notice)(Args...), Args... args) {
    for (const ManagerCreationInfo& info : _managerInfoTable) {
        // Live does not construct, so a lazy service hears only the phases that come after its
        // first Get. The copy shares ownership while the handler runs.
        const Service service = Instance->Live(*info.To);
        if (Listener* listener = service.As<Listener>()) (listener->*notice)(args...);
    }
}

void Manager::ManagerSystemComponent::Awake() {
    if (!Instance) CreateInstance();
    DeclareManagers();
    for (const ManagerCreationInfo& info : _managerInfoTable) Instance->CreateInstance(info);
    Tell(&IPreInitializable::PreInitialize);
}

void Manager::ManagerSystemComponent::Start() {
    Tell(&IInitializable::Initialize);
}

void Manager::ManagerSystemComponent::Update() {
    Tell(&ITick::Tick);
}

void Manager::ManagerSystemComponent::OnFocus(bool focused) {
    Tell(&IApplicationFocus::OnApplicationFocus, focused);
}

void Manager::ManagerSystemComponent::OnPause(bool paused) {
    Tell(&IApplicationPause::OnApplicationPause, paused);
}

void Manager::ManagerSystemComponent::OnQuit() {
    Tell(&IApplicationQuit::OnApplicationQuit);
}

void Manager::ManagerSystemComponent::OnDestroy() {
    // Goes in declaration order, so a Dispose can still reach services declared later, but not
    // earlier ones.
    for (const ManagerCreationInfo& info : _managerInfoTable) Instance->RemoveInstance(*info.To);
}

} // namespace Orvane
