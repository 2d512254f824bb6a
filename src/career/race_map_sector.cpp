/** @file race_map_sector.cpp Checked reading of the racing map's sectors. */
#include "career/race_map_sector.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "core/console.h"
#include "core/convert_utils.h"
#include "core/json_field_reader.h"
#include "core/resources_manager.h"
#include "engine/asset.h"

namespace {

using nlohmann::json;

// Thresholds and spot counts are ints; anything larger is no authored value.
constexpr double kMaxMagnitude = 1.0e9;
// Upper limit on the marker points of one sector; Sector reports a larger count and sets it back
// to 0.
constexpr int kMaxSpots = 64;

bool IsDragKind(RaceOrigin origin) { return origin == RaceOrigin::DragRacers || origin == RaceOrigin::DragNRace; }

// Gathers faults instead of stopping at the first one. Its methods report a bad value and carry
// on, leaving a default or a shorter list in the output, so one pass can name several mistakes. A
// sector filled this way is usable only if no error was added, which Read checks at the end.
class Reader : public JsonFieldReader {
public:
    explicit Reader(std::vector<std::string>& errors)
        : JsonFieldReader(std::string("[RaceMapSectors] ") + RaceMapSectors::kResourcePath, errors, kMaxMagnitude) {}

    /// A whole number of at least `least`; false (with an error) for anything else or a missing key.
    bool Whole(const json& object, const std::string& path, const char* key, int least, int& out) {
        if (!object.contains(key)) {
            Fail(path + key, nullptr, "missing");
            return false;
        }
        float value = 0;
        if (!Float(object, path, key, value)) return false;
        // Two tests in one: 4.5 fails because it is not whole, and 2 fails when the least allowed
        // is 3. In both cases the output keeps its earlier value.
        if (value != std::floor(value) || value < static_cast<float>(least)) {
            Fail(path + key, object[key], least == 0 ? "not a whole number of 0 or more" : "not a whole number of at least " + std::to_string(least));
            return false;
        }
        out = static_cast<int>(value);
        return true;
    }

    void Tracks(const json& object, const std::string& path, const char* key, std::vector<std::string>& out) {
        const json* list = Array(object, path, key);
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& track = (*list)[i];
            const std::string at = path + key + "[" + std::to_string(i) + "]";
            if (!track.is_string() || track.get<std::string>().empty()) {
                Fail(at, track, "not a track id");
                // A bad entry is left out and the rest of the list is still checked.
                continue;
            }
            out.push_back(track.get<std::string>());
        }
    }

    void Sector(const json& s, const std::string& path, RaceMapSector& out) {
        if (!s.contains("id")) {
            Fail(path + "id", nullptr, "missing");
        } else if (!s["id"].is_string() || s["id"].get<std::string>().empty()) {
            Fail(path + "id", s["id"], "not a sector id");
        } else {
            out.id = s["id"].get<std::string>();
        }
        // Derived from the id and not read from the data: "docks" gives "map_sector_docks". A bad
        // id leaves only the prefix, which does no harm because the error discards the whole
        // result.
        out.titleKey = "map_sector_" + out.id;
        Whole(s, path, "cupsUnlock", 0, out.cupsUnlock);
        // The upper limit is tested only once the number has been read and is at least 3, so a
        // single bad value is not reported twice.
        if (Whole(s, path, "spots", 3, out.spots) && out.spots > kMaxSpots) {
            Fail(path + "spots", s["spots"], "more than " + std::to_string(kMaxSpots));
            out.spots = 0;
        }
        if (const json* kinds = Array(s, path, "raceOrigins")) {
            for (std::size_t i = 0; i < kinds->size(); ++i) {
                const json& kind = (*kinds)[i];
                const std::string at = path + "raceOrigins[" + std::to_string(i) + "]";
                RaceOrigin origin = RaceOrigin::auto_;
                // A separate flag is needed because auto_ is only the starting value of origin and
                // cannot show whether a name matched.
                bool known = false;
                if (kind.is_string())
                    for (const auto& [value, name] : kRaceOriginNames)
                        if (name == kind.get<std::string>()) origin = value, known = true;
                // A name from the table can still be refused here, when it stands for a race kind
                // that the map does not offer.
                if (!known || !RaceMapSectors::IsMapKind(origin)) {
                    Fail(at, kind, "not one of CrowdRaces, GhostRaces, TimeTrials, DragRacers, DragNRace");
                } else if (std::find(out.raceOrigins.begin(), out.raceOrigins.end(), origin) != out.raceOrigins.end()) {
                    Fail(at, kind, "listed twice");
                } else {
                    out.raceOrigins.push_back(origin);
                }
            }
            // Counts accepted kinds, not entries: CrowdRaces, CrowdRaces, TimeTrials gives two
            // kinds, and so two errors, one for the repeat and one for the count.
            if (out.raceOrigins.size() < 3) Fail(path + "raceOrigins", *kinds, "fewer than three kinds");
        } else if (!s.contains("raceOrigins")) {
            Fail(path + "raceOrigins", nullptr, "missing");
        }
        Tracks(s, path, "commonTracks", out.commonTracks);
        Tracks(s, path, "dragTracks", out.dragTracks);
        // An offered kind must have tracks to draw from. Since three kinds are required and only
        // two are drag kinds, an accepted sector needs common tracks in any case, but drag tracks
        // only if it offers a drag kind.
        for (RaceOrigin origin : out.raceOrigins)
            if (out.TracksOf(origin).empty()) {
                Fail(path + (IsDragKind(origin) ? "dragTracks" : "commonTracks"), nullptr,
                     "no track for " + ConvertUtils::ConvertToString(origin));
                // Kinds share their lists, so going on could report the same empty list several
                // times.
                break;
            }
    }
};

}  // namespace

