#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>

namespace platform {

// A file that is replaced whole, off the game thread. Content that is overtaken before its turn is never written.
// Destroying it waits for the newest.
class BackgroundFile {
public:
    // Called on the writing thread, so it must own all that it reads.
    using Content = std::function<std::string()>;

    explicit BackgroundFile(std::filesystem::path file);
    ~BackgroundFile();

    void Replace(Content content);

    // Waits until every such file is up to date; for runs on a virtual clock, between frames.
    static void AwaitAll();

private:
    Content TakeNext();

    const std::filesystem::path file;
    std::mutex mutex;
    Content next;
    bool writing = false;
    std::future<void> writer; // Last, so that it is waited for while the rest still exists.
};

} // namespace platform
