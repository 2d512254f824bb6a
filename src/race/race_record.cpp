/** @file race_record.cpp Reading and writing race records, strictly: one error names what was wrong. */
#include "race/race_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "profile/json_mapping.h"
#include "state/global_data.h"

namespace RaceRecord {

namespace {

using Json = SerializeExtensions::Json;

// Turns the text of a race record into a RaceData and back, and compares two races. Read parses
// the text into a JSON tree and gives it to ReadRace, which goes down the objects with
// ObjectReader and hands values, along with their paths, to small typed readers. A bad value
// throws a Fault that unwinds to Read, where the file name is put in front and it leaves as a
// RaceRecordError, so no half-read race comes out. Tracks and cars also look into
// GlobalData::Configurations, which must be loaded before a record with cars is read. Write builds
// the same keys from a RaceData with the name tables the reading side uses.
constexpr int kMaxDepth = 64;

/// A fault inside the document: the path to it and what is wrong; the file is added at the top.
struct Fault {
    // Empty for a fault of the document as a whole, such as the nesting limit; Read then leaves
    // the path out of the message.
    std::string path;
    std::string reason;
};

// The value as compact JSON for an error message. Bytes that are not valid UTF-8 are replaced in
// the dump, so making the message does not itself throw.
std::string Shown(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // The limit counts bytes: a dump of 81 is cut to 77 and gets three dots, 80 in all, while one
    // of exactly 80 stays whole.
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

// Declared noreturn, so the readers below need no return after it. Fault is not derived from
// Json::exception, so the handlers for library errors let it pass and Read adds the file name.
[[noreturn]] void Fail(const std::string& path, const std::string& reason, const Json& value) {
    throw Fault{path, reason + " (value " + Shown(value) + ")"};
}

// An empty path stands for the top of the document, so "Track" comes out without a leading dot and
// its child as "Track.Id".
std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Indexes count from zero, as in the list itself: the third bot is "BotMembers[2]".
std::string At(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// --- values ---------------------------------------------------------------------------------

bool ReadBool(const Json& j, const std::string& path) {
    // Strict about the kind: 0, 1 and "true" are refused, not converted.
    if (!j.is_boolean()) Fail(path, "expected true or false", j);
    return j.get<bool>();
}

int ReadInt(const Json& j, const std::string& path) {
    if (j.is_number_integer()) {
        // Unsigned values are compared as unsigned first. Taken as a signed 64-bit number,
        // 18446744073709551615 would turn into -1 and slip through the range test below.
        if (j.is_number_unsigned()) {
            if (j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return j.get<int>();
        } else {
            const auto n = j.get<std::int64_t>();
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
        }
        // Both branches fall through to here when out of range: 3000000000 from the unsigned one,
        // -3000000000 from the signed one.
        Fail(path, "the whole number does not fit 32 bits", j);
    }
    // A number with a fraction part lands here even when it is whole in value: 2.0 is refused
    // where 2 is taken.
    Fail(path, "expected a whole number", j);
}

float ReadFloat(const Json& j, const std::string& path) {
    if (!j.is_number()) Fail(path, "expected a number", j);
    // Read as a double first, so the range is tested before narrowing: 1e39 fits a double but not
    // a float and is refused. Whole numbers are welcome, 2 reads as 2.0.
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail(path, "expected a finite number", j);
    return static_cast<float>(d);
}

std::string ReadString(const Json& j, const std::string& path) {
    if (!j.is_string()) Fail(path, "expected a text", j);
    return j.get<std::string>();
}

std::optional<std::string> ReadOptionalString(const Json& j, const std::string& path) {
    // Null means no text, while "" stays a text that is present and empty; Optional keeps the same
    // difference when writing.
    if (j.is_null()) return std::nullopt;
    return ReadString(j, path);
}

/// Lane, replay and track names become parts of resource paths.
std::string ReadName(const Json& j, const std::string& path) {
    std::string name = ReadString(j, path);
    // Any ".." is refused, also inside a name such as "a..b". A single dot and an empty name pass.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
        Fail(path, "a name may hold neither a separator nor \"..\"", j);
    return name;
}

// Takes either the exact, case-sensitive name or the number of the value. With the member type
// table both "Bot" and 1 give RaceMemberType::Bot, while "bot" and 2 are refused.
template <typename E, std::size_t N>
E ReadEnum(const Json& j, const std::string& path, const std::array<std::pair<E, std::string_view>, N>& names) {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        // The number written as a text, "1", is looked up as a name, not as a number.
        for (const auto& [value, name] : names)
            if (name == text) return value;
        Fail(path, "unknown name", j);
    }
    if (j.is_number_integer()) {
        // ReadInt refuses numbers beyond 32 bits with its own reason. The table decides on the
        // rest, so a number without a named value is not cast into the enum.
        const int number = ReadInt(j, path);
        for (const auto& [value, name] : names)
            if (static_cast<int>(value) == number) return value;
        Fail(path, "no value has this number", j);
    }
    Fail(path, "expected a name or a number", j);
}

// The reverse of ReadEnum. The view points into the table's own names, and a value the table lacks
// gives an empty view.
template <typename E, std::size_t N>
std::string_view NameOf(E value, const std::array<std::pair<E, std::string_view>, N>& names) {
    for (const auto& [v, name] : names)
        if (v == value) return name;
    return {};
}

/// The keys of an object, each taken once; `Finish` refuses the ones nobody asked for.
class ObjectReader {
public:
    // The reader keeps a reference to the object, not a copy, so the JSON must outlive it. The
    // check reads `path_`, because `path` has been moved from by then.
    ObjectReader(const Json& j, std::string path) : j_(j), path_(std::move(path)) {
        if (!j.is_object()) Fail(path_.empty() ? "(top)" : path_, "expected an object", j);
    }
    // Calls `read` with the value and its full path, or returns false without calling it when the
    // key is absent, which leaves the target at its default. Values are therefore read in the
    // order of the calls, not in the order of the document.
    template <typename Read>
    bool Field(std::string_view key, Read read) {
        auto it = j_.find(key);
        if (it == j_.end()) return false;
        // Without this mark Finish would refuse the key as unknown.
        taken_.insert(std::string(key));
        read(*it, Join(path_, key));
        return true;
    }
    bool Has(std::string_view key) const { return j_.contains(key); }
    // Has to come after the last Field call: a key asked for later would still count as unknown
    // here. Leaving the call out would let misspelt keys pass without a word and keep the default
    // in their place.
    void Finish() const {
        for (const auto& [key, value] : j_.items())
            if (!taken_.count(key)) Fail(Join(path_, key), "unknown key", value);
    }

private:
    const Json& j_;
    std::string path_;
    std::set<std::string, std::less<>> taken_;
};

// Items keep their order, and each gets its own path, such as "NitroLaneItems[3]". The first bad
// item throws, so no shortened list is returned.
template <typename T, typename Read>
std::vector<T> ReadList(const Json& j, const std::string& path, Read read) {
    if (!j.is_array()) Fail(path, "expected a list", j);
    std::vector<T> items;
    for (std::size_t i = 0; i < j.size(); ++i) items.push_back(read(j[i], At(path, i)));
    return items;
}

/// A record of the profile's own mapping, with its unknown top-level keys refused too.
template <typename T>
T ReadProfileRecord(const Json& j, const std::string& path) {
    if (!j.is_object()) Fail(path, "expected an object", j);
    T record{};
    Json known;
    // A default record is written out to learn which keys the mapping knows, so no second list of
    // keys has to be kept here. This relies on to_json writing its keys for a default record too:
    // one it left out would be refused below.
    to_json(known, record);
    for (const auto& [key, value] : j.items())
        if (!known.contains(key)) Fail(Join(path, key), "unknown key", value);
    try {
        from_json(j, record);
    } catch (const SerializeExtensions::ReadError& e) {
        // The mapping's error path starts at the record, so it is joined to the place of the
        // record in the document. An error without a path is reported at the record itself.
        throw Fault{e.Path().empty() ? path : Join(path, e.Path()), std::string(e.what())};
    }
    return record;
}

// A component that is missing keeps the value the vector was constructed with.
engine::Vector3 ReadVector(const Json& j, const std::string& path) {
    ObjectReader r(j, path);
    engine::Vector3 v;
    r.Field("x", [&](const Json& x, const std::string& p) { v.x = ReadFloat(x, p); });
    r.Field("y", [&](const Json& x, const std::string& p) { v.y = ReadFloat(x, p); });
    r.Field("z", [&](const Json& x, const std::string& p) { v.z = ReadFloat(x, p); });
    r.Finish();
    return v;
}

// --- records --------------------------------------------------------------------------------

RaceGoal ReadGoal(const Json& j, const std::string& path) {
    ObjectReader r(j, path);
    RaceGoal goal;
    r.Field("Type", [&](const Json& v, const std::string& p) { goal.Type = ReadEnum(v, p, kRaceGoalTypeNames); });
    r.Field("Parameters", [&](const Json& v, const std::string& p) {
        if (!v.is_object()) Fail(p, "expected an object of numbered parameters", v);
        // JSON keys are texts, so a parameter index comes as "0" or "12" and is turned into a
        // number here.
        for (const auto& [key, value] : v.items()) {
            const std::string at = p + "[\"" + key + "\"]";
            int index = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            // from_chars stops at the first character that does not belong to the number, so "12a"
            // would pass as 12 without the test of `end`. An empty key or one too big for an int
            // sets `ec`, and "-1" is caught by the last test.
            if (ec != std::errc() || end != key.data() + key.size() || index < 0) Fail(at, "a parameter index is a whole number", value);
            // The way the number is written decides the type of the parameter: 45 is stored as an
            // int, 45.0 as a float. The whole-number test must come first, since is_number is true
            // for both.
            if (value.is_number_integer()) goal.SetParameter(index, ReadInt(value, at));
            else if (value.is_number()) goal.SetParameter(index, ReadFloat(value, at));
            else if (value.is_string()) goal.SetParameter(index, value.get<std::string>());
            else Fail(at, "expected a whole number, a number or a text", value);
        }
    });
    r.Finish();
    return goal;
}

// Both keys may be left out, and {} gives a default prize; a list of prizes hands each item here
// with its own path.
RaceBonusPrize ReadPrize(const Json& j, const std::string& path) {
    ObjectReader r(j, path);
    RaceBonusPrize prize;
    r.Field("id", [&](const Json& v, const std::string& p) { prize.id = ReadString(v, p); });
    r.Field("amount", [&](const Json& v, const std::string& p) { prize.amount = ReadFloat(v, p); });
    r.Finish();
    return prize;
}

// The two counts and `lane` must be whole numbers, so 2.0 is refused for them, while `distance`
// and the other measures take 2 as well as 2.5.
NitroLane ReadNitroLane(const Json& j, const std::string& path) {
    ObjectReader r(j, path);
    NitroLane lane;
    r.Field("amount", [&](const Json& v, const std::string& p) { lane.amount = ReadFloat(v, p); });
    r.Field("timeCenterLane", [&](const Json& v, const std::string& p) { lane.timeCenterLane = ReadFloat(v, p); });
    r.Field("pointsInLane", [&](const Json& v, const std::string& p) { lane.pointsInLane = ReadInt(v, p); });
    r.Field("indexInLane", [&](const Json& v, const std::string& p) { lane.indexInLane = ReadInt(v, p); });
    r.Field("lane", [&](const Json& v, const std::string& p) { lane.lane = ReadInt(v, p); });
    r.Field("distance", [&](const Json& v, const std::string& p) { lane.distance = ReadFloat(v, p); });
    r.Field("size", [&](const Json& v, const std::string& p) { lane.size = ReadVector(v, p); });
    r.Finish();
    return lane;
}

// Finds the first row with exactly this id. Null means either no such row or no configuration
// loaded, and ReadTrack treats the two alike. The row belongs to the configuration, so copy from
// it at once instead of keeping the pointer.
const TrackConfig* TrackRow(const std::string& id) {
    const auto config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const TrackConfig& row : config->Tracks)
        if (row.id == id) return &row;
    return nullptr;
}

// Scene and Road may be left out when the configuration has a row for the track's id; the row then
// supplies what is missing. With both given the configuration is not asked, so the id need not be
// known there.
std::shared_ptr<TrackData> ReadTrack(const Json& j, const std::string& path) {
    ObjectReader r(j, path);
    auto track = std::make_shared<TrackData>();
    // Makes a Field callback that stores a checked name in the given member. It holds a reference
    // to it, which stays valid because `track` outlives the calls.
    auto name = [](std::string& out) { return [&out](const Json& v, const std::string& p) { out = ReadName(v, p); }; };
    r.Field("Id", name(track->Id));
    // What counts is whether the key is there, not what it holds: an empty Scene is kept and not
    // filled from the configuration.
    const bool scene = r.Field("Scene", name(track->Scene));
    const bool road = r.Field("Road", name(track->Road));
    r.Field("TrafficSet", name(track->TrafficSet));
    r.Field("TrafficLanesData", [&](const Json& v, const std::string& p) {
        if (!v.is_object()) Fail(p, "expected an object of lane densities", v);
        for (const auto& [lane, density] : v.items()) {
            const std::string at = p + "[\"" + lane + "\"]";
            // The lane name is a key here, not a JSON value ReadName could take, so the same test
            // is repeated on it.
            if (lane.find('/') != std::string::npos || lane.find('\\') != std::string::npos || lane.find("..") != std::string::npos)
                Fail(at, "a name may hold neither a separator nor \"..\"", density);
            track->TrafficLanesData[lane] = ReadFloat(density, at);
        }
    });
    r.Field("ObstaclesSet", name(track->ObstaclesSet));
    r.Field("ObstaclesDensity", [&](const Json& v, const std::string& p) { track->ObstaclesDensity = ReadFloat(v, p); });
    r.Field("CheckpointSet", name(track->CheckpointSet));
    r.Field("Jammer", [&](const Json& v, const std::string& p) { track->Jammer = ReadBool(v, p); });
    r.Field("JammerChargeSpeed", [&](const Json& v, const std::string& p) { track->JammerChargeSpeed = ReadFloat(v, p); });
    r.Field("BotParametersTrigger", [&](const Json& v, const std::string& p) { track->BotParametersTrigger = ReadBool(v, p); });
    r.Field("TimesOfDay", [&](const Json& v, const std::string& p) { track->TimesOfDay = ReadEnum(v, p, kTimesOfDayTypesNames); });
    r.Finish();
    if (!scene || !road) {
        // Looked up only after Id has been read and Finish has passed, so a misspelt "Scene" is
        // reported as an unknown key and not as a missing scene.
        const TrackConfig* row = TrackRow(track->Id);
        if (!row) Fail(Join(path, "Id"), "no track of the configuration has this id, and Scene or Road is missing", Json(track->Id));
        // Each is filled on its own: a record with Id and Road takes the scene from the row and
        // keeps its own road.
        if (!scene) track->Scene = row->scene;
        if (!road) track->Road = row->road;
    }
    return track;
}

RaceMemberInfo ReadInfo(const Json& j, const std::string& path) {
    ObjectReader r(j, path);
    RaceMemberInfo info;
    r.Field("sn_accounts", [&](const Json& v, const std::string& p) {
        // Null and a missing key both leave the member without accounts, which marks a generated
        // bot.
        if (v.is_null()) info.sn_accounts.reset();
        else info.sn_accounts = ReadProfileRecord<DataModel::SocialAccountsData>(v, p);
    });
    r.Field("Flag", [&](const Json& v, const std::string& p) { info.Flag = ReadOptionalString(v, p); });
    r.Field("Nickname", [&](const Json& v, const std::string& p) { info.Nickname = ReadOptionalString(v, p); });
    r.Field("Experience", [&](const Json& v, const std::string& p) { info.Experience = ReadInt(v, p); });
    r.Field("Rating", [&](const Json& v, const std::string& p) { info.Rating = ReadInt(v, p); });
    r.Field("UpgradeCards", [&](const Json& v, const std::string& p) {
        // Cards are read by hand with an ObjectReader of their own, so an unknown key inside a
        // card is refused as well. The Id of a card may be null.
        info.UpgradeCards = ReadList<DataModel::CarCardDataBase>(v, p, [](const Json& c, const std::string& at) {
            ObjectReader card(c, at);
            DataModel::CarCardDataBase base;
            card.Field("Id", [&](const Json& x, const std::string& q) { base.Id = ReadOptionalString(x, q); });
            card.Field("Level", [&](const Json& x, const std::string& q) { base.Level = ReadInt(x, q); });
            card.Finish();
            return base;
        });
    });
    r.Finish();
    return info;
}

// Keys that are left out keep the defaults of RaceMemberParameters. They are not worked out from
// the car or its cards here, so a partial record gives a mix of its own values and those defaults.
RaceMemberParameters ReadParameters(const Json& j, const std::string& path) {
    ObjectReader r(j, path);
    RaceMemberParameters params;
    // The same pattern as `name` in ReadTrack: each callback writes straight into one member of
    // `params`.
    auto number = [](float& out) { return [&out](const Json& v, const std::string& p) { out = ReadFloat(v, p); }; };
    r.Field("Power", number(params.Power));
    r.Field("Nitro", number(params.Nitro));
    r.Field("Grip", number(params.Grip));
    r.Field("Gearbox", number(params.Gearbox));
    r.Field("Weight", number(params.Weight));
    r.Field("NitroMaxTime", number(params.NitroMaxTime));
    r.Field("NitroRestoreSpeed", number(params.NitroRestoreSpeed));
    r.Field("Control", number(params.Control));
    r.Field("Collision", number(params.Collision));
    r.Field("SpeedMax", number(params.SpeedMax));
    r.Field("MainGear", number(params.MainGear));
    r.Field("Gears", [&](const Json& v, const std::string& p) {
        // Null is taken as no gears, the same as an empty list. ReadFloat already has the shape of
        // an item reader and is passed as it is.
        params.Gears = v.is_null() ? std::vector<float>{} : ReadList<float>(v, p, ReadFloat);
    });
    r.Field("MaxSteering", number(params.MaxSteering));
    r.Field("MaxBraking", number(params.MaxBraking));
    r.Field("StepBraking", number(params.StepBraking));
    r.Field("WheelRadius", number(params.WheelRadius));
    r.Field("PowerCoeff", number(params.PowerCoeff));
    r.Field("NitroCoeff", number(params.NitroCoeff));
    r.Field("GripCoeff", number(params.GripCoeff));
    r.Field("GearboxCoeff", number(params.GearboxCoeff));
    r.Field("WeightCoeff", number(params.WeightCoeff));
    r.Field("ClanCoeff", number(params.ClanCoeff));
    r.Finish();
    return params;
}

// Accepts two forms: {"Model": id} alone, which builds the car from its configuration row, or a
// full car record of the profile. Both need a loaded configuration that knows the model.
std::shared_ptr<DataModel::CarData> ReadCar(const Json& j, const std::string& path) {
    if (!j.is_object()) Fail(path, "expected a car record or {\"Model\": id}", j);
    const auto config = GlobalData::Configurations;
    // Gives the row of a model or throws, always at the Model path. `value` serves the message
    // only.
    auto modelRow = [&](const std::optional<std::string>& model, const Json& value) -> const CarConfig* {
        const std::string at = Join(path, "Model");
        if (!config) Fail(at, "no configuration is loaded to know the car model by", value);
        if (!model) Fail(at, "a car needs a model", value);
        auto it = config->Cars_dic.find(*model);
        if (it == config->Cars_dic.end()) Fail(at, "unknown car model", value);
        return it->second;
    };
    // The short form is exactly one key. Any further key makes it a full record, read by the
    // profile's mapping instead of from the configuration row.
    if (j.size() == 1 && j.contains("Model")) {
        const std::string model = ReadString(j["Model"], Join(path, "Model"));
        return ConfigurationsExtensions::ToCarData(*modelRow(model, j["Model"]));
    }
    auto car = std::make_shared<DataModel::CarData>(ReadProfileRecord<DataModel::CarData>(j, path));
    // Called for its check alone, the row is not used: a full record keeps its own values but must
    // still name a known model. With the key absent, the message shows null.
    modelRow(car->Model, j.contains("Model") ? j["Model"] : Json());
    return car;
}

// Everything is read into locals first, and the member is built only after Finish has accepted the
// object. `defaultType` holds when MemberType is absent; a value in the record takes its place.
std::shared_ptr<RaceMember> ReadMember(const Json& j, const std::string& path, RaceMemberType defaultType) {
    ObjectReader r(j, path);
    RaceMemberType type = defaultType;
    r.Field("MemberType", [&](const Json& v, const std::string& p) { type = ReadEnum(v, p, kRaceMemberTypeNames); });
    std::shared_ptr<DataModel::CarData> car;
    // The car is the one key a member cannot do without. Field returns false only when the key is
    // missing; a null car gets as far as ReadCar and is refused there.
    if (!r.Field("CarData", [&](const Json& v, const std::string& p) { car = ReadCar(v, p); }))
        Fail(Join(path, "CarData"), "a member needs a car", Json());
    // Optional, to tell an absent Info, which picks the other constructor below, from one that is
    // present but empty. Null is not accepted here, because ReadInfo expects an object.
    std::optional<RaceMemberInfo> info;
    r.Field("Info", [&](const Json& v, const std::string& p) { info = ReadInfo(v, p); });
    std::optional<RaceMemberParameters> params;
    r.Field("Parameters", [&](const Json& v, const std::string& p) { params = ReadParameters(v, p); });
    float timeOffset = 0, metersOffset = 0;
    std::string lane, replay;
    bool isAuto = false, loadInRace = true;
    CarVisualMode ghost = CarVisualMode::DEFAULT;
    r.Field("TimeOffset", [&](const Json& v, const std::string& p) {
        timeOffset = ReadFloat(v, p);
        // Both ends are allowed: -1 and 1 pass, 1.01 is refused.
        if (timeOffset < -1 || timeOffset > 1) Fail(p, "a time offset lies within -1..1", v);
    });
    r.Field("MetersOffset", [&](const Json& v, const std::string& p) { metersOffset = ReadFloat(v, p); });
    r.Field("TrajectoryId", [&](const Json& v, const std::string& p) { lane = ReadName(v, p); });
    r.Field("Replay", [&](const Json& v, const std::string& p) { replay = ReadName(v, p); });
    r.Field("IsAuto", [&](const Json& v, const std::string& p) { isAuto = ReadBool(v, p); });
    r.Field("LoadInRace", [&](const Json& v, const std::string& p) { loadInRace = ReadBool(v, p); });
    r.Field("IsGhost", [&](const Json& v, const std::string& p) { ghost = ReadEnum(v, p, kCarVisualModeNames); });
    r.Finish();

    // With Info in the record the member gets that card; without it the constructor that takes
    // only a car and a type is used.
    auto member = info ? std::make_shared<RaceMember>(car, type, std::make_shared<RaceMemberInfo>(std::move(*info)))
                       : std::make_shared<RaceMember>(car, type);
    // Set only when the record has them, otherwise the member keeps what its constructor left
    // there.
    if (params) member->Parameters = std::make_shared<RaceMemberParameters>(std::move(*params));
    // From here on the values are assigned even when their keys were absent, so the defaults of
    // the locals above apply and not those of the constructor.
    member->TimeOffset = timeOffset;
    member->MetersOffset = metersOffset;
    member->TrajectoryId = std::move(lane);
    member->Replay = std::move(replay);
    member->IsAuto = isAuto;
    member->LoadInRace = loadInRace;
    member->IsGhost = ghost;
    return member;
}

std::shared_ptr<RaceData> ReadRace(const Json& j) {
    ObjectReader r(j, "");
    // Asked for first, so a record of another version fails with this reason and not on some key
    // that changed its meaning. A record without a version is read as the current one.
    r.Field("version", [](const Json& v, const std::string& p) {
        if (ReadInt(v, p) != kVersion) Fail(p, "this game reads version " + std::to_string(kVersion), v);
    });
    auto race = std::make_shared<RaceData>();
    r.Field("StartType", [&](const Json& v, const std::string& p) { race->StartType = ReadEnum(v, p, kRaceStartTypeNames); });
    r.Field("Goal", [&](const Json& v, const std::string& p) { race->Goal = ReadGoal(v, p); });
    r.Field("IsTutorialEnabled", [&](const Json& v, const std::string& p) { race->IsTutorialEnabled = ReadBool(v, p); });
    r.Field("BonusPrizes", [&](const Json& v, const std::string& p) { race->BonusPrizes = ReadList<RaceBonusPrize>(v, p, ReadPrize); });
    r.Field("NitroLaneItems", [&](const Json& v, const std::string& p) { race->NitroLaneItems = ReadList<NitroLane>(v, p, ReadNitroLane); });
    r.Field("TitleKey", [&](const Json& v, const std::string& p) { race->TitleKey = ReadOptionalString(v, p); });
    r.Field("DescriptionKey", [&](const Json& v, const std::string& p) { race->DescriptionKey = ReadOptionalString(v, p); });
    r.Field("Origin", [&](const Json& v, const std::string& p) { race->Origin = ReadEnum(v, p, kRaceOriginNames); });
    r.Field("Type", [&](const Json& v, const std::string& p) { race->Type = ReadEnum(v, p, kRaceTypeNames); });
    // Kept as raw JSON and not looked into, so no key inside it is refused as unknown.
    r.Field("MetaData", [&](const Json& v, const std::string&) { race->MetaData = v; });
    r.Field("StartMinigame", [&](const Json& v, const std::string& p) { race->StartMinigame = ReadBool(v, p); });
    r.Field("prerenderSettings", [&](const Json& v, const std::string& p) { race->prerenderSettings = ReadOptionalString(v, p); });
    r.Field("complexity", [&](const Json& v, const std::string& p) { race->complexity = ReadEnum(v, p, kComplexityTypeNames); });
    r.Field("Track", [&](const Json& v, const std::string& p) {
        // Null is a race without a track, as Write puts it when there is none.
        if (v.is_null()) race->Track.reset();
        else race->Track = ReadTrack(v, p);
    });
    // Members last: a track or goal fault is reported before any member draws its card.
    const Json* bots = j.contains("BotMembers") ? &j["BotMembers"] : nullptr;
    // Both keys are only looked at here, to count the members before one is built. Field takes
    // them further down, which also marks them for Finish.
    const Json* player = j.contains("PlayerMember") ? &j["PlayerMember"] : nullptr;
    // Three bots and a player make 4; a null player adds nothing. A BotMembers that is not a list
    // counts as 0 and is left for ReadList to refuse.
    const std::size_t count = (bots && bots->is_array() ? bots->size() : 0) + (player && !player->is_null() ? 1 : 0);
    if (count > kMaxMembers)
        Fail("BotMembers", "a race holds at most " + std::to_string(kMaxMembers) + " members, this one " + std::to_string(count),
             Json(count));
    // Null is accepted and leaves the race without a player member, while null for BotMembers is
    // refused as not a list.
    r.Field("PlayerMember", [&](const Json& v, const std::string& p) {
        if (!v.is_null()) race->PlayerMember = ReadMember(v, p, RaceMemberType::Player);
    });
    r.Field("BotMembers", [&](const Json& v, const std::string& p) {
        race->BotMembers = ReadList<std::shared_ptr<RaceMember>>(
            v, p, [](const Json& m, const std::string& at) { return ReadMember(m, at, RaceMemberType::Bot); });
    });
    // Last, when all the keys above, the two member keys included, have been asked for.
    r.Finish();
    return race;
}

// --- writing --------------------------------------------------------------------------------

Json Number(float value) {
    Json j;
    SerializeExtensions::Codec<float>::Write(j, value);
    return j;
}

// No text becomes null and an empty text stays "", which ReadOptionalString tells apart again.
Json Optional(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

// Info and Parameters are left out when the member has none, instead of written as null: ReadInfo
// and ReadParameters accept only an object, and ReadMember goes by the key being absent.
Json WriteMember(const RaceMember& m) {
    Json j = Json::object();
    j["MemberType"] = NameOf(m.MemberType, kRaceMemberTypeNames);
    if (m.CarData()) to_json(j["CarData"], *m.CarData());
    else j["CarData"] = nullptr;
    if (m.Info) {
        Json& info = j["Info"];
        info = Json::object();
        if (m.Info->sn_accounts) to_json(info["sn_accounts"], *m.Info->sn_accounts);
        else info["sn_accounts"] = nullptr;
        info["Flag"] = Optional(m.Info->Flag);
        info["Nickname"] = Optional(m.Info->Nickname);
        info["Experience"] = m.Info->Experience;
        info["Rating"] = m.Info->Rating;
        info["UpgradeCards"] = Json::array();
        for (const auto& card : m.Info->UpgradeCards)
            info["UpgradeCards"].push_back(Json{{"Id", Optional(card.Id)}, {"Level", card.Level}});
    }
    j["TimeOffset"] = Number(m.TimeOffset);
    j["MetersOffset"] = Number(m.MetersOffset);
    j["TrajectoryId"] = m.TrajectoryId;
    j["Replay"] = m.Replay;
    j["IsAuto"] = m.IsAuto;
    j["LoadInRace"] = m.LoadInRace;
    j["IsGhost"] = NameOf(m.IsGhost, kCarVisualModeNames);
    if (m.Parameters) {
        const RaceMemberParameters& p = *m.Parameters;
        Json& q = j["Parameters"];
        q = Json::object();
        // Keys are added in the order ReadParameters asks for them, with Gears between the two
        // tables. A new float parameter needs a line there and one here, or reading will refuse or
        // miss it.
        const std::pair<const char*, float> values[] = {
            {"Power", p.Power}, {"Nitro", p.Nitro}, {"Grip", p.Grip}, {"Gearbox", p.Gearbox}, {"Weight", p.Weight},
            {"NitroMaxTime", p.NitroMaxTime}, {"NitroRestoreSpeed", p.NitroRestoreSpeed}, {"Control", p.Control},
            {"Collision", p.Collision}, {"SpeedMax", p.SpeedMax}, {"MainGear", p.MainGear}};
        for (const auto& [key, value] : values) q[key] = Number(value);
        q["Gears"] = Json::array();
        for (float g : p.Gears) q["Gears"].push_back(Number(g));
        const std::pair<const char*, float> rest[] = {
            {"MaxSteering", p.MaxSteering}, {"MaxBraking", p.MaxBraking}, {"StepBraking", p.StepBraking},
            {"WheelRadius", p.WheelRadius}, {"PowerCoeff", p.PowerCoeff}, {"NitroCoeff", p.NitroCoeff},
            {"GripCoeff", p.GripCoeff}, {"GearboxCoeff", p.GearboxCoeff}, {"WeightCoeff", p.WeightCoeff},
            {"ClanCoeff", p.ClanCoeff}};
        for (const auto& [key, value] : rest) q[key] = Number(value);
    }
    return j;
}

// Scene and Road are written even when they came from the configuration, so reading this text back
// does not depend on the track's row.
Json WriteTrack(const TrackData& t) {
    Json j = Json::object();
    j["Id"] = t.Id;
    j["Scene"] = t.Scene;
    j["Road"] = t.Road;
    j["TrafficSet"] = t.TrafficSet;
    j["TrafficLanesData"] = Json::object();
    for (const auto& [lane, density] : t.TrafficLanesData) j["TrafficLanesData"][lane] = Number(density);
    j["ObstaclesSet"] = t.ObstaclesSet;
    j["ObstaclesDensity"] = Number(t.ObstaclesDensity);
    j["CheckpointSet"] = t.CheckpointSet;
    j["Jammer"] = t.Jammer;
    j["JammerChargeSpeed"] = Number(t.JammerChargeSpeed);
    j["BotParametersTrigger"] = t.BotParametersTrigger;
    j["TimesOfDay"] = NameOf(t.TimesOfDay, kTimesOfDayTypesNames);
    return j;
}

}  // namespace

// Builds the whole tree and then prints it with an indent of two. Each key set here must also be
// asked for in ReadRace, whose Finish would otherwise refuse the text.
std::string Write(const RaceData& race) {
    Json j = Json::object();
    j["version"] = kVersion;
    j["StartType"] = NameOf(race.StartType, kRaceStartTypeNames);
    Json& goal = j["Goal"];
    goal["Type"] = NameOf(race.Goal.Type, kRaceGoalTypeNames);
    goal["Parameters"] = Json::object();
    for (const auto& [index, parameter] : race.Goal.Parameters) {
        // Object keys have to be texts, so index 3 is stored under "3"; ReadGoal turns it back
        // with from_chars.
        Json& value = goal["Parameters"][std::to_string(index)];
        if (const int* i = std::get_if<int>(&parameter.value)) value = *i;
        else if (const float* f = std::get_if<float>(&parameter.value)) {
            // Kept a float even when whole: 45.0, not 45.
            value = Number(*f);
            // ReadGoal tells an int parameter from a float by how the number is written. A double
            // prints with its ".0", so 45.0 returns as a float, where a plain 45 would return as
            // an int.
            if (value.is_number_integer()) value = static_cast<double>(*f);
        } else value = std::get<std::string>(parameter.value);
    }
    j["IsTutorialEnabled"] = race.IsTutorialEnabled;
    j["BonusPrizes"] = Json::array();
    for (const auto& prize : race.BonusPrizes) j["BonusPrizes"].push_back(Json{{"id", prize.id}, {"amount", Number(prize.amount)}});
    j["NitroLaneItems"] = Json::array();
    for (const auto& n : race.NitroLaneItems)
        j["NitroLaneItems"].push_back(Json{{"amount", Number(n.amount)},
                                           {"timeCenterLane", Number(n.timeCenterLane)},
                                           {"pointsInLane", n.pointsInLane},
                                           {"indexInLane", n.indexInLane},
                                           {"lane", n.lane},
                                           {"distance", Number(n.distance)},
                                           {"size", Json{{"x", Number(n.size.x)}, {"y", Number(n.size.y)}, {"z", Number(n.size.z)}}}});
    j["TitleKey"] = Optional(race.TitleKey);
    j["DescriptionKey"] = Optional(race.DescriptionKey);
    j["Origin"] = NameOf(race.Origin, kRaceOriginNames);
    j["Type"] = NameOf(race.Type, kRaceTypeNames);
    // Goes out as it is held, the counterpart of the raw copy in ReadRace.
    j["MetaData"] = race.MetaData;
    j["StartMinigame"] = race.StartMinigame;
    j["prerenderSettings"] = Optional(race.prerenderSettings);
    j["complexity"] = NameOf(race.complexity, kComplexityTypeNames);
    j["PlayerMember"] = race.PlayerMember ? WriteMember(*race.PlayerMember) : Json();
    j["BotMembers"] = Json::array();
    // Empty entries are skipped, not written as null, because ReadMember accepts only objects: a
    // list of two bots with a gap between them gives two items.
    for (const auto& bot : race.BotMembers)
        if (bot) j["BotMembers"].push_back(WriteMember(*bot));
    j["Track"] = race.Track ? WriteTrack(*race.Track) : Json();
    // A text that is not valid UTF-8 gets replacement characters instead of making the dump throw.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// `fileName` is used for messages only, so the text may come from elsewhere. Faults from the
// parser and the readers leave as one RaceRecordError, for example "a.json: Track.Jammer: expected
// true or false (value 3)".
std::shared_ptr<RaceData> Read(std::string_view text, const std::string& fileName) {
    // Builds the error and returns it; the caller throws. An empty path is dropped along with its
    // colon.
    auto fail = [&](const std::string& path, const std::string& reason) -> RaceRecordError {
        return RaceRecordError(fileName + ": " + (path.empty() ? "" : path + ": ") + reason);
    };
    // Tested before parsing, so an oversized text costs no tree. Exactly kMaxBytes is still
    // accepted.
    if (text.size() > kMaxBytes)
        throw fail("", "the file holds " + std::to_string(text.size()) + " bytes, more than the " +
                           std::to_string(kMaxBytes) + " a race record may");
    Json document;
    try {
        // The callback sees the depth while the parser is still at work, so a text nested too deep
        // is given up before its tree is complete. Returning true keeps the value; the Fault
        // passes through the parser to its own handler below.
        document = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) throw Fault{"", "nested deeper than " + std::to_string(kMaxDepth) + " levels"};
            return true;
        });
    } catch (const Json::exception& e) {
        // A number beyond a double ("1e999") is refused here too.
        throw fail("", std::string("not JSON: ") + e.what());
    } catch (const Fault& f) {
        throw fail(f.path, f.reason);
    }
    try {
        return ReadRace(document);
    } catch (const Fault& f) {
        // Here the path leads to the exact value, as the readers built it up on their way down.
        throw fail(f.path, f.reason);
    } catch (const Json::exception& e) {
        // A library error raised while reading carries no path of ours, so only the file name goes
        // in front.
        throw fail("", e.what());
    }
}

// Loads the file and leaves the rest to Read, with the path as the name in messages. Every refusal
// here is a RaceRecordError as well, so callers have one type to catch.
std::shared_ptr<RaceData> ReadFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    // The form with an error code does not throw: a missing file ends up in the message below with
    // the system's own reason.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) throw RaceRecordError(name + ": cannot be read: " + ec.message());
    // Refused by its size on disk, before a byte is loaded. Read tests the length of the text
    // again, which also covers a file that grew in between.
    if (size > kMaxBytes)
        throw RaceRecordError(name + ": the file holds " + std::to_string(size) + " bytes, more than the " +
                              std::to_string(kMaxBytes) + " a race record may");
    // Binary, so the bytes arrive unchanged, with no line ending conversion on platforms that do
    // one.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that has a size but could not be opened. An empty file passes this test and
    // is refused by Read as not JSON.
    if (!in && !in.eof()) throw RaceRecordError(name + ": cannot be read");
    return Read(text.str(), name);
}

