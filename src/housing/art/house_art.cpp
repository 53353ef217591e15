#include "housing/art/house_art.h"

#include "engine/core/workers.h"
#include "engine/model/still_cache.h"
#include "platform/host.h"

namespace housing {
namespace {

constexpr std::uintmax_t cacheBytes = 96 << 20;

bool& cachePruned = engine::Static(false);

} // namespace

std::filesystem::path PictureCacheFolder() {
    if (!platform::Host::Exists()) return {};
    const std::filesystem::path folder = platform::Host::Current().folders.cache / "pictures";
    if (!std::exchange(cachePruned, true))
        engine::SharedWorkers().Submit([folder] { engine::PruneStillCache(folder, cacheBytes); });
    return folder;
}

} // namespace housing
