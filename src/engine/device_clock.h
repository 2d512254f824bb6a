/** @file device_clock.h Stand-in for the device's own clock and time zone. */
#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// The device's UTC clock and its zone's offset from UTC. Tests may pin both; the game's timers
/// read the game clock instead, and only records stamped with "device now" come here.
class DeviceClock {
public:
    static std::chrono::system_clock::time_point UtcNow();
    /// The offset of the device's zone from UTC, in whole seconds (positive east of Greenwich).
    static std::chrono::seconds UtcOffset();

    /// Pins the clock (and the zone) until `Unpin`; a pinned clock does not advance.
    static void Pin(std::chrono::system_clock::time_point utcNow, std::chrono::seconds utcOffset);
    static void Unpin();
};

}  // namespace engine
