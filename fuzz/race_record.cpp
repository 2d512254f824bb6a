/** @file race_record.cpp Fuzz target: arbitrary text to the race record reader, and what it reads back. */
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/configurations.h"
#include "race/race_record.h"
#include "race/race_setup_check.h"
#include "state/global_data.h"

namespace {

// Two car models and a track row, so records get past the model and track checks.
void InstallConfiguration() {
    auto config = std::make_shared<Configurations>();
    for (const char* id : {"car_a", "car_b"}) {
        CarConfig car;
        car.id = id;
        car.active = 1;
        car.enginePower = {100, 300};
        car.mass = {1000, 1200};
        config->Cars.push_back(car);
    }
    TrackConfig track;
    track.id = "docks";
    track.scene = "Track_docks";
    track.road = "road_docks";
    config->Tracks.push_back(track);
    Configurations::Optimize(*config);
    GlobalData::Configurations = config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = (InstallConfiguration(), true);
    (void)installed;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<RaceData> race;
    try {
        race = RaceRecord::Read(text, "fuzz.race");
    } catch (const RaceRecord::RaceRecordError&) {
        return 0;
    }
    // A record that reads prints as one that reads back as the same race.
    const std::string again = RaceRecord::Write(*race);
    try {
        auto reread = RaceRecord::Read(again, "again.race");
        if (!RaceRecord::SameRace(*race, *reread) || RaceRecord::Write(*reread) != again) __builtin_trap();
    } catch (const RaceRecord::RaceRecordError&) {
        __builtin_trap();
    }
    // The set-up's own check takes every record the reader lets through, with a fault or none.
    (void)RaceSetupCheck::Check(*race, "fuzz.race");
    return 0;
}
