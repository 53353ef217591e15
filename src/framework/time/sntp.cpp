/*
 * Asks a time server over UDP with one 48-byte packet and turns its reply into a date. The
 * question is kept until the reply is read, because a reply counts only if it repeats the
 * question's transmit time byte for byte. A refused reply, or none at all, leaves the result
 * empty.
 */
#include "framework/time/sntp.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <ranges>

#include "platform/udp.h"

namespace QF::Manager {
namespace {

constexpr std::uint16_t sntpPort = 123;
constexpr std::size_t packetSize = std::tuple_size_v<SntpPacket>;
constexpr int version = 3;
constexpr int clientMode = 3, serverMode = 4;
constexpr int unsynchronised = 3; // The leap indicator of a server that has no time to give.
constexpr int lowestStratum = 1, highestStratum = 15;
// Byte offsets into the packet. Each timestamp is four bytes of whole seconds, then four of
// fraction, both big-endian.
constexpr std::size_t originateAt = 24, transmitAt = 40, timestampSize = 8;
// 70 years with 17 leap days: 25,567 days of 86,400 seconds.
constexpr std::int64_t secondsFrom1900To1970 = 2'208'988'800;
constexpr std::int64_t eraSeconds = std::int64_t{1} << 32;

// The bytes 1 and 2 give 258. Callers pass four bytes, so the result is never negative.
std::int64_t BigEndian(std::span<const std::uint8_t> bytes) {
    std::int64_t number = 0;
    for (const std::uint8_t byte : bytes) number = number << 8 | byte;
    return number;
}

void PutBigEndian(std::uint32_t number, std::span<std::uint8_t, 4> bytes) {
    for (std::uint8_t& byte : bytes | std::views::reverse) {
        byte = static_cast<std::uint8_t>(number);
        number >>= 8;
    }
}

} // namespace

SntpPacket NewSntpQuestion() {
    // 3 << 3 | 3 is 27, which leaves the leap bits at 0; the remaining bytes start as zero.
    SntpPacket question{version << 3 | clientMode};
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    PutBigEndian(static_cast<std::uint32_t>(seconds.count() + secondsFrom1900To1970),
                 std::span(question).subspan<transmitAt, 4>());
    // The fraction of a second is worth nothing to a client that reads whole dates; all of it is chance.
    PutBigEndian(std::random_device()(), std::span(question).subspan<transmitAt + 4, 4>());
    return question;
}

std::optional<engine::DateTime> ReadSntpAnswer(std::span<const std::uint8_t> answer, const SntpPacket& question) {
    // Must come first, since everything below reads at fixed offsets. A longer datagram passes,
    // and its extra bytes are ignored.
    if (answer.size() < packetSize) return std::nullopt;
    // The first byte packs two bits of leap, three of version and three of mode: 28 reads as 0, 3
    // and 4, which is accepted.
    const int leap = answer[0] >> 6;
    const int answerVersion = answer[0] >> 3 & 7;
    const int mode = answer[0] & 7;
    const int stratum = answer[1];
    if (leap == unsynchronised || answerVersion != version || mode != serverMode || stratum < lowestStratum ||
        stratum > highestStratum) {
        return std::nullopt;
    }
    const auto originate = answer.subspan(originateAt, timestampSize);
    const auto asked = std::span(question).subspan(transmitAt, timestampSize);
    if (!std::ranges::equal(originate, asked)) return std::nullopt;

    std::int64_t seconds = BigEndian(answer.subspan(transmitAt, 4));
    const std::int64_t fraction = BigEndian(answer.subspan(transmitAt + 4, 4));
    if (seconds == 0 && fraction == 0) return std::nullopt;

    // The count starts over in February 2036. Its lower half would be before 1968, so it means the next era.
    if (seconds < eraSeconds / 2) seconds += eraSeconds;
    // The fraction counts in 1/2^32 of a second: 2^31 * 1000 >> 32 is 500 milliseconds. It is
    // below 2^32, so the product fits in 64 bits.
    return engine::DateTime{fraction * 1000 >> 32}.AddSeconds(seconds - secondsFrom1900To1970);
}

std::optional<engine::DateTime> AskNetworkTime(std::string_view server) {
    const SntpPacket question = NewSntpQuestion();
    std::optional<engine::DateTime> time;
    // Reports whether the datagram was accepted; a refused one leaves the time empty.
    const auto readAnswer = [&](std::span<const std::uint8_t> datagram) {
        time = ReadSntpAnswer(datagram, question);
        return time.has_value();
    };
    platform::AskUdp(server, sntpPort, question, readAnswer, std::chrono::seconds(1));
    return time;
}

} // namespace QF::Manager
