/*
 * Gives the house's pictures a cache folder and says which other times of day to prepare, keeping
 * for the whole run whether the cache was pruned and which subjects were seen.
 */
#include "housing/art/house_art.h"

#include <set>

#include "engine/core/workers.h"
#include "engine/model/still_cache.h"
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
    // The exchange sets the flag as it reads it, so pruning is submitted once, on a worker.
    if (!std::exchange(cachePruned, true))
        engine::SharedWorkers().Submit([folder] { engine::PruneStillCache(folder, cacheBytes); });
    return folder;
}

std::vector<engine::TimeOfDay> OtherTimesOnce(const std::string& subject) {
    // Without a host the subject is not recorded, so it can still count as new later.
    if (!platform::Host::Exists() || !foreseen.insert(subject).second) return {};
    using enum engine::TimeOfDay;
    std::vector<engine::TimeOfDay> others{Day, Dusk, Night};
    std::erase(others, houseTime);
    return others;
}

} // namespace housing
