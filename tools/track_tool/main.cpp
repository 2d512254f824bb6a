/** @file main.cpp track_tool: the track lines of every built-in track, written as the game reads them. */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "car/track/trajectory_serializer.h"
#include "track_source.h"

namespace {

// Reads a table of tracks and writes for each row a folder of binary line files and three JSON
// files. The lines come from the row's own source through ReadSource and BuildLines; the zones,
// traffic and obstacles follow fixed patterns that take only the lane offsets or the lane count
// from the track. Times in those patterns are fractions of the track's length. The JSON files
// refer to each other and to the line files by position and by lane name, so numbering must stay
// in step across the builders. A failing row ends the run, and the folders of earlier rows stay.
int Usage() {
    std::cerr << "usage: track_tool TRACKS.json SOURCES_DIR OUT_DIR\n"
                 "  writes OUT_DIR/Trajectories/{scene}/{road}/{center,jitter,lane_1..lane_4}.bytes and the zone,\n"
                 "  traffic and obstacle files data, traffic and obstacles (.json) for every\n"
                 "  row of the Tracks table, from SOURCES_DIR/{id}.track\n";
    return 2;
}

// Does not create the folder; main does that before the first call. The stream must be closed
// before the rename, hence the inner block, and a failed write leaves an earlier file in place.
void WriteLine(const std::filesystem::path& file, const std::vector<engine::Vector3>& points) {
    const std::string bytes = Trajectories::TrajectorySerializer::WriteTrajectory(points);
    const std::filesystem::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, file);
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, file);
}

// The ordered JSON type keeps keys as they are inserted, so x, y and z come out in this order and
// the same input gives the same text.
nlohmann::ordered_json Vec(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }

/// The tutorial race's steps in the order it teaches them; only a tutorial race makes them.
nlohmann::ordered_json TutorialTriggers() {
    using Json = nlohmann::ordered_json;
    const int ids[] = {0, 1, 2, 3, 4, 11, 22, 33, 44, 55, 60, 70, 80, 81, 82, 83, 84, 85, 86, 100, 110};
    Json triggers = Json::array();
    // The 21 steps lie 0.04 apart, from 0.02 to about 0.82. More ids or a wider gap push the last
    // ones towards the end of the track at 1.
    float time = 0.02f;
    for (int id : ids) {
        triggers.push_back({{"time", time}, {"id", id}});
        time += 0.04f;
    }
    return triggers;
}

/// The zones of a track, spread over its length the same way on every track.
nlohmann::ordered_json ZoneData(const std::vector<float>& lanes) {
    using Json = nlohmann::ordered_json;
    // Six prizes from 0.2 to 0.7 go through the lanes in turn: with four lanes the fifth is back
    // in the first. The test for an empty list avoids a remainder by zero and puts the prize on
    // the centre line.
    Json prizes = Json::array();
    for (int i = 0; i < 6; ++i)
        prizes.push_back({{"time", 0.2f + 0.1f * static_cast<float>(i)},
                          {"offsetPos", Vec(lanes.empty() ? 0 : lanes[static_cast<std::size_t>(i) % lanes.size()], 0.5f, 0)}});
    // The variant is a position in checkpointVariants below: 0, named "Variant 1", has three
    // checkpoints and 1, named "Variant 2", has four.
    Json checkpoints = Json::array();
    for (float t : {0.3f, 0.6f, 0.85f}) checkpoints.push_back({{"time", t}, {"variant", 0}});
    for (float t : {0.2f, 0.4f, 0.6f, 0.8f}) checkpoints.push_back({{"time", t}, {"variant", 1}});
    Json bots = Json::array();
    for (int bot = 1; bot <= 3; ++bot)
        bots.push_back({{"time", 0.5f}, {"botId", bot}, {"weightDifferece", 1.0f}, {"parametersDifference", 1.05f}});
    // Lists are spelled out with Json::array because nlohmann reads a braced list of pairs that
    // begin with a string as an object.
    return {
        {"botNichtRoadTriggers", bots},
        {"brakeCarRoadTriggers", Json::array({{{"time", 0.8f}, {"size", Vec(35, 25, 30)}, {"resultSpeed", 15.0f}}})},
        {"playerNitroRoadTriggers", Json::array({{{"time", 0.25f}}, {{"time", 0.6f}}})},
        {"playerDriftRoadTriggers", Json::array({{{"time", 0.45f}, {"TrackDirection", 1}}, {{"time", 0.7f}, {"TrackDirection", -1}}})},
        {"prizeRoadTriggers", prizes},
        {"checkpointVariants", Json::array({{{"name", "Variant 1"}}, {{"name", "Variant 2"}}})},
        {"checkpointRoadTriggers", checkpoints},
        {"trafficRoadTriggers", Json::array({{{"time", 0.3f}}, {{"time", 0.55f}}})},
        {"tutorialRoadTriggers", TutorialTriggers()},
    };
}

