/*
 * Spreads numbered jobs over forked processes and gathers their texts in order of number. Each
 * worker writes records of a header and its bytes to a temporary file of its own, which the parent
 * reads after that worker has ended. A file, unlike a pipe, never fills up and blocks a worker
 * that nobody is reading yet.
 */
#include "drive/workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "drive/driver.h"

namespace drive {
namespace {

int WorkerCount() {
    const char* limit = std::getenv("BURROWICK_WORKERS");
    // A limit that is 0, negative or no number ends up as one worker.
    return std::max<int>(1, limit ? std::atoi(limit) : std::thread::hardware_concurrency());
}

struct Header {
    std::size_t number;
    std::size_t bytes;
};

// An exception must not unwind into the copy of the parent's stack.
[[noreturn]] void Work(int first, int stride, int count, const std::function<std::string(int)>& job,
                       std::FILE* results) noexcept {
    // Workers take turns by number: with 3 workers and 8 jobs, worker 1 does 1, 4 and 7.
    for (int number = first; number < count; number += stride) {
        const std::string result = job(number);
        const Header header{static_cast<std::size_t>(number), result.size()};
        std::fwrite(&header, sizeof header, 1, results);
        std::fwrite(result.data(), 1, result.size(), results);
        // Flushed after each job, so a later crash does not lose the results already made.
        std::fflush(results);
    }
    // Leaves without running the exit handlers and static destructors copied from the parent.
    _exit(0);
}

} // namespace

void WriteAll(int pipe, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        // write may take fewer bytes than offered, so the rest is sent in further rounds.
        const ssize_t wrote = write(pipe, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0) _exit(3);
        done += wrote;
    }
}

std::vector<std::string> InWorkers(int count, const std::function<std::string(int)>& job) {
    const int workerCount = std::min(WorkerCount(), count);
    std::vector<std::pair<pid_t, std::FILE*>> workers;
    // Text still in a buffer would be copied by fork and could be printed twice.
    std::fflush(nullptr);
    for (int first = 0; first < workerCount; ++first) {
        std::FILE* results = std::tmpfile();
        const pid_t worker = results ? fork() : -1;
        if (worker < 0) throw DriveError("no worker process could be started");
        if (worker == 0) Work(first, workerCount, count, job, results);
        workers.emplace_back(worker, results);
    }
    std::vector<std::string> answers(count);
    for (const auto& [worker, results] : workers) {
        waitpid(worker, nullptr, 0);
        // Parent and child share one file position, which the child's writes have moved to the
        // end.
        std::rewind(results);
        for (Header header; std::fread(&header, sizeof header, 1, results) == 1;) {
            std::string& answer = answers[header.number];
            answer.resize(header.bytes);
            // Shrinks the answer to what was really read, in case the worker died in the middle of
            // a record.
            answer.resize(std::fread(answer.data(), 1, header.bytes, results));
        }
        std::fclose(results);
    }
    return answers;
}

} // namespace drive
