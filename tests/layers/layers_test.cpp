// Every file under src/ includes only headers of its own layer and the layers below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom to top; folders on one row are one layer and may include each other. The subsystems are
// each a layer of their own, so one may call a higher one only through the bus, a registered
// interface or a screen opened by name.
const std::vector<std::vector<std::string>> kLayers = {
    {"engine"},
    {"core"},
    {"platform"},
    {"state", "profile", "config"},
    {"ui"},
    {"services"},
    {"server"},
    {"economy"},
    {"car"},
    {"cameras"},
    {"audio"},
    {"tutorial"},
    {"garage"},
    {"styling"},
    {"race"},
    {"campaign"},
    {"competition"},
    {"career"},
    {"debug"},
    {"app"},
};

// Includes that climb a layer and stay, each with its reason: "file -> header".
const std::map<std::string, std::string> kAllowed = {};

std::map<std::string, int> Ranks() {
    std::map<std::string, int> ranks;
    for (int i = 0; i < static_cast<int>(kLayers.size()); ++i)
        for (const auto& folder : kLayers[i]) ranks[folder] = i;
    return ranks;
}

fs::path SourceRoot() { return fs::path(NIGHTLANE_SOURCE_DIR) / "src"; }

std::string TopFolder(const std::string& relative) { return relative.substr(0, relative.find('/')); }

struct Include {
    std::string file;
    int line;
    std::string header;
};

std::vector<Include> IncludesOf(const fs::path& path, const std::string& relative) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> found;
    std::ifstream in(path);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (std::regex_search(text, match, kInclude)) found.push_back({relative, line, match[1]});
    }
    return found;
}

std::vector<std::string> GameFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(fs::relative(entry.path(), SourceRoot()).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Layers, EveryFolderUnderSrcHasALayer) {
    const auto ranks = Ranks();
    std::set<std::string> missing;
    for (const auto& file : GameFiles())
        if (file.find('/') != std::string::npos && !ranks.count(TopFolder(file))) missing.insert(TopFolder(file));
    for (const auto& folder : missing) ADD_FAILURE() << "src/" << folder << "/ has no place in the layer order";
}

TEST(Layers, NoFileIncludesAHeaderOfAHigherLayer) {
    const auto ranks = Ranks();
    const int top = static_cast<int>(kLayers.size());
    int checked = 0;
    for (const auto& file : GameFiles()) {
        // src/main.cpp is the program, above every layer.
        const bool inFolder = file.find('/') != std::string::npos;
        const auto own = ranks.find(TopFolder(file));
        const int rank = inFolder ? (own == ranks.end() ? top : own->second) : top;
        for (const auto& include : IncludesOf(SourceRoot() / file, file)) {
            const auto target = ranks.find(TopFolder(include.header));
            if (include.header.find('/') == std::string::npos || target == ranks.end()) continue;
            ++checked;
            if (target->second <= rank || kAllowed.count(file + " -> " + include.header)) continue;
            ADD_FAILURE() << "src/" << include.file << ":" << include.line << " includes \"" << include.header
                          << "\" of a higher layer";
        }
    }
    // A tree the test could not read would pass it empty.
    EXPECT_GT(checked, 1000);
}

TEST(Layers, EveryAllowedIncludeStillExists) {
    for (const auto& [pair, reason] : kAllowed) {
        const std::string file = pair.substr(0, pair.find(" -> "));
        const std::string header = pair.substr(pair.find(" -> ") + 4);
        bool present = false;
        if (fs::exists(SourceRoot() / file))
            for (const auto& include : IncludesOf(SourceRoot() / file, file)) present |= include.header == header;
        EXPECT_TRUE(present) << pair << " is allowed (" << reason << ") but no longer included: drop it from the list";
    }
}

}  // namespace
