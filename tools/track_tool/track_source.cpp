/** @file track_source.cpp Reading track sources and sampling their lines. */
#include "track_source.h"

#include <cmath>
#include <sstream>

namespace track_tool {

namespace {

// Parses a line-based track description and turns it into sampled lines: the centre, a bumpy copy
// of it and one line for each lane. ReadSource checks the values that BuildLines later divides by,
// so a source built in another way has to keep the same limits. BuildLines first walks the
// segments into a list of samples, then derives all lines from that list. Each line thus has one
// point per sample, and equal indexes mean the same place along the road.
constexpr float kPi = 3.14159265358979f;

// For required values: a missing word, text or an infinite value throws with the file and line.
// Optional values are read straight from the stream instead.
float Number(std::istringstream& words, const std::string& where, const char* what) {
    float value = 0;
    if (!(words >> value) || !std::isfinite(value)) throw SourceError(where + ": expected " + what);
    return value;
}

}  // namespace

TrackSource ReadSource(std::istream& in, const std::string& name) {
    TrackSource source;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string keyword;
        // Blank lines and lines holding only a comment end here, but the loop has counted them, so
        // reported line numbers fit the file.
        if (!(words >> keyword)) continue;
        const std::string where = name + ":" + std::to_string(number);
        if (keyword == "start") {
            source.start.x = Number(words, where, "x");
            source.start.y = Number(words, where, "y");
            source.start.z = Number(words, where, "z");
        } else if (keyword == "heading") {
            source.heading = Number(words, where, "degrees");
        } else if (keyword == "step") {
            source.step = Number(words, where, "metres");
            // BuildLines divides by the step, so this keeps out zero and negative values and
            // limits how many samples a length can produce.
            if (source.step < 0.1f) throw SourceError(where + ": a step of at least 0.1 m");
        } else if (keyword == "lanes") {
            // Offsets are read up to the first word that is no number. Several such lines add up,
            // which is why the count is checked only after the whole file.
            float offset = 0;
            while (words >> offset) source.lanes.push_back(offset);
        } else if (keyword == "straight") {
            Segment s;
            s.length = Number(words, where, "a length in metres");
            // The rise may be left out; at the end of the line the member keeps the value Segment
            // starts with.
            words >> s.rise;
            source.segments.push_back(s);
        } else if (keyword == "left" || keyword == "right") {
            Segment s;
            s.kind = keyword == "left" ? Segment::Kind::Left : Segment::Kind::Right;
            s.radius = Number(words, where, "a radius in metres");
            s.degrees = Number(words, where, "the degrees it turns");
            words >> s.rise;
            // The keyword gives the side, so a negative radius or angle is refused instead of
            // turning the other way.
            if (s.radius <= 0 || s.degrees <= 0) throw SourceError(where + ": a curve needs a radius and an angle above 0");
            source.segments.push_back(s);
        } else if (keyword == "bump") {
            Bump b;
            b.amplitude = Number(words, where, "an amplitude in metres");
            b.wavelength = Number(words, where, "a wavelength in metres");
            if (b.wavelength <= 0) throw SourceError(where + ": a wavelength above 0");
            source.bumps.push_back(b);
        } else {
            throw SourceError(where + ": unknown keyword \"" + keyword + "\"");
        }
    }
    if (source.lanes.size() != 4) throw SourceError(name + ": a track has four lane offsets, this one " + std::to_string(source.lanes.size()));
    if (source.segments.empty()) throw SourceError(name + ": a track has at least one segment");
    return source;
}

TrackLines BuildLines(const TrackSource& source) {
    struct Sample {
        engine::Vector3 position;
        float heading;  // radians
        float travelled;
    };
    std::vector<Sample> samples;
    engine::Vector3 at = source.start;
    // Heading 0 looks along +z and grows to the right, towards +x, which is why x takes the sine
    // and z the cosine below.
    float heading = source.heading * kPi / 180;
    float travelled = 0;
    samples.push_back({at, heading, travelled});
    for (const Segment& s : source.segments) {
        // For a curve this is the arc length: radius 50 and 90 degrees give about 78.5 m.
        const float length = s.kind == Segment::Kind::Straight ? s.length : s.radius * s.degrees * kPi / 180;
        // Rounding up makes steps no longer than asked for, and dividing the length by their
        // number ends the segment exactly. 78.5 m at a step of 2 gives 40 steps of about 1.96 m.
        // At least one step keeps the division valid for a length of 0.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / source.step)));
        const float ds = length / static_cast<float>(steps);
        const float turn = s.kind == Segment::Kind::Straight ? 0 : (s.kind == Segment::Kind::Right ? 1.0f : -1.0f) / s.radius;
        for (int i = 0; i < steps; ++i) {
            // The midpoint heading keeps the arc on its circle.
            const float mid = heading + turn * ds / 2;
            at = at + engine::Vector3{std::sin(mid) * ds, s.rise / static_cast<float>(steps), std::cos(mid) * ds};
            heading += turn * ds;
            // Counts the distance on the level; the rise is not included.
            travelled += ds;
            samples.push_back({at, heading, travelled});
        }
    }
    TrackLines lines;
    lines.lanes.resize(source.lanes.size());
    for (const Sample& s : samples) {
        lines.center.push_back(s.position);
        engine::Vector3 bumped = s.position;
        // The phase follows the distance from the start, so waves run on across segment borders,
        // and several bumps add up. Amplitude 0.1 and wavelength 20 lift the point at 5 m by the
        // full 0.1.
        for (const Bump& b : source.bumps) bumped.y += b.amplitude * std::sin(2 * kPi * s.travelled / b.wavelength);
        lines.jitter.push_back(bumped);
        // At heading 0 this is +x, so positive offsets lie to the right. It has no height part,
        // and lanes start from the smooth position, so they keep the centre's height and take no
        // bumps.
        const engine::Vector3 right{std::cos(s.heading), 0, -std::sin(s.heading)};
        for (std::size_t lane = 0; lane < source.lanes.size(); ++lane)
            lines.lanes[lane].push_back(s.position + right * source.lanes[lane]);
    }
    return lines;
}

}  // namespace track_tool
