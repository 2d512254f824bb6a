/** @file debug_race_data.cpp The debug race screen's saved choices, the file "DebugRaceData". */
#include "debug/debug_race_data.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/console.h"

namespace DebugRaceNames {

// Turns the debug race choices into JSON text and back, and keeps them in a file. Enums are
// written by name, and a name's position in its table is the enumerator's number, so table and
// enum must keep the same order. Reading runs from Load through Parse into the from_json
// functions, which throw on a missing key, a wrong type or an unknown name. Parse turns the throw
// into a reason, and Load answers it with the defaults.
const std::vector<std::string>& RaceTypes() {
    static const std::vector<std::string> names = {"Regular", "Drag", "Drift", "Brake"};
    return names;
}
const std::vector<std::string>& StartTypes() {
    static const std::vector<std::string> names = {"Standing", "Moving", "CameraOnTail"};
    return names;
}
const std::vector<std::string>& TimesOfDay() {
    static const std::vector<std::string> names = {"Day", "Evening", "Night"};
    return names;
}

}  // namespace DebugRaceNames

namespace {

const std::vector<std::string> kMemberTypes = {"Player", "Bot"};

template <typename E>
std::string NameOf(E value, const std::vector<std::string>& names) {
    // A negative value becomes a huge index in this cast, so it ends like one past the table:
    // written as the first name, "Regular" for a race type.
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : names.front();
}

template <typename E>
E ValueOf(const nlohmann::json& j, const char* key, const std::vector<std::string>& names) {
    const std::string name = j.at(key).get<std::string>();
    // The match is exact and by position: "Drift" is found at i = 2 and becomes the RaceType of
    // value 2, while "drift" reaches the throw.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    throw std::invalid_argument(std::string(key) + " \"" + name + "\" is not one of its names");
}

// A number past a float's range would be cut to infinity and written back as null.
float FloatOf(const nlohmann::json& j, const char* key) {
    const double value = j.at(key).get<double>();
    // The number is tested while still a double, because 1e39 is a valid double but lies above the
    // float limit of about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw std::invalid_argument(std::string(key) + " " + j.at(key).dump() + " does not fit a float");
    return static_cast<float>(value);
}

}  // namespace

void to_json(nlohmann::json& j, const DebugRaceMember& v) {
    // The keys must equal those in from_json letter for letter: at() throws on a missing key, so
    // renaming one makes Parse reject the files already saved.
    j = {{"Enabled", v.Enabled},
         {"BotId", v.BotId},
         {"MemberType", NameOf(v.MemberType, kMemberTypes)},
         {"LaneNum", v.LaneNum},
         {"TimeOffset", v.TimeOffset},
         {"ParametersDifference", v.ParametersDifference},
         {"WeightDifferece", v.WeightDifferece},
         {"Replay", v.Replay},
         {"IsGhost", v.IsGhost}};
}

void from_json(const nlohmann::json& j, DebugRaceMember& v) {
    v.Enabled = j.at("Enabled").get<bool>();
    v.BotId = j.at("BotId").get<std::string>();
    v.MemberType = ValueOf<RaceMemberType>(j, "MemberType", kMemberTypes);
    v.LaneNum = j.at("LaneNum").get<std::string>();
    v.TimeOffset = FloatOf(j, "TimeOffset");
    v.ParametersDifference = FloatOf(j, "ParametersDifference");
    v.WeightDifferece = FloatOf(j, "WeightDifferece");
    v.Replay = j.at("Replay").get<std::string>();
    v.IsGhost = j.at("IsGhost").get<bool>();
}

void to_json(nlohmann::json& j, const DebugRaceData& v) {
    j = {{"trackId", v.trackId},
         {"carId", v.carId},
         {"trafficVariant", v.trafficVariant},
         {"trafficLanesVariant", v.trafficLanesVariant},
         {"obstacleVariant", v.obstacleVariant},
         {"botParametersTrigger", v.botParametersTrigger},
         {"raceType", NameOf(v.raceType, DebugRaceNames::RaceTypes())},
         {"goal", v.goal},
         {"jammerChargeSpeed", v.jammerChargeSpeed},
         {"raceStartType", NameOf(v.raceStartType, DebugRaceNames::StartTypes())},
         {"timesOfDayType", NameOf(v.timesOfDayType, DebugRaceNames::TimesOfDay())},
         {"members", v.members}};
}

