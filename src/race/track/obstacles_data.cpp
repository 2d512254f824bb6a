/** @file obstacles_data.cpp Reading a track's obstacle points. */
#include "race/track/obstacles_data.h"

#include "race/track/track_file_reader.h"

// Turns the text of a track's obstacle file into variants and points, in file order, through one
// TrackFileReader. Both lists are optional, and a key absent from an item leaves the struct's
// default in place.
ObstaclesData ObstaclesData::Read(std::string_view text, const std::string& file) {
    const TrackFileReader r(file, text);
    ObstaclesData data;
    if (const auto* list = r.List(r.Root(), "obstacleVariants", "")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string p = TrackFileReader::Index("obstacleVariants", i);
            ObstacleVariant v;
            r.ReadString(r.Item((*list)[i], p), "name", p, v.name);
            data.obstacleVariants.push_back(std::move(v));
        }
    }
    if (const auto* list = r.List(r.Root(), "obstaclePoints", "")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The path names the item in error messages, for example "obstaclePoints[2].time".
            const std::string p = TrackFileReader::Index("obstaclePoints", i);
            const auto& o = r.Item((*list)[i], p);
            ObstaclePoint t;
            r.ReadInt(o, "variant", p, t.variant);
            r.ReadString(o, "obstacleId", p, t.obstacleId);
            if (TrackFileReader::Find(o, "obstacleId")) r.CheckName(o, "obstacleId", p, t.obstacleId);
            r.ReadFloat(o, "time", p, t.time);
            // This needs no presence test: the default time 0 already lies in 0..1.
            r.CheckTime(o, "time", p, t.time);
            r.ReadVector(o, "offsetPos", p, t.offsetPos);
            r.ReadVector(o, "angles", p, t.angles);
            // Starting from the default keeps Type1 when the key is absent.
            int type = static_cast<int>(t.type);
            r.ReadInt(o, "type", p, type);
            // Checked before the cast, so a 7 throws instead of becoming a value outside the enum.
            if (TrackFileReader::Find(o, "type")) r.CheckRange(o, "type", p, type, 0, 3);
            t.type = static_cast<ObstacleType>(type);
            data.obstaclePoints.push_back(std::move(t));
        }
    }
    return data;
}
