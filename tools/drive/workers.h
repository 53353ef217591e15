#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace drive {

// There is one world to a process, so work on several cores takes several processes. Runs `job` for each number
// below `count` in forked workers and answers what it returned; a job whose worker died answers an empty text.
// Call it while no app exists and nothing has been drawn. BURROWICK_WORKERS limits how many run at once.
std::vector<std::string> InWorkers(int count, const std::function<std::string(int)>& job);

// Writes all the bytes to the pipe, or ends the process: for children, whose parent sees the end.
void WriteAll(int pipe, std::string_view bytes);

// Starts a child process that runs `work` with the write end of a new pipe, and must not return from it. Gives the
// child, and the read end of the pipe.
template <typename Work>
pid_t Spawn(Work work, int& readEnd) {
    int ends[2];
    if (pipe(ends) != 0) throw DriveError("no pipe could be made");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw DriveError("no child process could be started");
    if (child == 0) {
        close(ends[0]);
        work(ends[1]);
    }
    close(ends[1]);
    readEnd = ends[0];
    return child;
}

} // namespace drive
