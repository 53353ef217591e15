#pragma once

#include <list>

#include "engine/scene/component.h"
#include "framework/locator/locator.h"

namespace Orvane {

// Declares services, creates them when it wakes, and drives their lifecycle in the order they were declared.
class Manager::ManagerSystemComponent : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

protected:
    virtual void DeclareManagers() = 0;

    // A key that is declared already keeps its declaration; the record returned is then a blank one.
    template <typename From, typename To = From, typename... Parameters>
    ManagerCreationInfo& Register(Parameters... parameters) {
        const auto construct = [parameters...] {
            return Service(std::shared_ptr<To>(std::make_shared<From>(parameters...)));
        };
        return Declare({.From = &typeid(From), .To = &typeid(To), .Construct = construct});
    }

    template <typename T>
    void RegisterInstance(std::type_identity_t<std::shared_ptr<T>> service) {
        if (Declare({.To = &typeid(T)}).To) Instance->AddInstance(typeid(T), Service(std::move(service)));
    }

    // For a component, which stays its object's. It must last as long as this one.
    template <typename T>
    void RegisterInstance(std::type_identity_t<T>* component) {
        RegisterInstance<T>(std::shared_ptr<T>(component, [](T*) {}));
    }

private:
    ManagerCreationInfo& Declare(ManagerCreationInfo info);

    template <typename Listener, typename... Args>
    void Tell(void (Listener::*notice)(Args...), Args... args);

    std::list<ManagerCreationInfo> _managerInfoTable;
    ManagerCreationInfo blank;
};

} // namespace Orvane
