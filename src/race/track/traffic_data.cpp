/** @file traffic_data.cpp Reading a track's traffic points. */
#include "race/track/traffic_data.h"

#include "race/track/track_file_reader.h"

// Parses the whole text, then fills one fresh `TrafficData` from its two top-level lists. A null
// list skips its loop and leaves the vector empty, so a track may have points without named
// variants. Each record starts from the struct's defaults, and its path `p` goes with every read
// so that an error can name the exact entry.
TrafficData TrafficData::Read(std::string_view text, const std::string& file) {
    const TrackFileReader r(file, text);
    TrafficData data;
    if (const auto* list = r.List(r.Root(), "trafficVariants", "")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string p = TrackFileReader::Index("trafficVariants", i);
            TrafficVariant v;
            r.ReadString(r.Item((*list)[i], p), "name", p, v.name);
            data.trafficVariants.push_back(std::move(v));
        }
    }
    if (const auto* list = r.List(r.Root(), "trafficPoints", "")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string p = TrackFileReader::Index("trafficPoints", i);
            const auto& o = r.Item((*list)[i], p);
            TrafficPoint t;
            r.ReadInt(o, "triggerId", p, t.triggerId);
            r.ReadInt(o, "variant", p, t.variant);
            r.ReadString(o, "trafficId", p, t.trafficId);
            r.ReadString(o, "trajectoryId", p, t.trajectoryId);
            // Checked only when the file gives the key, so the default `lane_1` stands without a
            // test. A given id has to be a usable name and not empty.
            if (TrackFileReader::Find(o, "trajectoryId")) {
                r.CheckName(o, "trajectoryId", p, t.trajectoryId);
                if (t.trajectoryId.empty()) r.Fail(TrackFileReader::Join(p, "trajectoryId"), o["trajectoryId"], "a lane id is not empty");
            }
            r.ReadFloat(o, "time", p, t.time);
            r.CheckTime(o, "time", p, t.time);
            // Seeded with the default, 1, so a record that leaves it alone passes the check below.
            // The cast comes after the check: 1 gives `Passing`, -1 gives `Opposite`, and 0 is
            // refused.
            int direction = static_cast<int>(t.direction);
            r.ReadInt(o, "direction", p, direction);
            if (direction != 1 && direction != -1) r.Fail(TrackFileReader::Join(p, "direction"), o["direction"], "expected 1 or -1");
            t.direction = static_cast<TrafficDirection>(direction);
            r.ReadFloat(o, "speed", p, t.speed);
            if (t.speed < 0) r.Fail(TrackFileReader::Join(p, "speed"), o["speed"], "a speed is 0 or above");
            r.ReadBool(o, "frontPrize", p, t.frontPrize);
            r.ReadBool(o, "rearPrize", p, t.rearPrize);
            r.ReadBool(o, "leftPrize", p, t.leftPrize);
            r.ReadBool(o, "rightPrize", p, t.rightPrize);
            data.trafficPoints.push_back(std::move(t));
        }
    }
    return data;
}
