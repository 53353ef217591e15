#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

// No file may grow while this lives, or none past the room given, in bytes. Any user may make one.
struct FullDisk {
    explicit FullDisk(const std::filesystem::path& = {}, rlim_t room = 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

    rlimit before;
    bool usable = true;
};
