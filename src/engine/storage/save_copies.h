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

// The copies of one kind that a file keeps beside itself, such as "save.db.damaged-1" or "save.db.before-mending-2",
// each with the journals that it was found with. A copy the same as one that stands is not made again, and only a few
// stand, so that a file found wanting at every start cannot fill the disk: the first, which is nearest to the file as
// it was first found, and the newest.
class SaveCopies {
public:
    static constexpr int kept = 3;
    static constexpr std::string_view journals[] = {"-wal", "-journal"};

    // `shown` is the folder as the player knows it, for the log, where the file is reached another way.
    SaveCopies(std::filesystem::path file, std::string_view kind, std::filesystem::path shown = {});

    // The copy that holds these bytes, made if none does. Nothing when it cannot be written, as on a full disk.
    std::optional<std::filesystem::path> Keep(std::string_view bytes, const Journal& journal = {}) const;
    // Keeps the file that stands at the name, with its journals, as a copy: by a second name for it where the file
    // system allows, so that it costs no room, or else by its bytes. The file itself stays where it is, untouched,
    // until something whole takes its place. Gives the copy, or nothing when it could not be made.
    std::optional<std::filesystem::path> KeepInPlace() const;

    // Whether the journal beside the file is one that a copy of any kind was kept with, while the file is not that
    // copy's: a whole file took the name of the copied one, and the journal is left over from the moment between.
    static bool IsCopysJournal(const std::filesystem::path& file, std::string_view suffix);

private:
    std::filesystem::path Named(int number) const;
    std::string Shown(const std::filesystem::path& copy) const;
    std::vector<int> Numbers() const; // Of the copies that stand, oldest first.
    std::optional<std::filesystem::path> Same(std::string_view bytes, const Journal& journal) const;
    void MakeRoom() const;
    std::filesystem::path Free() const;

    std::filesystem::path file;
    std::string prefix; // The file's name with the kind: "save.db.damaged-".
    std::filesystem::path shown;
};

} // namespace engine
