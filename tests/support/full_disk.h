#pragma once

#include <csignal>

#include <sys/resource.h>

namespace hk {

/// For as long as it lives, no file of this process can be written to.
class FullDisk {
public:
    FullDisk() : handlerBefore_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limitBefore_);
        const rlimit none{0, limitBefore_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limitBefore_);
        std::signal(SIGXFSZ, handlerBefore_);
    }

private:
    rlimit limitBefore_{};
    void (*handlerBefore_)(int);
};

}  // namespace hk
