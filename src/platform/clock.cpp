/*
 * Reads the steady clock and cuts its milliseconds to 32 bits, so values wrap. Sleep blocks the
 * calling thread.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace ruvo::platform {

uint32_t SystemClock::Milliseconds() {
    using namespace std::chrono;
    const auto since_start = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<uint32_t>(since_start.count());
}

void SystemClock::Sleep(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace ruvo::platform
