/** @file lane_steering.cpp Sideways movement and the lane the car counts as on. */
#include "car/drive/lane_steering.h"

#include <algorithm>
#include <cmath>

// Moves `offset` sideways by the steering or, without any, back to the current lane's centre, then
// settles `lane` on the nearest centre. `lanes` must be in ascending order; an empty list or
// unusable numbers change nothing.
void LaneSteering::Step(const std::vector<float>& lanes, float steering, float control, float seconds) {
    if (lanes.empty() || !(seconds > 0) || !std::isfinite(steering) || !std::isfinite(control)) return;
    const int last = static_cast<int>(lanes.size()) - 1;
    lane = std::clamp(lane, 0, last);
    const float rate = std::max(control, 0.0f) * kLateralSpeed * seconds;
    const float s = std::clamp(steering, -1.0f, 1.0f);
    if (s != 0) {
        offset += s * rate;
    } else {
        const float centre = lanes[static_cast<std::size_t>(lane)];
        // The limit at the centre keeps a large step from swinging past it.
        offset = offset < centre ? std::min(centre, offset + rate) : std::max(centre, offset - rate);
    }
    offset = std::clamp(offset, lanes.front(), lanes.back());
    // Only a strictly nearer lane takes over: with centres 0 and 3, an offset of 1.5 keeps the
    // lane.
    while (lane > 0 && std::fabs(offset - lanes[static_cast<std::size_t>(lane - 1)]) <
                           std::fabs(offset - lanes[static_cast<std::size_t>(lane)]))
        --lane;
    while (lane < last && std::fabs(offset - lanes[static_cast<std::size_t>(lane + 1)]) <
                              std::fabs(offset - lanes[static_cast<std::size_t>(lane)]))
        ++lane;
}
