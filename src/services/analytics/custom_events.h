#pragma once

#include "engine/scene/component.h"
#include "platform/providers/telemetry.h"

namespace Platform {

// The way to the analytics provider. Events sent before it is ready are lost.
class FirebaseMgr : public engine::Component {
public:
    static inline engine::Ref<FirebaseMgr> Inst;

    void Awake() override { Inst = this; }
    void Start() override { InitializeFirebase(); }

    void SendCustomEvt(const std::string& name, const platform::TextParameters& parameters);

private:
    void InitializeFirebase();

    bool _initialized = false;
};

} // namespace Platform
