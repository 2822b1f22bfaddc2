/*
 * Checks that InstanceLock lets only one holder of a lock file acquire it at a time, and that
 * releasing or destroying the holder frees it for the next. It also checks that a lock file that
 * cannot be opened makes acquisition fail, and that PathFor builds the path from XDG_RUNTIME_DIR
 * or falls back to /tmp.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace ruvo::platform {
namespace {

std::filesystem::path TestLockFile() {
    // The process id in the name keeps test processes from sharing one file.
    return std::filesystem::path(::testing::TempDir()) / ("ruvo-lock-test-" + std::to_string(::getpid()) + ".lock");
}

TEST(InstanceLock, ASecondStartFailsWhileTheFirstHoldsTheLock) {
    const auto path = TestLockFile();
    // Held in an optional so reset() can destroy it mid-test and show that destruction releases
    // the lock.
    std::optional<InstanceLock> first(std::in_place, path);
    ASSERT_TRUE(first->TryAcquire());
    EXPECT_TRUE(first->Held());

    InstanceLock second(path);  // its own open file, as another process would have
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(second.Held());

    // Released after the start-up: a later start runs normally.
    first->Release();
    EXPECT_TRUE(second.TryAcquire());
    second.Release();

    // Destruction releases too.
    ASSERT_TRUE(first->TryAcquire());
    first.reset();
    EXPECT_TRUE(second.TryAcquire());
    std::filesystem::remove(path);
}

TEST(InstanceLock, AnUnopenableLockFileCountsAsAnotherInstance) {
    InstanceLock lock(std::filesystem::path(::testing::TempDir()) / "no-such-folder" / "x.lock");
    EXPECT_FALSE(lock.TryAcquire());
}

TEST(InstanceLock, TheLockFileIsNamedAfterTheTitleInTheRuntimeFolder) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied because setenv and unsetenv may invalidate the pointer getenv returned.
    // It is restored at the end.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;

    setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    EXPECT_EQ(InstanceLock::PathFor("ルヴォ　体験版"), "/run/user/1000/ルヴォ　体験版.lock");
    // A '/' in the title becomes '_', so the title stays a single file name.
    EXPECT_EQ(InstanceLock::PathFor("a/b"), "/run/user/1000/a_b.lock");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(InstanceLock::PathFor("ルヴォ　体験版"), "/tmp/ルヴォ　体験版.lock");

    if (previous) setenv("XDG_RUNTIME_DIR", previous->c_str(), 1);
}

}  // namespace
}  // namespace ruvo::platform
