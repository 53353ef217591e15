#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// Addresses, keys, tokens and links. Some are secret, so no error message quotes a value.
class Settings {
public:
    // The defaults of assets/settings.json, which also decide which keys exist.
    Settings();

    // Each throws engine::DataError for a malformed text or a key that does not exist.
    void Merge(std::string_view json, std::string_view fileName);
    void Assign(std::string_view keyEqualsValue);

    const std::string& Get(std::string_view key) const;

private:
    void Set(std::string_view key, std::string value, std::string_view source);

    std::map<std::string, std::string, std::less<>> values;
};

// The running app's value for a key, or its default while no Host exists. Empty means "not set".
const std::string& Setting(std::string_view key);

} // namespace platform
