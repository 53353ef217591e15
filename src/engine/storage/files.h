#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

// Writes the file whole or not at all, creating its folder if need be. A failure is logged and gives false.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// The first of the names that `numbered` gives, counting up from `first`, at which neither a file stands nor any of its
// companions: the name with one of the suffixes added, as a journal stands beside its database.
std::filesystem::path FreeName(const std::function<std::filesystem::path(int number)>& numbered, int first = 1,
                               std::span<const std::string_view> companions = {});

// Renames a file that cannot be read to a name that is still free, such as "save.db.damaged-1", and returns that.
// A failure is logged and gives nothing.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

// Makes a rename inside the folder survive a power cut.
void SyncFolder(const std::filesystem::path& folder);

// Writes the bytes into the file itself, made if need be; `flags` add O_TRUNC or O_APPEND. Gives false on failure.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes, int flags);

// An open file or folder of the operating system; negative when it could not be opened.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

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