void from_json(const nlohmann::json& j, DebugRaceData& v) {
    v.trackId = j.at("trackId").get<std::string>();
    v.carId = j.at("carId").get<std::string>();
    v.trafficVariant = j.at("trafficVariant").get<std::string>();
    v.trafficLanesVariant = j.at("trafficLanesVariant").get<std::string>();
    v.obstacleVariant = j.at("obstacleVariant").get<std::string>();
    v.botParametersTrigger = j.at("botParametersTrigger").get<bool>();
    v.raceType = ValueOf<RaceType>(j, "raceType", DebugRaceNames::RaceTypes());
    v.goal = j.at("goal").get<std::string>();
    v.jammerChargeSpeed = j.at("jammerChargeSpeed").get<std::string>();
    v.raceStartType = ValueOf<RaceStartType>(j, "raceStartType", DebugRaceNames::StartTypes());
    v.timesOfDayType = ValueOf<TimesOfDayTypes>(j, "timesOfDayType", DebugRaceNames::TimesOfDay());
    v.members = j.at("members").get<std::vector<DebugRaceMember>>();
}

DebugRaceData DebugRaceData::Defaults() {
    DebugRaceData data;
    data.raceStartType = RaceStartType::Moving;
    // The rows are filled by position, in the order of the struct's fields, so a field inserted
    // there shifts these values. The player row leads, as Parse demands.
    data.members = {{true, "player", RaceMemberType::Player, "lane_1", 0, 1, 1, "", false},
                    {true, "bot_tutorial_001", RaceMemberType::Bot, "lane_2", 0, 1, 1, "", false},
                    {true, "bot_tutorial_002", RaceMemberType::Bot, "lane_3", 0, 1, 1, "", false},
                    {true, "bot_tutorial_003", RaceMemberType::Bot, "lane_4", 0, 1, 1, "", false}};
    return data;
}

std::optional<DebugRaceData> DebugRaceData::Parse(std::string_view text, std::string& why) {
    try {
        DebugRaceData data = nlohmann::json::parse(text).get<DebugRaceData>();
        std::size_t players = 0;
        // Each comparison adds 0 or 1. An empty list leaves 0, so the test below stops at its
        // first half and front() is not called; a bot row followed by the player row counts 1 but
        // fails on front().
        for (const auto& member : data.members) players += member.MemberType == RaceMemberType::Player;
        // The start pairs the rows after the first with the rivals, so the player row must lead.
        if (players != 1 || data.members.front().MemberType != RaceMemberType::Player) {
            why = "its members need exactly one player row, the first";
            return std::nullopt;
        }
        return data;
    } catch (const std::exception& e) {
        why = e.what();
    }
    return std::nullopt;
}

DebugRaceData DebugRaceData::Load(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing file gives the defaults without a warning, and the error_code form keeps a failed
    // lookup from throwing.
    if (!std::filesystem::exists(file, ec)) return Defaults();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // A file that exists but cannot be opened yields no text; Parse rejects that as JSON, so it
    // ends in the warning below.
    text << in.rdbuf();
    std::string why;
    if (auto data = Parse(text.str(), why)) return *data;
    Console::Warning("[DebugTrackScreenController] " + file.string() + " does not read (" + why +
                     "): the default choices are used");
    return Defaults();
}

bool DebugRaceData::Save(const std::filesystem::path& file) const {
    const std::filesystem::path beside = file.string() + ".new";
    {
        std::ofstream out(beside, std::ios::binary | std::ios::trunc);
        out << nlohmann::json(*this).dump(2);
        // Flushed before the test, since a full disk may show only once the buffer is written out.
        out.flush();
        if (!out) {
            Console::Error("[DebugTrackScreenController] " + beside.string() + " cannot be written");
            return false;
        }
    }
    std::error_code ec;
    // The block above has closed the stream, which some platforms need before a rename. Until this
    // step the old file is untouched, so a failed write costs only the ".new" one.
    std::filesystem::rename(beside, file, ec);
    if (ec) Console::Error("[DebugTrackScreenController] " + file.string() + " cannot be written: " + ec.message());
    return !ec;
}
