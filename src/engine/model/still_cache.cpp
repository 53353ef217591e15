/*
 * Keeps rendered stills on disk under names made from a hash of what they show, so a changed model
 * simply gets another name and nothing has to be invalidated. Reading or keeping a still renews
 * its file time, and pruning goes by that time. An empty folder path turns the cache off.
 */
#include "engine/model/still_cache.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int rendererVersion = 2; // Raise it whenever the same model would be drawn differently.
constexpr std::string_view extension = ".still";

// Each value must be free of padding.
void Append(std::string& bytes, const auto&... values) {
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

// Whatever changes the picture must be appended here, or a stale file would be found. Finish goes
// in field by field, while a Lamp goes in as a whole and so must have no padding. RenderStill's
// `detail` is not part of the name, as stills are kept only at its default.
std::string FileNameOf(const Model& model, const StillDef& def) {
    std::string bytes;
    const ModelCamera& camera = def.camera;
    Append(bytes, rendererVersion, def.time, def.samples, camera.yaw, camera.pitch, camera.centre, camera.pixelsPerUnit,
           camera.size);
    for (const Shape& shape : model.shapes) {
        const Finish& finish = shape.finish;
        Append(bytes, shape.kind, shape.bevel, shape.arc, shape.soft, shape.place, finish.paint, finish.topPaint,
               finish.alpha, finish.selfLit, finish.glows, finish.glossy, finish.castsShadow, finish.nightOnly);
        for (const float size : shape.sizes) Append(bytes, size);
    }
    for (const Lamp& lamp : model.lamps) Append(bytes, lamp);
    return fmt::format("{:016x}{}", std::hash<std::string>()(bytes), extension);
}

// A file is the pixels as a zlib stream, whose checksum exposes damage.
std::optional<Picture> Read(const fs::path& file, glm::ivec2 size) {
    const auto packed = ReadFile(file);
    if (!packed) return std::nullopt;
    Picture picture(size.x, size.y);
    // Goes in as the room available and comes out as the bytes written, so a stream for a picture
    // of another size is refused too.
    uLongf length = picture.rgba.size();
    const int status =
        uncompress(picture.rgba.data(), &length, reinterpret_cast<const Bytef*>(packed->data()), packed->size());
    if (status != Z_OK || length != picture.rgba.size()) return std::nullopt;
    return picture;
}

void Write(const fs::path& file, const Picture& picture) {
    // The worst case at first; compress2 lowers it to the real length, and only that much is
    // written.
    uLongf length = compressBound(picture.rgba.size());
    std::string packed(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &length, picture.rgba.data(), picture.rgba.size(),
                  Z_BEST_SPEED) == Z_OK)
        WriteFile(file, std::string_view(packed.data(), length), O_TRUNC);
}

// Marks it as used now, for the pruning.
void Touch(const fs::path& file) {
    std::error_code ignored;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
}

Picture RenderAndKeep(const StillScene& scene, const fs::path& folder, const fs::path& file) {
    Picture picture = RenderStill(scene);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    Write(file, picture);
    return picture;
}

} // namespace

Picture RenderStillCached(const StillScene& scene, const fs::path& folder) {
    if (folder.empty()) return RenderStill(scene);
    const fs::path file = folder / FileNameOf(scene.model, scene.def);
    if (auto kept = Read(file, scene.def.camera.size)) {
        Touch(file);
        // The move is needed, as returning `*kept` would copy the pixels out of the optional.
        return std::move(*kept);
    }
    return RenderAndKeep(scene, folder, file);
}

// For making a still ahead of its use: a file that exists is not unpacked, only marked as used.
void KeepStillCached(const StillScene& scene, const fs::path& folder) {
    if (folder.empty()) return;
    const fs::path file = folder / FileNameOf(scene.model, scene.def);
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) return Touch(file); // A damaged one is remade when it is read.
    RenderAndKeep(scene, folder, file);
}

void PruneStillCache(const fs::path& folder, std::uintmax_t bytes) {
    std::error_code ignored;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    // A folder that cannot be opened gives the end iterator at once, so nothing happens. Files are
    // gathered before the first is removed, so the folder does not change while it is being
    // listed.
    for (fs::directory_iterator entry(folder, ignored); entry != fs::directory_iterator(); entry.increment(ignored)) {
        if (entry->path().extension() == extension && entry->is_regular_file(ignored))
            files.emplace_back(entry->last_write_time(ignored), entry->path());
    }
    std::ranges::sort(files, std::greater());
    std::uintmax_t total = 0;
    for (const auto& [time, file] : files) {
        total += fs::file_size(file, ignored);
        // Newest first, and removed files still count towards the total. With a limit of 100,
        // sizes 60, 30, 20 and 5 add up to 60, 90, 110 and 115, so the last two go, although the 5
        // alone would have fitted.
        if (total > bytes) fs::remove(file, ignored);
    }
}

} // namespace engine
