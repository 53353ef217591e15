#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A journal as it was found beside a save.
struct Journal {
    std::string suffix; // "-wal" or "-journal"; empty for none.
    std::string bytes;
};

// The copies of one kind that a save keeps beside itself, such as "save.db.damaged-1" or "save.db.before-mending-2",
// each with the journal that it was found with. Only the newest few stand, and a copy the same as one that stands is
// not made again, so that a save found wanting at every start cannot fill the disk.
class SaveCopies {
public:
    static constexpr int kept = 3;
    static constexpr std::string_view journals[] = {"-wal", "-journal"};

    SaveCopies(std::filesystem::path file, std::string_view kind);

    // The copy that holds these bytes, made if none does. Nothing when it cannot be written, as on a full disk.
    std::optional<std::filesystem::path> Keep(std::string_view bytes, const Journal& journal = {}) const;
    // Moves the file and its journals to a copy's name, or removes them where a copy holds the same already. Gives
    // the copy, or nothing when the file could not be moved.
    std::optional<std::filesystem::path> Take() const;

private:
    std::filesystem::path Named(int number) const;
    std::vector<int> Numbers() const; // Of the copies that stand, oldest first.
    std::optional<std::filesystem::path> Same(std::string_view bytes, const Journal& journal) const;
    void MakeRoom() const;
    std::filesystem::path Free() const;

    std::filesystem::path file;
    std::string prefix; // The file's name with the kind: "save.db.damaged-".
};

} // namespace engine
