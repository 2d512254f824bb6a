/** @file triggers_data.cpp Reading a track's zone records. */
#include "race/track/triggers_data.h"

#include "race/track/track_file_reader.h"

namespace {

using Json = TrackFileReader::Json;

// The part common to every zone. Each value is checked right after it is read, so a zone that gets
// through has a time and size that `TriggersController` can place without testing them again. The
// `ReadOne` overloads for zones call this first, then read their own keys.
void ReadBase(const TrackFileReader& r, const Json& o, const std::string& path, RoadTrigger& t) {
    r.ReadFloat(o, "time", path, t.time);
    r.CheckTime(o, "time", path, t.time);
    r.ReadVector(o, "size", path, t.size);
    r.CheckPositiveSize(o, "size", path, t.size);
}

void ReadOne(const TrackFileReader& r, const Json& o, const std::string& p, BotNichtRoadTrigger& t) {
    ReadBase(r, o, p, t);
    r.ReadInt(o, "botId", p, t.botId);
    r.ReadFloat(o, "weightDifferece", p, t.weightDifferece);
    r.ReadFloat(o, "parametersDifference", p, t.parametersDifference);
}
void ReadOne(const TrackFileReader& r, const Json& o, const std::string& p, BrakeCarRoadTrigger& t) {
    ReadBase(r, o, p, t);
    r.ReadFloat(o, "resultSpeed", p, t.resultSpeed);
    if (t.resultSpeed < 0) r.Fail(TrackFileReader::Join(p, "resultSpeed"), o["resultSpeed"], "a speed is 0 or above");
}
void ReadOne(const TrackFileReader& r, const Json& o, const std::string& p, PlayerNitroRoadTrigger& t) {
    ReadBase(r, o, p, t);
}
void ReadOne(const TrackFileReader& r, const Json& o, const std::string& p, PlayerDriftRoadTrigger& t) {
    ReadBase(r, o, p, t);
    // Read through an int because the reader has no enum form here; the cast waits until the value
    // is known to be -1 or 1. Starting from the field's default keeps that side when the read
    // changes nothing.
    int side = static_cast<int>(t.TrackDirection);
    r.ReadInt(o, "TrackDirection", p, side);
    if (side != -1 && side != 1) r.Fail(TrackFileReader::Join(p, "TrackDirection"), o["TrackDirection"], "expected -1 or 1");
    t.TrackDirection = static_cast<Sides>(side);
}
void ReadOne(const TrackFileReader& r, const Json& o, const std::string& p, PrizeRoadTrigger& t) {
    ReadBase(r, o, p, t);
    r.ReadVector(o, "offsetPos", p, t.offsetPos);
}
void ReadOne(const TrackFileReader& r, const Json& o, const std::string& p, CheckpointVariant& t) {
    r.ReadString(o, "name", p, t.name);
}
void ReadOne(const TrackFileReader& r, const Json& o, const std::string& p, CheckpointRoadTrigger& t) {
    ReadBase(r, o, p, t);
    r.ReadVector(o, "offsetPos", p, t.offsetPos);
    r.ReadString(o, "prefabName", p, t.prefabName);
    // A given name must pass the check; without the key the default `Checkpoint` stands.
    if (TrackFileReader::Find(o, "prefabName")) r.CheckName(o, "prefabName", p, t.prefabName);
    r.ReadInt(o, "variant", p, t.variant);
}
void ReadOne(const TrackFileReader& r, const Json& o, const std::string& p, TrafficRoadTrigger& t) {
    ReadBase(r, o, p, t);
    int producer = static_cast<int>(t.producer);
    r.ReadInt(o, "producer", p, producer);
    // The bounds are the first and last values of `TriggerProducer`, `any` to `bot`, so they must
    // grow with the enum. A 3 is refused before the cast.
    if (TrackFileReader::Find(o, "producer")) r.CheckRange(o, "producer", p, producer, 0, 2);
    t.producer = static_cast<TriggerProducer>(producer);
}
void ReadOne(const TrackFileReader& r, const Json& o, const std::string& p, TutorialRoadTrigger& t) {
    ReadBase(r, o, p, t);
    r.ReadInt(o, "id", p, t.id);
}

// The element type picks the `ReadOne` overload, so a new record type needs its own, declared
// above this template. A null list leaves `out` empty. Each element starts as a new `T`, so a key
// left out of one record gets the default and not the previous record's value.
template <typename T>
void ReadList(const TrackFileReader& r, const char* key, std::vector<T>& out) {
    const Json* list = r.List(r.Root(), key, "");
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = TrackFileReader::Index(key, i);
        T item;
        ReadOne(r, r.Item((*list)[i], path), path, item);
        out.push_back(std::move(item));
    }
}

// For the single zones, which have only a time and a size. Without the key `out` keeps its
// constructor's values: the start stays at 0.065 and the finish at 0.95.
template <typename T>
void ReadRecord(const TrackFileReader& r, const char* key, T& out) {
    const Json* v = TrackFileReader::Find(r.Root(), key);
    if (!v) return;
    ReadBase(r, r.Item(*v, key), key, out);
}

}  // namespace

// Each line ties one top-level key to one field. The order matters only for errors: of several bad
// records, the first one reached here is reported. List order is kept, which the traffic zones
// rely on for their ids.
TriggersData TriggersData::Read(std::string_view text, const std::string& file) {
    const TrackFileReader r(file, text);
    TriggersData data;
    ReadRecord(r, "startRoadTrigger", data.startRoadTrigger);
    ReadRecord(r, "finishRoadTrigger", data.finishRoadTrigger);
    ReadList(r, "botNichtRoadTriggers", data.botNichtRoadTriggers);
    ReadList(r, "brakeCarRoadTriggers", data.brakeCarRoadTriggers);
    ReadList(r, "playerNitroRoadTriggers", data.playerNitroRoadTriggers);
    ReadList(r, "playerDriftRoadTriggers", data.playerDriftRoadTriggers);
    ReadList(r, "prizeRoadTriggers", data.prizeRoadTriggers);
    ReadList(r, "checkpointVariants", data.checkpointVariants);
    ReadList(r, "checkpointRoadTriggers", data.checkpointRoadTriggers);
    ReadList(r, "trafficRoadTriggers", data.trafficRoadTriggers);
    ReadList(r, "tutorialRoadTriggers", data.tutorialRoadTriggers);
    return data;
}
