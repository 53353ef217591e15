/*
 * Creates the shared host on first use and destroys a duplicate host. Instance never sets
 * _instance itself, so it relies on Awake having run by the time Add returns.
 */
#include "framework/routines/coroutine_manager.h"

#include "framework/layout/lifetime.h"
#include "framework/util/log.h"

namespace Orvane::Util {

CoroutineManager* CoroutineManager::Instance() {
    if (!_instance) {
        engine::Object& home = engine::CreateObject("CoroutineManager");
        home.Add<QF::Util::Dontdestroy>();
        home.Add<CoroutineManager>();
    }
    return _instance.Get();
}

void CoroutineManager::Awake() {
    if (!_instance) {
        _instance = this;
        return;
    }
    Log::Error("Duplicate Coroutine Manager. " + object->name);
    object->Destroy();
}

} // namespace Orvane::Util
