#include "housing/art/house_art.h"

#include <set>

#include "engine/core/workers.h"
#include "engine/model/still_cache.h"
#include "global/housing_state.h"
#include "platform/host.h"

namespace housing {
namespace {

constexpr std::uintmax_t cacheBytes = 96 << 20;

bool& cachePruned = engine::Static(false);
auto& foreseen = engine::Static<std::set<std::string>>();

} // namespace

std::filesystem::path PictureCacheFolder() {
    if (!platform::Host::Exists()) return {};
    const std::filesystem::path folder = platform::Host::Current().folders.cache / "pictures";
    if (!std::exchange(cachePruned, true))
        engine::SharedWorkers().Submit([folder] { engine::PruneStillCache(folder, cacheBytes); });
    return folder;
}

std::optional<engine::TimeOfDay> NextStartTime(const std::string& subject) {
    if (!platform::Host::Exists() || !foreseen.insert(subject).second) return std::nullopt;
    return static_cast<engine::TimeOfDay>(QF::Global::GLOBAL::NextBgType(static_cast<int>(houseTime)));
}

} // namespace housing
