#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Content that is missing or malformed. The message names the file, where possible the line, and the fault.
class DataError : public std::runtime_error {
public:
    DataError(std::string_view location, std::string_view fault)
        : std::runtime_error(std::string(location) + ": " + std::string(fault)) {}
};

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// Where a path below the read-only assets is on disk. The newest overlay that has the file wins.
std::filesystem::path AssetPath(std::string_view path);

// The file's bytes, or nothing when it cannot be read or is no regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// The asset's bytes. Throws DataError when it is missing.
std::string ReadAsset(std::string_view path);

// The asset paths of all files below a folder of the assets, sorted.
std::vector<std::string> ListAssets(std::string_view folder);

// While it lives, files in its folder stand in for the shipped assets of the same path.
class AssetOverlay {
public:
    explicit AssetOverlay(std::filesystem::path folder);
    ~AssetOverlay();
    AssetOverlay(const AssetOverlay&) = delete;
    AssetOverlay& operator=(const AssetOverlay&) = delete;

private:
    std::filesystem::path folder;
};

} // namespace engine
