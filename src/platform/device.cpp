/*
 * Makes random identifiers, keeps one in the data folder, and reads the system's names through
 * uname.
 */
#include "platform/device.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <random>

#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "platform/host.h"

namespace platform {
namespace {

utsname SystemNames() {
    // Zeroed first, so that the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

bool IsIdentifier(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

} // namespace

std::string RandomIdentifier() {
    std::random_device random;
    // Four 32-bit numbers give eight digits each; the zero padding keeps the length at the 32 that
    // IsIdentifier demands.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string DeviceIdentifier() {
    const auto file = Host::Current().folders.data / "device-id";
    // A missing, shortened or altered file counts as none, and a new identifier replaces it.
    if (auto stored = engine::ReadFile(file); stored && IsIdentifier(*stored)) return *stored;
    const std::string identifier = RandomIdentifier();
    engine::ReplaceFile(file, identifier);
    return identifier;
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string DeviceModel() {
    return SystemNames().machine;
}

} // namespace platform
