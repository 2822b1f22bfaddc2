#pragma once
// The single-instance guard of the start-up: a lock file named after the game's title, held with
// flock(LOCK_EX | LOCK_NB) while the game starts. A second copy started meanwhile fails to take it
// and ends at once, silently. The guard covers the start-up only: the entry releases it once the
// window has loaded, and a copy started after that runs normally beside the first.
//
// The lock belongs to this object's open file: it is released by Release, by destruction, or by
// the system when the process ends, so a crash never leaves the game locked.

#include <filesystem>
#include <string_view>

namespace ruvo::platform {

class InstanceLock {
public:
    // <$XDG_RUNTIME_DIR, else /tmp>/<title>.lock; a "/" in the title becomes "_".
    static std::filesystem::path PathFor(std::string_view title);

    explicit InstanceLock(std::filesystem::path lock_file) : path_(std::move(lock_file)) {}
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock() { Release(); }

    // True when this is the only starting instance and the lock is now held. Any failure (another
    // instance holds it, or the lock file cannot be opened) counts as "not the only one".
    bool TryAcquire();
    bool Held() const { return fd_ >= 0; }
    void Release();

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace ruvo::platform