/// Set 0 belongs to every set; the others are the sets the race generators name, the last one
/// the tutorial race's: a few slow cars, none on the player's lane 3 and none waiting.
nlohmann::ordered_json TrafficFile(std::size_t laneCount) {
    using Json = nlohmann::ordered_json;
    // A set's position here is the number its points carry as "variant". The loop below fills 1 to
    // 4 and kTutorialSet is 5, so a name inserted in the middle would shift points to the wrong
    // set.
    const char* sets[] = {"Undefined", "all_lanes_00", "all_lanes_01", "all_lanes_02", "opposite_in_lanes_12", "tutorial"};
    Json variants = Json::array();
    for (const char* name : sets) variants.push_back({{"name", name}});
    Json points = Json::array();
    const char* ids[] = {"traffic_sedan", "traffic_van", "traffic_truck", "traffic_bus"};
    for (int set = 1; set <= 4; ++set) {
        for (std::size_t lane = 0; lane < laneCount; ++lane) {
            // Only set 4 has oncoming cars, in lane_1 and lane_2; its other lanes run with the
            // player's direction.
            const bool opposite = set == 4 && lane < 2;
            for (int i = 0; i < 8; ++i) {
                // Cars of a lane are 0.1 apart, and each set and lane is shifted a little so that
                // neighbours do not stand side by side. Set 2, lane index 1, i = 3 gives 0.1 + 0.3
                // + 0.02 + 0.01 = 0.43. With four lanes the largest value is 0.89, still on the
                // track.
                const float time = 0.1f + 0.1f * static_cast<float>(i) + 0.02f * static_cast<float>(set - 1) +
                                   0.01f * static_cast<float>(lane);
                // Adding the lane to i starts each lane with another vehicle. Speed grows with the
                // lane, from 9 in lane_1 to 12 in lane_4, while oncoming cars all have 12.
                Json point = {{"variant", set},
                              {"trafficId", ids[(lane + static_cast<std::size_t>(i)) % 4]},
                              {"trajectoryId", "lane_" + std::to_string(lane + 1)},
                              {"time", time},
                              {"direction", opposite ? -1 : 1},
                              {"speed", opposite ? 12.0f : 9.0f + static_cast<float>(lane)}};
                // A few cars wait for the player to reach a release zone ahead of them.
                if (!opposite && (i == 3 || i == 6)) point["triggerId"] = i == 3 ? 0 : 1;
                // Ids 0 and 1 match the two trafficRoadTriggers of ZoneData, at 0.3 and 0.55. The
                // cars tied to them begin at 0.4 and 0.7 or later, past their zone; moving either
                // side must keep that order.
                points.push_back(point);
            }
        }
    }
    constexpr int kTutorialSet = 5;
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        // Index 2 is lane_3, which stays free in the tutorial. The other lanes get three cars
        // each, the last at 0.79 with four lanes.
        if (lane == 2) continue;
        for (int i = 0; i < 3; ++i)
            points.push_back({{"variant", kTutorialSet},
                              {"trafficId", ids[(lane + static_cast<std::size_t>(i)) % 4]},
                              {"trajectoryId", "lane_" + std::to_string(lane + 1)},
                              {"time", 0.2f + 0.25f * static_cast<float>(i) + 0.03f * static_cast<float>(lane)},
                              {"direction", 1},
                              {"speed", 8.0f}});
    }
    return {{"trafficVariants", variants}, {"trafficPoints", points}};
}

