/*
 * Carries out each HTTP request with libcurl on a thread of its own and hands the result back to
 * the thread that polls for it. The constructor starts the worker, which runs Perform, Configure
 * and Transfer and fulfils a promise; Response reads the matching future without blocking and
 * keeps the first outcome it sees. A stop request, from a missed deadline or from the worker's
 * destruction, travels through the stop token and ends the transfer early. The list of recent
 * calls lets AwaitNewHttpCalls hold the game thread briefly until they finish.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

#include "engine/scene/time.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// In bytes, 1,048,576. A body of exactly this size is still accepted.
constexpr std::size_t largestBody = 1 << 20;
constexpr int firstRedirectStatus = 300, firstErrorStatus = 400;
constexpr auto grace = 250ms;

// Holds its own share of the future, so it stays valid after the HttpCall is gone.
struct NewCall {
    std::shared_future<HttpResponse> response;
    std::chrono::steady_clock::time_point graceEnd;
};
std::vector<NewCall> newCalls; // Game thread only.

// The release function is a template argument, so the owning pointer stores no function pointer
// and each handle type is paired with its own clean-up.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Called by libcurl for each piece of the body, with an item size that is always 1. Returning less
// than count makes libcurl end the transfer with a write error, which is how an oversized answer
// is cut off.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > largestBody) return 0;
    body.append(bytes, count);
    return count;
}

// libcurl copies the address and the method but not the header list or the request body, so both,
// and the buffer for the answer, must outlive the transfer.
void Configure(CURL* easy, const HttpRequest& request, curl_slist* headers, std::string& body) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Loopback servers are reached directly even when the environment names a proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    // Keeps libcurl from using signals, which affect the whole process and do not suit a worker
    // thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // Abandoning a call does not wait for its name look-up.
    // A GET sends no body, even if the request has one.
    if (request.method == "GET") return;
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    // With an explicit size, the body may be empty or contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
}

CURLcode Transfer(CURL* easy, std::stop_token stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // Cuts short the poll below, which could otherwise sleep for up to a second after a stop. A
    // wake-up sent just before the poll begins still counts. Declared after multi, the callback is
    // gone before the handle it uses is freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int remaining = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &remaining);
    // No message means the loop ended before the transfer did, as after a stop. The result is
    // copied out here because the message does not survive removing the handle.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

HttpResponse Perform(const HttpRequest& request, std::stop_token stop) {
    // Appending may return a new head, so ownership is released to the call and taken back from
    // its result. Without headers this stays null.
    Owned<curl_slist, curl_slist_free_all> headers;
    for (const std::string& header : request.headers)
        headers.reset(curl_slist_append(headers.release(), header.c_str()));

    HttpResponse response;
    const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
    Configure(easy.get(), request, headers.get(), response.body);
    const CURLcode result = Transfer(easy.get(), stop);

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A failed transfer outranks the status: an answer of 200 whose body grows too large still
    // ends as an error, with status 200.
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (status >= firstErrorStatus) {
        response.error = fmt::format("HTTP status {}", status);
    } else if (status >= firstRedirectStatus) {
        // Not followed, so what was sent never reached the server that would have answered it.
        response.error = fmt::format("HTTP status {}, a redirection, which is not followed", status);
    }
    return response;
}

} // namespace

// The transfer has a thread to itself because even libcurl's non-blocking calls take several frames' time to load the
// certificates and shake hands.
HttpCall::HttpCall(HttpRequest request)
    : deadline(engine::Time::Unscaled() + std::chrono::duration<double>(request.timeLimit).count()) {
    // A static local is initialised once, so libcurl's global set-up is complete before the first
    // worker starts.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    std::promise<HttpResponse> promise;
    transfer = promise.get_future().share();
    const auto now = std::chrono::steady_clock::now();
    // Drops calls whose grace has passed, so the list stays short even if nobody awaits it.
    std::erase_if(newCalls, [now](const NewCall& call) { return call.graceEnd < now; });
    newCalls.push_back({transfer, now + grace});
    worker = std::jthread([request = std::move(request), promise = std::move(promise)](std::stop_token stop) mutable {
        promise.set_value(Perform(request, stop));
    });
}

// The limit is read on the game's clock alone, so that a virtual clock meets it as the player's does.
const HttpResponse* HttpCall::Response() {
    // A finished transfer is tested before the deadline, so an answer that is ready when first
    // looked at counts even if the limit has just passed. Once answer is set, neither branch runs
    // again.
    if (!answer && transfer.wait_for(0s) == std::future_status::ready) {
        answer = transfer.get();
    } else if (!answer && engine::Time::Unscaled() >= deadline) {
        worker.request_stop();
        answer = HttpResponse{.error = "The server did not answer in time"};
    }
    return answer ? &*answer : nullptr;
}

void AwaitNewHttpCalls() {
    // The waits overlap because each has a fixed end: three calls made together cost at most 250
    // ms in all, not 750.
    for (const NewCall& call : newCalls) call.response.wait_until(call.graceEnd);
    newCalls.clear();
}

std::string WithDefaultPath(std::string_view url, std::string_view path) {
    const std::size_t scheme = url.find("://");
    const std::string_view server = url.substr(0, url.find_first_of("/?", scheme == url.npos ? 0 : scheme + 3));
    const std::string_view rest = url.substr(server.size());
    return rest.empty() || rest == "/" ? fmt::format("{}{}", server, path) : std::string(url);
}

std::string FormField(std::string_view name, std::string_view value) {
    // Only the value is escaped, "a b&c" becoming "a%20b%26c"; the name goes in as given. libcurl
    // allocates the text, so curl_free must release it.
    const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())));
    return fmt::format("{}={}", name, escaped.get());
}

} // namespace platform
