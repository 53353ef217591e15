#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Writes the file whole or not at all, creating its folder if need be. A failure is logged and gives false.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// The first of the names that `numbered` gives, counting up from `first`, at which neither a file stands nor any of its
// companions: the name with one of the suffixes added, as a journal stands beside its database.
std::filesystem::path FreeName(const std::function<std::filesystem::path(int number)>& numbered, int first = 1,
                               std::span<const std::string_view> companions = {});

// The name of a file's companion, such as the journal "save.db-wal" beside "save.db".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

// Makes the folder and those above it. Gives the error, if any.
std::error_code MakeFolder(const std::filesystem::path& folder);

// Whether the name is free, or a regular file stands at it (a link is followed): not a pipe, a device or a folder.
bool IsFileOrFree(const std::filesystem::path& path);

// Whether this user is refused the access (R_OK, W_OK, X_OK) by a permission. A read-only disk or an immutable file,
// which refuse for their own reasons, do not count.
bool IsRefused(const std::filesystem::path& path, int access);

// The name of the user that the file belongs to; empty when it is this user's own.
std::string OwnerOf(const std::filesystem::path& path);

// Gives the file a second name in its folder, or where the file system takes no links, a copy of its bytes made whole
// before it takes the name. Either way the file itself is left as it is. Gives false on failure.
bool LinkOrCopy(const std::filesystem::path& file, const std::filesystem::path& name);

// Makes a rename inside the folder survive a power cut.
void SyncFolder(const std::filesystem::path& folder);
// Makes what was written into the file survive one. Gives false on failure.
bool SyncFile(const std::filesystem::path& file);

// Writes the bytes into the file itself, made if need be; `flags` add O_TRUNC or O_APPEND. Gives false on failure.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes, int flags);

// Which file a name or a descriptor leads to: two names of one file have the same.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

// Of the file at the name, following a link; nothing when there is none.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

// An open file or folder of the operating system; negative when it could not be opened.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    enum class Lock { Taken, HeldElsewhere, Failed };
    // An exclusive advisory lock, as the game's copies take on their folder and their save. Never waits.
    Lock TryLock() const;
    std::optional<FileIdentity> Identity() const;
    // A name of the open folder that is short however deep the folder is, and that goes on naming it when it is
    // renamed; nothing where the system gives no such name.
    std::optional<std::filesystem::path> Name() const;

    const int number;

protected:
    explicit Descriptor(int number) : number(number) {}
};

// One of the game's own files, opened so that nothing standing at its name can hold the game up. A pipe, a device,
// a socket or a folder there is reported once, in one line naming it, and left closed, as a missing file would be.
class RegularFile : public Descriptor {
public:
    RegularFile(const std::filesystem::path& file, int flags);
};

} // namespace engine
