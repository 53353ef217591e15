#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder that is removed, with all in it, when this goes out of scope.
class TempFolder {
public:
    TempFolder() = default;
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path path = Make();

private:
    static std::filesystem::path Make() {
        std::string pattern = std::filesystem::temp_directory_path() / "burrowick-XXXXXX";
        return mkdtemp(pattern.data());
    }
};
