// GoogleTest's hook for a platform's own pieces, put before its own: MinGW's threads of the Win32 kind have no
// std::mutex, which its Notification would use. Only GoogleTest's tests of itself wait on one.
#pragma once

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
public:
    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { notified.store(true); }
    void WaitForNotification() {
        while (!notified.load()) {
        }
    }

private:
    std::atomic<bool> notified{false};
};

}  // namespace testing::internal