// Returns a reference into the sector, valid only as long as the sector lives and its list is not
// replaced. A kind that is not a drag kind gets the common list, whether or not the sector offers
// it.
const std::vector<std::string>& RaceMapSector::TracksOf(RaceOrigin origin) const {
    return IsDragKind(origin) ? dragTracks : commonTracks;
}

bool RaceMapSector::Offers(RaceOrigin origin) const {
    return std::find(raceOrigins.begin(), raceOrigins.end(), origin) != raceOrigins.end();
}

namespace RaceMapSectors {

// Sector accepts only these kinds, and its error text spells out the same five names, so a change
// here needs one there.
bool IsMapKind(RaceOrigin origin) {
    return origin == RaceOrigin::CrowdRaces || origin == RaceOrigin::GhostRaces || origin == RaceOrigin::TimeTrials ||
           origin == RaceOrigin::DragRacers || origin == RaceOrigin::DragNRace;
}

std::vector<RaceMapSector> Read(std::string_view text, std::vector<std::string>& errors) {
    // The caller's list may already hold errors from elsewhere, so only its growth during this
    // call counts as failure.
    const std::size_t before = errors.size();
    Reader reader(errors);
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test catches together with a root that is not an object.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back(std::string("[RaceMapSectors] ") + kResourcePath + ": not a JSON object");
        return {};
    }
    std::vector<RaceMapSector> sectors;
    const json* list = reader.Array(root, "", "sectors");
    if (!list) {
        if (!root.contains("sectors")) reader.Fail("sectors", nullptr, "missing");
        return {};
    }
    std::set<std::string> ids;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& s = (*list)[i];
        const std::string at = "sectors[" + std::to_string(i) + "].";
        if (!s.is_object()) {
            reader.Fail("sectors[" + std::to_string(i) + "]", s, "not an object");
            continue;
        }
        RaceMapSector sector;
        reader.Sector(s, at, sector);
        // Empty ids are kept out of the set, so two sectors without an id are not also reported as
        // duplicates of each other.
        if (!sector.id.empty() && !ids.insert(sector.id).second) reader.Fail(at + "id", s["id"], "used twice");
        sectors.push_back(std::move(sector));
    }
    // All or nothing: one fault in one sector of five returns an empty list, not the other four.
    if (errors.size() != before) return {};
    return sectors;
}

std::vector<RaceMapSector> LoadBuiltIn() {
    auto text = ResourcesManager::Load<engine::TextAsset>(kResourcePath);
    if (!text) {
        Console::Error(std::string("[RaceMapSectors] no resource ") + kResourcePath + ": the map has no sectors");
        return {};
    }
    std::vector<std::string> errors;
    auto sectors = Read(text->text, errors);
    // Logged one by one, so a faulty resource can be mended in one go. The caller sees the same
    // empty list as for a missing resource.
    for (const auto& error : errors) Console::Error(error);
    return sectors;
}

}  // namespace RaceMapSectors
