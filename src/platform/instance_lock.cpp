/*
 * Builds the lock file's path and takes or drops an exclusive, non-blocking flock on it. fd_ is
 * both the open file and the sign that the lock is held, so a second TryAcquire or Release does
 * nothing.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace ruvo::platform {

std::filesystem::path InstanceLock::PathFor(std::string_view title) {
    const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
    // An unset XDG_RUNTIME_DIR and an empty one both fall back to /tmp.
    const std::filesystem::path folder = runtime_dir != nullptr && *runtime_dir != '\0' ? runtime_dir : "/tmp";
    std::string name(title);
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return folder / (name + ".lock");
}

bool InstanceLock::TryAcquire() {
    if (Held()) return true;
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void InstanceLock::Release() {
    if (!Held()) return;
    // The file stays: removing it could let two starting copies lock two different files.
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace ruvo::platform
