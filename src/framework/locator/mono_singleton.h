#pragma once

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/locator/locator.h"

// The base of a component that is made when it is first asked for, and is never made again once it has gone.
template <typename T>
class MonoSingleton : public engine::Component {
public:
    // Null after the app has quit or the component was destroyed.
    static T* Instance() {
        if (m_ShuttingDown) {
            engine::LogWarning("[Singleton] Instance '{}' already destroyed. Returning null.",
                               Orvane::TypeName(typeid(T)));
            return nullptr;
        }
        const std::scoped_lock lock(m_Lock);
        if (!m_Instance) m_Instance = engine::FindComponent<T>();
        if (!m_Instance) {
            engine::Object& home = engine::CreateObject(Orvane::TypeName(typeid(T)) + " (Singleton)");
            engine::World::Current().GetScenes().KeepAcrossLoads(home);
            m_Instance = home.Add<T>();
        }
        return m_Instance.Get();
    }

    void OnQuit() override { m_ShuttingDown = true; }
    void OnDestroy() override { m_ShuttingDown = true; }

private:
    static inline engine::Ref<T> m_Instance;
    static inline std::recursive_mutex m_Lock; // Recursive, since the new component may ask as it wakes.
    static inline bool& m_ShuttingDown = engine::Static(false);
};
