#include "framework/time/sntp.h"

#include <array>

#include "platform/udp.h"

namespace QF::Manager {
namespace {

constexpr std::uint16_t sntpPort = 123;
constexpr std::size_t packetSize = 48;
constexpr std::uint8_t version3Client = 0x1B;
constexpr int serverMode = 4;
constexpr std::int64_t secondsFrom1900To1970 = 2'208'988'800;
constexpr std::int64_t eraSeconds = std::int64_t{1} << 32;

std::int64_t BigEndian(std::span<const std::uint8_t> bytes) {
    std::int64_t number = 0;
    for (const std::uint8_t byte : bytes) number = number << 8 | byte;
    return number;
}

} // namespace

std::optional<engine::DateTime> ReadSntpAnswer(std::span<const std::uint8_t> answer) {
    if (answer.size() < packetSize) return std::nullopt;
    const int mode = answer[0] & 7;
    const int stratum = answer[1];
    std::int64_t seconds = BigEndian(answer.subspan(40, 4));
    const std::int64_t fraction = BigEndian(answer.subspan(44, 4));
    if (mode != serverMode || stratum == 0 || (seconds == 0 && fraction == 0)) return std::nullopt;

    // The count starts over in February 2036. Its lower half would be before 1968, so it means the next era.
    if (seconds < eraSeconds / 2) seconds += eraSeconds;
    return engine::DateTime{fraction * 1000 >> 32}.AddSeconds(seconds - secondsFrom1900To1970);
}

std::optional<engine::DateTime> AskNetworkTime(std::string_view server) {
    const std::array<std::uint8_t, packetSize> request{version3Client};
    const auto answer = platform::AskUdp(server, sntpPort, request, std::chrono::seconds(1));
    return answer ? ReadSntpAnswer(*answer) : std::nullopt;
}

} // namespace QF::Manager