// Compares by content, so two races read separately from the same text can be equal without
// sharing objects.
bool SameRace(const RaceData& a, const RaceData& b) {
    auto sameMember = [](const std::shared_ptr<RaceMember>& x, const std::shared_ptr<RaceMember>& y) {
        // The same object, or null on both sides, is equal at once; null on one side only is a
        // difference. SameAs is reached only with two members.
        return x == y || (x && y && x->SameAs(*y));
    };
    // Must come before the loop, which uses the size of `a` to index both lists.
    if (a.BotMembers.size() != b.BotMembers.size()) return false;
    // Bots are compared place by place, so the same bots in another order make a different race.
    for (std::size_t i = 0; i < a.BotMembers.size(); ++i)
        if (!sameMember(a.BotMembers[i], b.BotMembers[i])) return false;
    // Tracks follow the member rule: the same pointer or two nulls are equal, otherwise both must
    // exist and match by value. A new field of RaceData has to be added here, or races that differ
    // only in it count as the same.
    return a.StartType == b.StartType && a.Goal == b.Goal && a.IsTutorialEnabled == b.IsTutorialEnabled &&
           a.BonusPrizes == b.BonusPrizes && a.NitroLaneItems == b.NitroLaneItems && a.TitleKey == b.TitleKey &&
           a.DescriptionKey == b.DescriptionKey && a.Origin == b.Origin && a.Type == b.Type && a.MetaData == b.MetaData &&
           a.StartMinigame == b.StartMinigame && a.prerenderSettings == b.prerenderSettings &&
           a.complexity == b.complexity && sameMember(a.PlayerMember, b.PlayerMember) &&
           (a.Track == b.Track || (a.Track && b.Track && *a.Track == *b.Track));
}

}  // namespace RaceRecord
