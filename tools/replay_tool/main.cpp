/** @file main.cpp replay_tool: a replay for every name on a list, on every built-in track. */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "car/drive/race_action_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "race/generation/replay_utils.h"
#include "replay_session.h"
#include "state/global_data.h"

namespace {

// Records a replay file for every name on every row of a track table, or with --check compares the
// list of names with those the configuration asks for. Both ways run an Engine over a scratch data
// folder named after the process id, load the built-in configuration, and remove the folder once
// the engine is gone. Recording goes row by row and name by name, and each run gets a seed worked
// out from the base seed, scene, road and name. Failures are thrown and end in main with exit code
// 1.
constexpr std::uint64_t kDefaultSeed = 20241;

// Returns 2, so a wrong command line can be told from a failed run, which gives 1.
int Usage() {
    std::cerr << "usage: replay_tool TRACKS.json NAMES.txt ASSETS_DIR OUT_DIR [--seed N]\n"
                 "       replay_tool --check NAMES.txt ASSETS_DIR OUT_DIR\n"
                 "  drives every row of the Tracks table once per name of NAMES.txt (one a line, '#' comments)\n"
                 "  with the automatic driver from a fixed seed, and writes\n"
                 "  OUT_DIR/Replays/{scene}/{road}/{name}.json; the track lines are read from OUT_DIR\n"
                 "  --check fails, naming them, when the configuration's races or the tutorial name a\n"
                 "  replay that NAMES.txt does not record\n";
    return 2;
}

// Accepted names become parts of output paths, so separators and spaces are refused: "bob.1"
// passes, "a/b" does not. "." and ".." would pass the character test and are refused by
// themselves.
bool SafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The cast is needed because isalnum is undefined for negative char values, which bytes above
    // 127 can be.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

// Keeps the order of the file and any duplicates. One bad name rejects the whole list.
std::vector<std::string> ReadNames(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        // '#' starts a comment only as the first visible character. In "anna # fast" it stays part
        // of the name, which is then refused.
        if (first == std::string::npos || line[first] == '#') continue;
        // Trimming '\r' as well lets lists with Windows line ends through. For two spaces, "anna",
        // a space and '\r', first is 2 and the last kept index is 5, so the length is 5 - 2 + 1 =
        // 4.
        const std::string name = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        if (!SafeName(name)) throw std::runtime_error(file.string() + ": \"" + name + "\" is not a plain file name");
        names.push_back(name);
    }
    return names;
}

// Writes to a file beside the target and renames it over the target, so a write that fails halfway
// leaves the earlier file as it was.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out errors such as a full disk before the rename. The block then closes
        // the stream, so the finished file is the one renamed.
        if (!out.flush()) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, file);
}

// The names the game asks for that the list does not record; none when it records them all.
int Check(const std::filesystem::path& namesFile, const std::filesystem::path& assets, const std::filesystem::path& out) {
    // The list is read before the scratch folder is made, so a bad list leaves no folder behind.
    const std::vector<std::string> names = ReadNames(namesFile);
    // The process id keeps runs at the same time out of each other's folder.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("replay_tool_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    std::vector<std::string> missing;
    {
        // The block destroys the engine before its data folder is removed.
        engine::Engine engine(engine::Paths{data, assets, out});
        if (!GlobalData::LoadConfigurations(false, true) || !GlobalData::Configurations)
            throw std::runtime_error("the built-in configuration cannot be loaded");
        // Names must match exactly, including upper and lower case.
        for (const std::string& named : ReplayUtils::NamedReplays(*GlobalData::Configurations))
            if (std::find(names.begin(), names.end(), named) == names.end()) missing.push_back(named);
    }
    std::filesystem::remove_all(data);
    for (const std::string& name : missing)
        std::cerr << "replay_tool: the game names the replay \"" << name << "\", which " << namesFile.string()
                  << " does not record\n";
    return missing.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Recording with four paths also has an argc of 5, so this form has to be recognised first.
    if (argc == 5 && std::string(argv[1]) == "--check") {
        try {
            return Check(argv[2], argv[3], argv[4]);
        } catch (const std::exception& e) {
            std::cerr << "replay_tool: " << e.what() << "\n";
            return 1;
        }
    }
    // Four paths make 5 with the program name, and "--seed N" makes 7.
    if (argc != 5 && argc != 7) return Usage();
    std::uint64_t seed = kDefaultSeed;
    if (argc == 7) {
        const std::string flag = argv[5], value = argv[6];
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
        // from_chars stops at the first character that is not a digit, so "12x" is caught by
        // comparing end. An empty value, a minus sign or a number beyond 64 bits sets ec.
        if (flag != "--seed" || ec != std::errc() || end != value.data() + value.size()) return Usage();
    }
    const std::filesystem::path table = argv[1], namesFile = argv[2], assets = argv[3], out = argv[4];
    try {
        const std::vector<std::string> names = ReadNames(namesFile);
        std::ifstream in(table);
        if (!in) throw std::runtime_error(table.string() + ": cannot be read");
        // Malformed JSON throws here and is reported by the catch below.
        const nlohmann::json rows = nlohmann::json::parse(in);
        if (!rows.is_array()) throw std::runtime_error(table.string() + ": expected a list of track rows");

        const std::filesystem::path data = std::filesystem::temp_directory_path() / ("replay_tool_" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        // Every car of every run says the same about its values: each line once is enough.
        auto said = std::make_shared<std::set<std::string>>();
        // The sink stays set after the engine's block, so it holds its own share of the set of
        // lines. Messages of type Log are dropped, and only the other types reach the error
        // output.
        engine::Log::SetSink([said](engine::LogType type, const std::string& text) {
            if (type != engine::LogType::Log && said->insert(text).second) std::cerr << "replay_tool: " << text << "\n";
        });
        {
            engine::Engine engine(engine::Paths{data, assets, out});
            if (!GlobalData::LoadConfigurations(false, true) || !GlobalData::Configurations)
                throw std::runtime_error("the built-in configuration cannot be loaded");
            for (const auto& row : rows) {
                // at() throws when the member is missing and get() when it is not a string, so
                // either stops the whole run.
                const std::string scene = row.at("scene").get<std::string>();
                const std::string road = row.at("road").get<std::string>();
                // Both names become folders below and are tested before those are made. Rows are
                // tested as they are reached, so replays of earlier rows are already written when
                // a later row is refused.
                if (!SafeName(scene) || !SafeName(road))
                    throw std::runtime_error(table.string() + ": a track has a name that is not a plain file name");
                const std::filesystem::path folder = out / "Replays" / scene / road;
                std::filesystem::create_directories(folder);
                for (const std::string& name : names) {
                    // A name's position in the list is not part of its seed, so adding or
                    // reordering names does not change what the other runs are given. A name
                    // listed twice writes the same file twice.
                    const replay_tool::Run run{scene, road, name, replay_tool::RunSeed(seed, scene, road, name)};
                    // The ending is appended, not swapped in, so a name with a dot stays whole:
                    // "bob.1" becomes "bob.1.json".
                    WriteText(folder / (name + ".json"), RaceReplayFile::Write(replay_tool::Record(run)));
                }
            }
        }
        std::filesystem::remove_all(data);
    } catch (const std::exception& e) {
        std::cerr << "replay_tool: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
