#include "drive/answer_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cstdlib>

#include "drive/driver.h"

namespace drive {
namespace {

constexpr int pollMs = 50;
constexpr int requestWaitMs = 2000;

// Reads what the client sends until the end of its headers and the body that they announce, or until it pauses.
void ReadRequest(int connection) {
    std::string request;
    std::size_t wanted = std::string::npos;
    for (pollfd ready{connection, POLLIN, 0}; request.size() < wanted && poll(&ready, 1, requestWaitMs) > 0;) {
        char buffer[4096];
        const ssize_t got = read(connection, buffer, sizeof buffer);
        if (got <= 0) return;
        request.append(buffer, got);
        if (const std::size_t end = request.find("\r\n\r\n"); end != std::string::npos && wanted == std::string::npos) {
            const std::size_t length = request.find("Content-Length: ");
            wanted = end + 4 + (length < end ? std::strtoul(request.c_str() + length + 16, nullptr, 10) : 0);
        }
    }
}

// A socket of that type on a free port of the loopback address; for a stream, listening. Gives the port.
int BindLoopback(int socket, bool listening) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        (listening && listen(socket, 8) != 0) ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw DriveError("no answers can be served on the loopback address");
    }
    return ntohs(address.sin_port);
}

} // namespace

AnswerServer::AnswerServer() {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    port = BindLoopback(listener, true);
    thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
}

AnswerServer::~AnswerServer() {
    thread.request_stop();
    thread.join();
    close(listener);
}

std::string AnswerServer::Address() const {
    return fmt::format("http://127.0.0.1:{}", port);
}

void AnswerServer::SetAnswer(std::string bytes) {
    const std::lock_guard lock(mutex);
    answer = std::move(bytes);
}

void AnswerServer::Serve(std::stop_token stop) {
    while (!stop.stop_requested()) {
        pollfd ready{listener, POLLIN, 0};
        if (poll(&ready, 1, pollMs) <= 0) continue;
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Answer(connection);
        close(connection);
    }
}

void AnswerServer::Answer(int connection) {
    ReadRequest(connection);
    std::string bytes;
    {
        const std::lock_guard lock(mutex);
        bytes = answer;
    }
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t wrote = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) return;
        sent += wrote;
    }
    shutdown(connection, SHUT_WR);
}

DatagramAnswerer::DatagramAnswerer(std::string answer) : answer(std::move(answer)) {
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
        if (recvfrom(socket, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&sender), &size) < 0) continue;
        sendto(socket, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&sender), size);
    }
}

} // namespace drive
