#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers; // Each "Name: value".
    std::string body;
    // No whole answer within this, on the game's unscaled clock, is a failure, so that a server that stalls or drips
    // its answer holds up nobody for longer. While the game stands still, as when it is minimised, so does the limit.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
};

struct HttpResponse {
    int status = 0; // 0 when no answer came.
    std::string body;
    std::string error; // Empty on success. It never quotes the address, which may hold a key.

    bool Succeeded() const { return error.empty(); }
};

// One request, carried out in the background from the moment it is made. Destroying it abandons the request at once.
// Certificates are checked; redirections are not followed, so the headers reach no other host, and a redirection
// counts as a failure.
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);

    bool IsDone() { return Response() != nullptr; }

    // Nothing while the transfer runs. Then the answer, or the failure of a call that met its time limit first, which
    // stays the answer whatever comes later; the transfer is abandoned then.
    const HttpResponse* Response();

private:
    std::shared_future<HttpResponse> transfer;
    std::optional<HttpResponse> answer;
    double deadline; // On the game's clock.
    std::jthread worker;
};

// On a virtual clock, seconds pass before even a loopback server can answer. Called between frames, this gives each
// new call a moment of real time to finish.
void AwaitNewHttpCalls();

// An address that names only a server gets the endpoint's usual path; one with a path of its own is left alone.
std::string WithDefaultPath(std::string_view url, std::string_view path);

// A field of a query, or of an application/x-www-form-urlencoded body.
std::string FormField(std::string_view name, std::string_view value);

} // namespace platform
