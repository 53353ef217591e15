/*
 * Writes the newest content of a file on another thread, with at most one writing loop per file.
 * Replace leaves content in next, and the loop takes it until none is left.
 */
#include "platform/background_file.h"

#include <utility>
#include <vector>

#include "engine/storage/files.h"

namespace platform {
namespace {

std::vector<BackgroundFile*> files; // Game thread only.

} // namespace

BackgroundFile::BackgroundFile(std::filesystem::path file) : file(std::move(file)) {
    files.push_back(this);
}

BackgroundFile::~BackgroundFile() {
    std::erase(files, this);
}

void BackgroundFile::Replace(Content content) {
    const std::lock_guard lock(mutex);
    next = std::move(content);
    if (std::exchange(writing, true)) return;
    // Assigning waits for the previous writer while the mutex is held. That cannot deadlock:
    // writing was false, so that writer has already made its last TakeNext call.
    writer = std::async(std::launch::async, [this] {
        while (const Content newest = TakeNext()) engine::ReplaceFile(file, newest());
    });
}

BackgroundFile::Content BackgroundFile::TakeNext() {
    const std::lock_guard lock(mutex);
    // Cleared under the same lock that finds next empty, so a Replace call either feeds this loop
    // or starts a new one.
    writing = next != nullptr;
    return std::exchange(next, {});
}

void BackgroundFile::AwaitAll() {
    for (const BackgroundFile* each : files) {
        if (each->writer.valid()) each->writer.wait();
    }
}

} // namespace platform
