/** @file main.cpp track_tool: the track lines of every built-in track, written as the game reads them. */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "race/track/trajectory_serializer.h"
#include "track_source.h"

namespace {

int Usage() {
    std::cerr << "usage: track_tool TRACKS.json SOURCES_DIR OUT_DIR\n"
                 "  writes OUT_DIR/Trajectories/{scene}/{road}/{center,jitter,lane_1..lane_4}.bytes for every\n"
                 "  row of the Tracks table, from SOURCES_DIR/{id}.track\n";
    return 2;
}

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
        if (!rows.is_array()) throw std::runtime_error(table.string() + ": expected a list of track rows");
        for (const auto& row : rows) {
            const std::string id = row.at("id").get<std::string>();
            const std::string scene = row.at("scene").get<std::string>();
            const std::string road = row.at("road").get<std::string>();
            if (!SafeName(id) || !SafeName(scene) || !SafeName(road))
                throw std::runtime_error(table.string() + ": track \"" + id + "\" has a name that is not a plain file name");
            const std::filesystem::path sourceFile = sources / (id + ".track");
            std::ifstream source(sourceFile);
            if (!source) throw std::runtime_error(sourceFile.string() + ": the track \"" + id + "\" has no source");
            const auto lines = track_tool::BuildLines(track_tool::ReadSource(source, sourceFile.string()));
            const std::filesystem::path folder = out / "Trajectories" / scene / road;
            std::filesystem::create_directories(folder);
            WriteLine(folder / "center.bytes", lines.center);
            WriteLine(folder / "jitter.bytes", lines.jitter);
            for (std::size_t lane = 0; lane < lines.lanes.size(); ++lane)
                WriteLine(folder / ("lane_" + std::to_string(lane + 1) + ".bytes"), lines.lanes[lane]);
        }
    } catch (const std::exception& e) {
        std::cerr << "track_tool: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
