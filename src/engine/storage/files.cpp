#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    if (file.number < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// The draft is made new, so that nothing planted at its name, such as a link to another file, is written through.
bool WriteThrough(const fs::path& path, std::string_view bytes) {
    const RegularFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    return WriteAll(file, bytes) && fsync(file.number) == 0;
}

// Whether what was opened, or what would not open, is anything but a regular file. Thanks to O_NONBLOCK a pipe does
// not wait for its other end: opened for reading it opens at once, and for writing without a reader it fails.
bool IsIrregular(int number) {
    if (number < 0) return errno == ENXIO || errno == EISDIR;
    struct stat status {};
    return fstat(number, &status) != 0 || !S_ISREG(status.st_mode);
}

// Once a run for each name: a pipe at the journal's name would otherwise be reported at every event.
void ReportIrregular(const fs::path& file) {
    static std::mutex mutex;
    static std::set<fs::path> reported;
    const std::lock_guard lock(mutex);
    if (reported.insert(file).second) LogWarning("{} is not a regular file, so it is left alone", file.string());
}

int OpenRegular(const fs::path& file, int flags) {
    const int number = open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (!IsIrregular(number)) return number;
    ReportIrregular(file);
    if (number >= 0) close(number);
    return -1;
}

} // namespace

Descriptor::Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}

Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

RegularFile::RegularFile(const fs::path& file, int flags) : Descriptor(OpenRegular(file, flags)) {}

bool WriteFile(const fs::path& file, std::string_view bytes, int flags) {
    return WriteAll(RegularFile(file, O_WRONLY | O_CREAT | flags), bytes);
}

void SyncFolder(const fs::path& folder) {
    fsync(Descriptor(folder, O_RDONLY).number);
}

bool SyncFile(const fs::path& file) {
    const Descriptor opened(file, O_RDONLY);
    return opened.number >= 0 && fsync(opened.number) == 0;
}

bool ReplaceFile(const fs::path& file, std::string_view bytes) {
    MakeFolder(file.parent_path()); // One that cannot be made shows as a file that cannot be written.
    std::error_code ignored;
    const fs::path draft = file.string() + ".new";
    fs::remove(draft, ignored); // Left by a write that was cut short. A link goes, not what it points to.
    if (WriteThrough(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) {
        SyncFolder(file.parent_path());
        return true;
    }
    LogError("Could not write {}: {}", file.string(), std::strerror(errno));
    fs::remove(draft, ignored);
    return false;
}

fs::path FreeName(const std::function<fs::path(int)>& numbered, int first,
                  std::span<const std::string_view> companions) {
    const auto taken = [&](const fs::path& name) {
        std::error_code ignored; // What cannot be looked at cannot be written either.
        return fs::exists(fs::symlink_status(name, ignored)) ||
               std::ranges::any_of(companions, [&](std::string_view suffix) {
                   return fs::exists(fs::symlink_status(name.string() + std::string(suffix), ignored));
               });
    };
    int number = first;
    while (taken(numbered(number))) ++number;
    return numbered(number);
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

std::error_code MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return error;
}

bool IsFileOrFree(const fs::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

bool IsRefused(const fs::path& path, int access) {
    return faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) != 0 && errno == EACCES;
}

std::string OwnerOf(const fs::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || info.st_uid == geteuid()) return "";
    const passwd* account = getpwuid(info.st_uid);
    return account ? account->pw_name : std::to_string(info.st_uid);
}

bool LinkOrCopy(const fs::path& file, const fs::path& name) {
    if (link(file.c_str(), name.c_str()) == 0) return true;
    if (errno != EPERM && errno != EMLINK && errno != ENOTSUP) {
        LogError("Could not keep {} as {}: {}", file.string(), name.filename().string(), std::strerror(errno));
        return false;
    }
    const auto bytes = ReadFile(file);
    return bytes && ReplaceFile(name, *bytes);
}

std::optional<FileIdentity> IdentityOf(const fs::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

Descriptor::Lock Descriptor::TryLock() const {
    if (flock(number, LOCK_EX | LOCK_NB) == 0) return Lock::Taken;
    return errno == EWOULDBLOCK ? Lock::HeldElsewhere : Lock::Failed;
}

std::optional<FileIdentity> Descriptor::Identity() const {
    struct stat info {};
    if (fstat(number, &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

std::optional<fs::path> Descriptor::Name() const {
    const fs::path name = fmt::format("/proc/self/fd/{}", number);
    std::error_code ignored;
    if (number < 0 || !fs::is_directory(name, ignored)) return std::nullopt;
    return name;
}

} // namespace engine
