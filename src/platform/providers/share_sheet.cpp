/*
 * Shares a file by writing it under a free name, opening it with the desktop and reporting back
 * through the callback before Share returns.
 */
#include "platform/providers/share_sheet.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "platform/programs.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// "image.png", then "image-2.png" and so on.
fs::path FreeName(const fs::path& folder, const fs::path& name) {
    return engine::FreeName([&](int number) {
        if (number == 1) return folder / name;
        return folder / fmt::format("{}-{}{}", name.stem().string(), number, name.extension().string());
    });
}

} // namespace

void DesktopShareSheet::Share(const ShareRequest& request) {
    const Folders& folders = Host::Current().folders;
    // Only the last component is kept, so "a/b.png" is saved as "b.png" in the chosen folder.
    const fs::path name = fs::path(request.fileName).filename();
    const fs::path file = FreeName(name.extension() == ".png" ? folders.pictures : folders.data / "shared", name);
    const bool written = engine::ReplaceFile(file, request.fileBytes);
    if (written) {
        engine::LogInfo("Shared \"{}\" as {}", request.subject, file.string());
        OpenFile(file);
    }
    // The result reflects the write alone: a file that was saved but could not be opened still
    // counts as shared. The path is passed on failure too.
    if (request.callback) request.callback(written ? ShareResult::Shared : ShareResult::NotShared, file.string());
}

} // namespace platform