// Ten obstacles from 0.25 to 0.79 alternate between cone (type 0) and barrier (type 1) while going
// round the lanes. With four lanes, the first and third therefore get only cones and the others
// only barriers. All belong to variant 1, "var1"; "Undefined" has no points.
nlohmann::ordered_json ObstaclesFile(const std::vector<float>& lanes) {
    using Json = nlohmann::ordered_json;
    Json points = Json::array();
    const char* ids[] = {"cone", "barrier"};
    for (int i = 0; i < 10; ++i) {
        const float x = lanes.empty() ? 0 : lanes[static_cast<std::size_t>(i) % lanes.size()];
        points.push_back({{"variant", 1},
                          {"obstacleId", ids[i % 2]},
                          {"time", 0.25f + 0.06f * static_cast<float>(i)},
                          {"offsetPos", Vec(x, 0, 0)},
                          {"type", i % 2}});
    }
    return {{"obstacleVariants", Json::array({{{"name", "Undefined"}}, {{"name", "var1"}}})}, {"obstaclePoints", points}};
}

// The names become parts of paths, so separators of either kind are refused, and so is ".."
// anywhere, even inside "a..b".
bool SafeName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    const std::filesystem::path table = argv[1], sources = argv[2], out = argv[3];
    try {
        std::ifstream in(table);
        if (!in) throw std::runtime_error(table.string() + ": cannot be read");
        const nlohmann::json rows = nlohmann::json::parse(in);
        // Iterating a JSON object would quietly visit its values, so another shape is refused
        // before the loop.
        if (!rows.is_array()) throw std::runtime_error(table.string() + ": expected a list of track rows");
        for (const auto& row : rows) {
            // at() and get() throw on a missing key or a value that is no string, which ends in
            // the catch below.
            const std::string id = row.at("id").get<std::string>();
            const std::string scene = row.at("scene").get<std::string>();
            const std::string road = row.at("road").get<std::string>();
            if (!SafeName(id) || !SafeName(scene) || !SafeName(road))
                throw std::runtime_error(table.string() + ": track \"" + id + "\" has a name that is not a plain file name");
            const std::filesystem::path sourceFile = sources / (id + ".track");
            std::ifstream source(sourceFile);
            if (!source) throw std::runtime_error(sourceFile.string() + ": the track \"" + id + "\" has no source");
            const auto trackSource = track_tool::ReadSource(source, sourceFile.string());
            const auto lines = track_tool::BuildLines(trackSource);
            const std::filesystem::path folder = out / "Trajectories" / scene / road;
            // Two rows with the same scene and road share a folder, and the later one replaces the
            // files of the earlier.
            std::filesystem::create_directories(folder);
            WriteLine(folder / "center.bytes", lines.center);
            WriteLine(folder / "jitter.bytes", lines.jitter);
            // Files are numbered from 1, in line with the "lane_N" trajectory ids that TrafficFile
            // writes.
            for (std::size_t lane = 0; lane < lines.lanes.size(); ++lane)
                WriteLine(folder / ("lane_" + std::to_string(lane + 1) + ".bytes"), lines.lanes[lane]);
            // The zones and obstacles need the lane offsets to place things sideways; the traffic
            // needs only how many lanes there are.
            WriteText(folder / "data.json", ZoneData(trackSource.lanes).dump(1, '\t'));
            WriteText(folder / "traffic.json", TrafficFile(lines.lanes.size()).dump(1, '\t'));
            WriteText(folder / "obstacles.json", ObstaclesFile(trackSource.lanes).dump(1, '\t'));
        }
    } catch (const std::exception& e) {
        std::cerr << "track_tool: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
