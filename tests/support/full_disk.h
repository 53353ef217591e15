#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

// No file may grow while this lives.
struct FullDisk {
    explicit FullDisk(const std::filesystem::path& = {}) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

    rlimit before;
};
