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

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

void RemoveWithJournals(const fs::path& file) {
    std::error_code ignored; // What is not there needs no removing.
    fs::remove(file, ignored);
    for (const std::string_view suffix : SaveCopies::journals) fs::remove(WithSuffix(file, suffix), ignored);
}

} // namespace

SaveCopies::SaveCopies(fs::path file, std::string_view kind)
    : file(std::move(file)), prefix(fmt::format("{}.{}-", this->file.filename().string(), kind)) {}

fs::path SaveCopies::Named(int number) const {
    return file.parent_path() / fmt::format("{}{}", prefix, number);
}

std::vector<int> SaveCopies::Numbers() const {
    std::vector<int> numbers;
    std::error_code ignored; // A folder that cannot be listed holds no copies that could be used.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && end == digits.data() + digits.size()) numbers.push_back(number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

std::optional<fs::path> SaveCopies::Same(std::string_view bytes, const Journal& journal) const {
    for (const int number : Numbers()) {
        const fs::path copy = Named(number);
        std::error_code ignored;
        if (fs::file_size(copy, ignored) != bytes.size() || ReadFile(copy) != bytes) continue;
        const bool sameJournal = std::ranges::all_of(journals, [&](std::string_view suffix) {
            const auto found = ReadFile(WithSuffix(copy, suffix)).value_or("");
            return found == (suffix == journal.suffix ? journal.bytes : "");
        });
        if (sameJournal) return copy;
    }
    return std::nullopt;
}

// Makes way for one more: the oldest go first.
void SaveCopies::MakeRoom() const {
    const std::vector<int> numbers = Numbers();
    for (std::size_t count = numbers.size(), index = 0; count >= kept; --count, ++index) {
        LogInfo("{} goes, as newer copies of the save stand beside it", Named(numbers[index]).string());
        RemoveWithJournals(Named(numbers[index]));
    }
}

fs::path SaveCopies::Free() const {
    const std::vector<int> numbers = Numbers();
    return FreeName([this](int number) { return Named(number); }, numbers.empty() ? 1 : numbers.back() + 1, journals);
}

std::optional<fs::path> SaveCopies::Keep(std::string_view bytes, const Journal& journal) const {
    if (auto same = Same(bytes, journal)) return same;
    MakeRoom();
    const fs::path copy = Free();
    if (!journal.suffix.empty() && !ReplaceFile(WithSuffix(copy, journal.suffix), journal.bytes)) return std::nullopt;
    if (!ReplaceFile(copy, bytes)) {
        RemoveWithJournals(copy);
        return std::nullopt;
    }
    return copy;
}

std::optional<fs::path> SaveCopies::Take() const {
    const auto found = [&](std::string_view suffix) { return ReadFile(WithSuffix(file, suffix)).value_or(""); };
    Journal journal;
    for (const std::string_view suffix : journals) {
        if (std::string bytes = found(suffix); !bytes.empty()) journal = {std::string(suffix), std::move(bytes)};
    }
    if (auto same = Same(found(""), journal)) {
        RemoveWithJournals(file);
        return same;
    }
    MakeRoom();
    const fs::path copy = Free();
    std::error_code error;
    fs::rename(file, copy, error);
    if (error) {
        LogError("Could not move {} aside: {}", file.string(), error.message());
        return std::nullopt;
    }
    for (const std::string_view suffix : journals)
        fs::rename(WithSuffix(file, suffix), WithSuffix(copy, suffix), error);
    return copy;
}

} // namespace engine
