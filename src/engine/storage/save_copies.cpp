/*
 * Keeps numbered copies of a file beside it, each with its journals. Keep writes bytes that the
 * caller holds, while KeepInPlace links or copies what stands on the disk. Both look for an equal
 * copy first, then make room, take a number above the highest, and put the journals in place
 * before the copy itself. Nothing is remembered between calls: the folder is listed anew, so the
 * names on the disk are the only state.
 */
#include "engine/storage/save_copies.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

void RemoveWithJournals(const fs::path& file) {
    std::error_code ignored; // What is not there needs no removing.
    // The copy goes before its journals, so a stop in between leaves stray journals and not a copy
    // that lacks them.
    fs::remove(file, ignored);
    for (const std::string_view suffix : SaveCopies::journals) fs::remove(WithSuffix(file, suffix), ignored);
}

// The number at the end of a copy's name, after its prefix.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest must be a number: "save.db.damaged-2" gives 2, but "save.db.damaged-2-wal"
    // gives nothing, which keeps journals from being counted as copies. A number too large for an
    // int is refused too.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// Two names of one file, or two files of the same bytes, as a copy made where links are refused is.
bool AreSame(const fs::path& one, const fs::path& other) {
    const auto identity = IdentityOf(one);
    // Without this, two missing files would compare as equal.
    if (!identity) return false;
    if (identity == IdentityOf(other)) return true;
    std::error_code ignored;
    if (fs::file_size(one, ignored) != fs::file_size(other, ignored)) return false;
    const auto bytes = ReadFile(one);
    return bytes && bytes == ReadFile(other);
}

} // namespace

SaveCopies::SaveCopies(fs::path file, std::string_view kind, fs::path shown)
    : file(std::move(file)),
      prefix(fmt::format("{}.{}-", this->file.filename().string(), kind)),
      shown(shown.empty() ? this->file.parent_path() : std::move(shown)) {}

fs::path SaveCopies::Named(int number) const {
    return file.parent_path() / fmt::format("{}{}", prefix, number);
}

std::string SaveCopies::Shown(const fs::path& copy) const {
    return (shown / copy.filename()).string();
}

std::vector<int> SaveCopies::Numbers() const {
    std::vector<int> numbers;
    std::error_code ignored; // A folder that cannot be listed holds no copies that could be used.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ignored)) {
        if (const auto number = NumberAfter(entry.path().filename().string(), prefix)) numbers.push_back(*number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

std::optional<fs::path> SaveCopies::Same(std::string_view bytes, const Journal& journal) const {
    for (const int number : Numbers()) {
        const fs::path copy = Named(number);
        std::error_code ignored;
        // The size is compared first, so that most differing copies need not be read.
        if (fs::file_size(copy, ignored) != bytes.size() || ReadFile(copy) != bytes) continue;
        const bool sameJournal = std::ranges::all_of(journals, [&](std::string_view suffix) {
            const auto found = ReadFile(WithSuffix(copy, suffix)).value_or("");
            // The journal that was found must match, and the other must be missing or empty. With
            // a "-wal" given, a copy that has bytes in its "-journal" is not the same.
            return found == (suffix == journal.suffix ? journal.bytes : "");
        });
        if (sameJournal) return copy;
    }
    return std::nullopt;
}

// Makes way for one more: the oldest go first, but for the first of all.
void SaveCopies::MakeRoom() const {
    const std::vector<int> numbers = Numbers();
    // Leaves two, so that the new one makes three. Of 1, 2, 3, 4 and 5 it removes 2, 3 and 4; the
    // index starts at 1 to spare the first.
    for (std::size_t count = numbers.size(), index = 1; count >= kept; --count, ++index) {
        LogInfo("{} goes, as newer copies of the save stand beside it", Shown(Named(numbers[index])));
        RemoveWithJournals(Named(numbers[index]));
    }
}

fs::path SaveCopies::Free() const {
    const std::vector<int> numbers = Numbers();
    // Counting on from the highest, and not filling gaps, keeps the numbers in order of age: after
    // 1 and 5 the search starts at 6.
    return FreeName([this](int number) { return Named(number); }, numbers.empty() ? 1 : numbers.back() + 1, journals);
}

std::optional<fs::path> SaveCopies::Keep(std::string_view bytes, const Journal& journal) const {
    // Looked for before room is made, so that finding the same file at every start pushes no older
    // copy out.
    if (auto same = Same(bytes, journal)) return same;
    MakeRoom();
    const fs::path copy = Free();
    // Written first: a stop before the copy follows leaves a journal alone, which Numbers does not
    // count.
    if (!journal.suffix.empty() && !ReplaceFile(WithSuffix(copy, journal.suffix), journal.bytes)) return std::nullopt;
    if (!ReplaceFile(copy, bytes)) {
        RemoveWithJournals(copy);
        return std::nullopt;
    }
    return copy;
}

std::optional<fs::path> SaveCopies::KeepInPlace() const {
    const auto found = [&](std::string_view suffix) { return ReadFile(WithSuffix(file, suffix)).value_or(""); };
    Journal journal;
    for (const std::string_view suffix : journals) {
        // An empty journal counts as none, as it does in Same.
        if (std::string bytes = found(suffix); !bytes.empty()) journal = {std::string(suffix), std::move(bytes)};
    }
    if (auto same = Same(found(""), journal)) return same;
    MakeRoom();
    const fs::path copy = Free();
    // The journals first, so that a copy that stands has all of its own.
    for (const std::string_view suffix : journals) {
        const fs::path companion = WithSuffix(file, suffix);
        std::error_code ignored;
        if (fs::exists(companion, ignored) && !LinkOrCopy(companion, WithSuffix(copy, suffix))) {
            RemoveWithJournals(copy);
            return std::nullopt;
        }
    }
    if (!LinkOrCopy(file, copy)) {
        RemoveWithJournals(copy);
        return std::nullopt;
    }
    // The new names are entries of the folder, so it is the folder that is synced.
    SyncFolder(file.parent_path());
    return copy;
}

bool SaveCopies::IsCopysJournal(const fs::path& file, std::string_view suffix) {
    const fs::path journal = WithSuffix(file, suffix);
    const std::string kinds = file.filename().string() + ".";
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kinds) || !name.ends_with(suffix)) continue;
        const fs::path copy = entry.path().parent_path() / name.substr(0, name.size() - suffix.size());
        const std::string copyName = copy.filename().string();
        // The last dash, since a kind may have its own: "save.db.before-mending-2" splits before
        // the 2.
        const auto dash = copyName.rfind('-');
        if (dash == copyName.npos || !NumberAfter(copyName, copyName.substr(0, dash + 1))) continue;
        // If the file is still the copied one, the journal is rightly its own, so equal journals
        // alone prove nothing.
        if (AreSame(journal, entry.path()) && !AreSame(file, copy)) return true;
    }
    return false;
}

} // namespace engine
