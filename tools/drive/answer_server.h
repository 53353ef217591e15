#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace drive {

// A server on the loopback address that answers each connection with the bytes it is given, whatever was asked,
// and then hangs up. For feeding the app's HTTP client answers that no real server would send.
class AnswerServer {
public:
    // Whole; a byte at a time, too slowly for anyone to wait; or the first half and then nothing until the client
    // hangs up.
    enum class Pace { Whole, Dripping, Stalling };

    AnswerServer();
    ~AnswerServer();
    AnswerServer(const AnswerServer&) = delete;
    AnswerServer& operator=(const AnswerServer&) = delete;

    // "http://127.0.0.1:PORT".
    std::string Address() const;
    // Sent to the next connection, and to every one after it until the next call.
    void SetAnswer(std::string bytes, Pace pace = Pace::Whole);

private:
    void Serve(std::stop_token stop);
    void Answer(int connection, std::stop_token stop);

    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::string answer;
    Pace pace = Pace::Whole;
    std::jthread thread;
};

// The same for datagrams: every one that comes is answered with the bytes that the function makes of it.
class DatagramAnswerer {
public:
    using AnswerTo = std::function<std::string(std::string_view request)>;

    explicit DatagramAnswerer(AnswerTo answerTo);
    ~DatagramAnswerer();
    DatagramAnswerer(const DatagramAnswerer&) = delete;
    DatagramAnswerer& operator=(const DatagramAnswerer&) = delete;

    // "127.0.0.1:PORT".
    std::string Address() const;

private:
    void Serve(std::stop_token stop) const;

    const AnswerTo answerTo;
    int socket = -1;
    int port = 0;
    std::jthread thread;
};

} // namespace drive
