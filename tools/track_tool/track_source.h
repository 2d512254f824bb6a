/** @file track_source.h A track's readable source: its road as segments, its lanes and its bumps. */
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/vector3.h"

namespace track_tool {

/// A fault of a source: what() names the file and line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Segment {
    enum class Kind { Straight, Left, Right } kind = Kind::Straight;
    float length = 0;   ///< straight: metres
    float radius = 0;   ///< curve: metres
    float degrees = 0;  ///< curve: how far it turns
    float rise = 0;     ///< metres of height gained over the segment
};

struct Bump {
    float amplitude = 0;   ///< metres
    float wavelength = 0;  ///< metres
};

struct TrackSource {
    engine::Vector3 start;
    float heading = 0;  ///< degrees from +z toward +x
    float step = 2;     ///< metres between points
    std::vector<float> lanes;  ///< offsets right of the centre line, lane_1 first
    std::vector<Segment> segments;
    std::vector<Bump> bumps;
};

/// Lines of "keyword values"; "#" starts a comment.
TrackSource ReadSource(std::istream& in, const std::string& name);

struct TrackLines {
    std::vector<engine::Vector3> center;
    std::vector<engine::Vector3> jitter;
    std::vector<std::vector<engine::Vector3>> lanes;
};

/// The centre sampled every step along the segments; lanes beside it; the jitter line is the
/// centre with the bumps added to its height.
TrackLines BuildLines(const TrackSource& source);

}  // namespace track_tool
