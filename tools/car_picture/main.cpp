/** @file main.cpp Writes a car's picture as a PNG file: a configured model's default look, or a car of a save. */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "car/look/places/prerender_car_place_controller.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "engine/engine.h"
#include "engine/image_conversion.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/global_settings.h"

namespace {

// Turns command-line options into one PNG picture of a car. After the options are checked, an
// engine is started on a data folder and the configuration is loaded, which has to come before the
// car is looked up. The car is either built from a configured model or picked from a save's cars,
// then rendered at the requested size and encoded. Each failure prints its reason to the error
// stream and ends the program with a non-zero status.
constexpr const char* kUsage = R"(usage: car_picture (--model ID | --data FOLDER --car CAR_ID) [--size N] OUT.png
  --model ID      the default look of a configured car model
  --data FOLDER   a data folder holding a save ("profile.save"), with
  --car CAR_ID    the id of one of its cars
  --size N        the picture's side in pixels (default 512)
exit status: 0 written, 1 the car or the file could not be made, 2 wrong usage.
)";

// Returns the exit status, so that a caller can report and leave in one statement.
int Usage(const std::string& why) {
    std::cerr << "car_picture: " << why << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string model, carId, out;
    std::filesystem::path data;
    int size = 512;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Advances i past the value, so the loop does not read it again as an option. At the end
        // of the line it gives empty text, which counts as not given for the text options and
        // becomes size 0, refused below.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--model") model = value();
        else if (arg == "--data") data = value();
        else if (arg == "--car") carId = value();
        else if (arg == "--size") size = std::atoi(value().c_str());
        else if (arg == "--help" || arg == "-h") return std::cout << kUsage, 0;
        else if (!arg.empty() && arg[0] == '-') return Usage("unknown option " + std::string(arg));
        else out = std::string(arg);
    }
    if (out.empty()) return Usage("no output file");
    // Both sides are equal when neither source is complete and also when both are. With --model
    // alone the test is false == true and passes; with nothing given it is true == true, and with
    // all three options false == false, and both are refused.
    if (model.empty() == (data.empty() || carId.empty())) return Usage("give either --model or --data with --car");
    if (size < 1 || size > 4096) return Usage("the size must be 1 to 4096");

    engine::Paths paths = engine::Paths::Defaults();
    // a picture of a model needs no data folder of the player's: use a scratch one
    paths.persistentDataPath = data.empty() ? std::filesystem::temp_directory_path() / "car_picture" : data;
    engine::Engine engine(paths);
    GlobalSettings::Initialize();
    if (!GlobalData::LoadConfigurations(false, true)) {
        std::cerr << "car_picture: the built-in configuration does not load\n";
        return 1;
    }
    std::shared_ptr<DataModel::CarData> car;
    if (!model.empty()) {
        for (const auto& config : GlobalData::Configurations->Cars)
            if (config.id == model) car = ConfigurationsExtensions::ToCarData(config);
        if (!car) return std::cerr << "car_picture: no car model \"" << model << "\"\n", 1;
        car->Id = model;
    } else {
        std::string error;
        // A null profile means failure, and the reason is then in error.
        auto profile = GlobalData::LoadProfile(error);
        if (!profile) return std::cerr << "car_picture: the save in " << data << " does not read: " << error << "\n", 1;
        // The list may hold null entries, which are skipped.
        for (const auto& c : profile->Cars)
            if (c && c->Id == carId) car = c;
        if (!car) return std::cerr << "car_picture: the save has no car \"" << carId << "\"\n", 1;
    }
    auto& place = PrerenderCarPlaceController::Create(engine);
    // Gives the newly created place one frame of a thirtieth of a second before the picture is
    // taken.
    engine.RunFixed(1, 1.0f / 30);
    const auto picture = place.CreateCarRender(*car, size);
    // A missing picture and a failed encoding both end up as no bytes, so one check covers them.
    const auto bytes = picture ? engine::ImageConversion::EncodeToPNG(*picture) : std::nullopt;
    if (!bytes) return std::cerr << "car_picture: the picture could not be made\n", 1;
    // Binary mode keeps the PNG bytes from being changed by newline translation.
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // A failed open or write leaves the stream in a failed state, so this single test after
    // flushing covers opening, writing and flushing.
    if (!file.flush()) return std::cerr << "car_picture: " << out << " cannot be written\n", 1;
    return 0;
}
