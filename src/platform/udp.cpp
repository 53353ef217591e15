/*
 * Sends one UDP datagram and waits a limited time for a reply that the caller's reader accepts.
 * AskUdp looks up the address, connects a socket, sends once, then alternates poll and recv. It
 * returns nothing in every case, so only the reader can tell whether an answer came.
 */
#include "platform/udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t largestAnswer = 1500; // One Ethernet frame.

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList LookUp(std::string_view address, std::uint16_t defaultPort) {
    const std::size_t colon = address.find(':');
    const std::string host(address.substr(0, colon));
    const std::string port =
        colon == address.npos ? std::to_string(defaultPort) : std::string(address.substr(colon + 1));
    // With AI_NUMERICSERV a port that is not a number fails the look-up, and no service name is
    // searched for.
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) found = nullptr;
    return {found, freeaddrinfo};
}

struct Socket {
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ~Socket() {
        if (descriptor >= 0) close(descriptor);
    }
};

} // namespace

void AskUdp(std::string_view address, std::uint16_t defaultPort, std::span<const std::uint8_t> request,
            const AnswerReader& readAnswer, std::chrono::milliseconds timeout) {
    const AddressList server = LookUp(address, defaultPort);
    if (!server) return;

    // A connected socket hears only from that server, but anyone can send from its address.
    const Socket socket;
    // If no socket could be made, its descriptor is -1 and connect fails here too.
    if (connect(socket.descriptor, server->ai_addr, server->ai_addrlen) != 0) return;
    if (send(socket.descriptor, request.data(), request.size(), 0) < 0) return;

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::vector<std::uint8_t> datagram(largestAnswer);
    for (;;) {
        // Worked out anew each turn, so stray datagrams cannot prolong the wait. Rounding up turns
        // a remaining 0.4 ms into 1, where truncation would end the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{.fd = socket.descriptor, .events = POLLIN};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) return;

        // On Linux, poll may report a datagram that is then dropped for a bad checksum; without
        // MSG_DONTWAIT, recv could block past the deadline.
        const ssize_t size = recv(socket.descriptor, datagram.data(), datagram.size(), MSG_DONTWAIT);
        if (size < 0 || readAnswer(std::span(datagram.data(), static_cast<std::size_t>(size)))) return;
    }
}

} // namespace platform
