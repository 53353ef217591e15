#include "drive/answer_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "drive/driver.h"

namespace drive {
namespace {

// The longest that an idle loop takes to notice a stop request.
constexpr int pollMs = 50;
constexpr int requestWaitMs = 2000;
constexpr auto dripPause = std::chrono::milliseconds(20);

// Reads what the client sends until the end of its headers and the body that they announce, or until it pauses.
void ReadRequest(int connection) {
    std::string request;
    std::size_t wanted = std::string::npos;
    // Until the headers are complete, wanted is the largest possible size, so only a pause or a
    // hang-up can end the loop.
    for (pollfd ready{connection, POLLIN, 0}; request.size() < wanted && poll(&ready, 1, requestWaitMs) > 0;) {
        char buffer[4096];
        const ssize_t got = read(connection, buffer, sizeof buffer);
        if (got <= 0) return;
        request.append(buffer, got);
        if (const std::size_t end = request.find("\r\n\r\n"); end != std::string::npos && wanted == std::string::npos) {
            const std::size_t length = request.find("Content-Length: ");
            // With 96 bytes before the blank line and a length of 20, wanted is 96 + 4 + 20 = 120.
            // A length found after the headers, or not at all, fails the comparison and counts as
            // 0.
            wanted = end + 4 + (length < end ? std::strtoul(request.c_str() + length + 16, nullptr, 10) : 0);
        }
    }
}

// A socket of that type on a free port of the loopback address; for a stream, listening. Gives the port.
int BindLoopback(int socket, bool listening) {
    // Port 0 has the system choose one at bind; getsockname then writes the choice over the zero.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        (listening && listen(socket, 8) != 0) ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw DriveError("no answers can be served on the loopback address");
    }
    return ntohs(address.sin_port);
}

// One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that has
// hung up into a false result, where SIGPIPE would by default end the process.
bool SendAll(int connection, std::string_view bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t wrote = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) return false;
        sent += wrote;
    }
    return true;
}

bool Drip(int connection, std::string_view bytes, std::stop_token stop) {
    for (const char& byte : bytes) {
        // Asked before each byte, so that a long answer cannot hold up the destructor: 500 bytes
        // take at least 10 seconds.
        if (stop.stop_requested() || !SendAll(connection, {&byte, 1})) return false;
        std::this_thread::sleep_for(dripPause);
    }
    return true;
}

// Until the client hangs up, reading whatever more it sends.
void AwaitHangUp(int connection, std::stop_token stop) {
    for (pollfd ready{connection, POLLIN, 0}; !stop.stop_requested();) {
        if (poll(&ready, 1, pollMs) <= 0) continue;
        char buffer[4096];
        if (read(connection, buffer, sizeof buffer) <= 0) return;
    }
}

} // namespace

AnswerServer::AnswerServer() {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    port = BindLoopback(listener, true);
    thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
}

AnswerServer::~AnswerServer() {
    thread.request_stop();
    // Joined by hand, since the jthread's own join would come only after the close, with Serve
    // still polling a closed descriptor.
    thread.join();
    close(listener);
}

std::string AnswerServer::Address() const {
    return fmt::format("http://127.0.0.1:{}", port);
}

void AnswerServer::SetAnswer(std::string bytes, Pace newPace) {
    const std::lock_guard lock(mutex);
    answer = std::move(bytes);
    pace = newPace;
}

void AnswerServer::Serve(std::stop_token stop) {
    while (!stop.stop_requested()) {
        pollfd ready{listener, POLLIN, 0};
        if (poll(&ready, 1, pollMs) <= 0) continue;
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Answer(connection, stop);
        close(connection);
    }
}

void AnswerServer::Answer(int connection, std::stop_token stop) {
    ReadRequest(connection);
    std::string bytes;
    Pace given = Pace::Whole;
    {
        const std::lock_guard lock(mutex);
        // Copied, so that a slow send does not hold the lock and block SetAnswer.
        bytes = answer;
        given = pace;
    }
    if (given == Pace::Stalling) {
        if (SendAll(connection, std::string_view(bytes).substr(0, bytes.size() / 2))) AwaitHangUp(connection, stop);
        return;
    }
    if (given == Pace::Dripping ? Drip(connection, bytes, stop) : SendAll(connection, bytes)) {
        // Tells the client that the answer is complete, before Serve closes the connection.
        shutdown(connection, SHUT_WR);
    }
}

DatagramAnswerer::DatagramAnswerer(AnswerTo answerTo) : answerTo(std::move(answerTo)) {
    // The leading :: is needed because the member socket hides the function.
    socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    port = BindLoopback(socket, false);
    thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
}

DatagramAnswerer::~DatagramAnswerer() {
    thread.request_stop();
    thread.join();
    close(socket);
}

std::string DatagramAnswerer::Address() const {
    return fmt::format("127.0.0.1:{}", port);
}

void DatagramAnswerer::Serve(std::stop_token stop) const {
    while (!stop.stop_requested()) {
        pollfd ready{socket, POLLIN, 0};
        if (poll(&ready, 1, pollMs) <= 0) continue;
        char request[512];
        sockaddr_in sender{};
        socklen_t size = sizeof sender;
        const ssize_t length =
            recvfrom(socket, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&sender), &size);
        if (length < 0) continue;
        // Runs on the server's thread, so whatever the function shares with the caller needs its
        // own guard. A request is cut at 512 bytes, and an empty datagram arrives as an empty
        // view.
        const std::string answer = answerTo(std::string_view(request, static_cast<std::size_t>(length)));
        sendto(socket, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&sender), size);
    }
}

} // namespace drive
