#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on this machine that answers as it is told and remembers what it was asked.
class LoopbackServer {
public:
    struct Request {
        std::string method, target, body, contentType, apiKey;
    };

    LoopbackServer() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex);
            requests.push_back({request.method, request.target, request.body, request.get_header_value("Content-Type"),
                                request.get_header_value("x-api-key")});
            told.wait(lock, [this] { return !silent; });
            response.status = status;
            if (!dripping) return response.set_content(body, "application/json");
            response.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return sink.write("x", 1);
            });
        };
        server.Get(".*", handle).Put(".*", handle).Post(".*", handle);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        Answer(503);
        server.stop();
        thread.join();
    }

    // An address at which nobody listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1/"; }

    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Also answers the requests that are being kept waiting.
    void Answer(int newStatus, std::string newBody = "{}") {
        const std::lock_guard lock(mutex);
        status = newStatus;
        body = std::move(newBody);
        silent = false;
        told.notify_all();
    }

    void KeepWaiting() {
        const std::lock_guard lock(mutex);
        silent = true;
    }

    // From now on an answer never ends: it comes a byte at a time, slower than anyone waits.
    void KeepDripping() {
        const std::lock_guard lock(mutex);
        dripping = true;
    }

    std::vector<Request> Requests() {
        const std::lock_guard lock(mutex);
        return requests;
    }

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable told;
    bool silent = false;
    bool dripping = false;
    int status = 200;
    std::string body = "{}";
    std::vector<Request> requests;
};
