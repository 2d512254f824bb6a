/** @file main.cpp sound_clips: a silent 8 kHz mono WAV file for every clip the game plays by name. */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// Collects clip names and lengths from a text list and from the sound fields of a car table, then
// writes one silent WAV file for each distinct name. Both sources feed one map, the list first,
// and nothing is written until both have been read, so a bad list line or broken JSON leaves the
// output untouched. Errors are thrown and end in main as a message and status 1; an unfit name in
// the car table only gives a warning.
constexpr std::uint32_t kRate = 8000;  // one byte a sample: 8-bit mono
constexpr double kLoopSeconds = 2;

int Usage() {
    std::cerr << "usage: sound_clips CLIPS.txt CARS.json OUT_DIR\n"
                 "  writes OUT_DIR/Sounds/{name}.wav, silent, for every NAME SECONDS line of CLIPS.txt and\n"
                 "  every soundIdle, soundLaunch and soundGear of the Cars table (as loops)\n";
    return 2;
}

/// A clip name becomes a path below Sounds/: plain parts of letters, digits, '_' and '-' only.
bool SafeName(const std::string& name) {
    // The last character needs its own test: getline yields no empty part after a final '/', so
    // "a/" would pass the loop. An empty part in the middle, as in "a//b", is caught there.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::string part;
    std::istringstream parts(name);
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
        for (const char c : part)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    }
    return true;
}

void Le16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// Shifting writes the low byte first whatever the machine's own byte order: 8000, which is 0x1F40,
// becomes 40 1F 00 00.
void Le32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::string SilentWav(double seconds) {
    // Adding 0.5 rounds to the nearest sample instead of cutting off; 2 seconds give 16000.
    const auto samples = static_cast<std::uint32_t>(seconds * kRate + 0.5);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, then the samples and the pad byte. Two seconds give 16036.
    Le32(out, 36 + samples + (samples & 1));
    out += "WAVEfmt ";
    Le32(out, 16);
    Le16(out, 1);  // PCM
    Le16(out, 1);  // mono
    Le32(out, kRate);
    Le32(out, kRate);  // bytes a second
    Le16(out, 1);      // bytes a frame
    Le16(out, 8);      // bits a sample
    out += "data";
    Le32(out, samples);
    out.append(samples, static_cast<char>(0x80));  // the middle of unsigned 8-bit is silence
    // RIFF chunks start at even offsets, so an odd one gets a pad byte, which counts in the RIFF
    // size but not in the data size.
    if (samples & 1) out.push_back(0);
    return out;
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
    // A listed name may contain '/', so each file can need folders of its own.
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path temporary = file.string() + ".new";
    {
        // The block closes the stream before the rename. As the bytes go to a neighbouring ".new"
        // file first, a failed write leaves an earlier clip as it was.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    try {
        std::map<std::string, double> clips;
        std::ifstream list(argv[1]);
        if (!list) throw std::runtime_error(std::string(argv[1]) + ": cannot be read");
        std::string line;
        // Blank and comment lines are counted as well, so the number in an error message is the
        // line's place in the file.
        for (int number = 1; std::getline(list, line); ++number) {
            if (line.empty() || line.front() == '#') continue;
            std::istringstream fields(line);
            std::string name;
            // Must end up above 0 and at most 60. The test is written as !(seconds > 0), which
            // refuses NaN too.
            double seconds = 0;
            if (!(fields >> name >> seconds) || !SafeName(name) || !(seconds > 0) || seconds > 60)
                throw std::runtime_error(std::string(argv[1]) + ":" + std::to_string(number) + ": not NAME SECONDS");
            // A name listed twice keeps its last length.
            clips[name] = seconds;
        }
        std::ifstream carsFile(argv[2]);
        if (!carsFile) throw std::runtime_error(std::string(argv[2]) + ": cannot be read");
        const nlohmann::json cars = nlohmann::json::parse(carsFile);
        for (const auto& row : cars) {
            for (const char* field : {"soundIdle", "soundLaunch", "soundGear"}) {
                // A car without the field, or with null in it, is passed over without a message.
                if (!row.contains(field) || !row[field].is_string()) continue;
                const std::string name = row[field].get<std::string>();
                // The game refuses such a name and plays nothing; there is no file to write for it.
                if (name.empty() || name.find('/') != std::string::npos || !SafeName(name)) {
                    std::cerr << "sound_clips: car " << row.value("id", std::string("?")) << ": " << field << " '" << name
                              << "' is no plain clip name, skipped\n";
                    continue;
                }
                // emplace leaves an existing entry alone, so a length from the list wins over the
                // loop length, and cars that share a sound share one file.
                clips.emplace(name, kLoopSeconds);
            }
        }
        const std::filesystem::path out = std::filesystem::path(argv[3]) / "Sounds";
        for (const auto& [name, seconds] : clips) Write(out / (name + ".wav"), SilentWav(seconds));
        std::cout << "sound_clips: " << clips.size() << " clips in " << out.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "sound_clips: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
