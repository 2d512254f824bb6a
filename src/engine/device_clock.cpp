/** @file device_clock.cpp The system clock and zone, unless a test pinned them. */
#include "engine/device_clock.h"

#include <ctime>
#include <mutex>

namespace engine {
namespace {

// Answers time queries from a pinned value if there is one, and from the system otherwise. Time
// and offset are pinned together under one mutex, so a reader never meets a half-written pair.
struct Pinned {
    std::chrono::system_clock::time_point now;
    std::chrono::seconds offset;
};

// Built on first use, so the clock can be asked even while other statics are being initialised.
std::mutex& pinMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<Pinned>& pinned() {
    static std::optional<Pinned> value;
    return value;
}

}  // namespace

std::chrono::system_clock::time_point DeviceClock::UtcNow() {
    {
        std::lock_guard lock(pinMutex());
        if (pinned()) return pinned()->now;
    }
    return std::chrono::system_clock::now();
}

std::chrono::seconds DeviceClock::UtcOffset() {
    {
        std::lock_guard lock(pinMutex());
        if (pinned()) return pinned()->offset;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return std::chrono::seconds(0);
    // The offset includes daylight saving, so it can change over the year; one hour east gives
    // 3600.
    return std::chrono::seconds(local.tm_gmtoff);
}

void DeviceClock::Pin(std::chrono::system_clock::time_point utcNow, std::chrono::seconds utcOffset) {
    std::lock_guard lock(pinMutex());
    pinned() = Pinned{utcNow, utcOffset};
}

void DeviceClock::Unpin() {
    std::lock_guard lock(pinMutex());
    pinned().reset();
}

}  // namespace engine
