/** @file pvp_slot_race.cpp Fuzz target: a saved PvP slot of arbitrary text to the PvP race, and the record it prints. */
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/configurations.h"
#include "profile/pvp_slot.h"
#include "profile/serialize_extensions.h"
#include "profile/user_data.h"
#include "race/generation/race_generators.h"
#include "race/race_record.h"
#include "state/global_data.h"

namespace {

// One car model with a card, a level and a track, so slots get past the model and card checks.
void Install() {
    auto config = std::make_shared<Configurations>();
    CarConfig car;
    car.id = "car_a";
    car.active = 1;
    car.enginePower = {100, 300};
    car.mass = {1000, 1200};
    config->Cars.push_back(car);
    CarUpgradeCardsConfig card;
    card.id = "uc_a";
    card.type = "engine";
    card.cardsPerLevel = {1, 2, 3, 4, 5};
    config->CarUpgradeCards.push_back(card);
    PlayerLevelConfig level;
    level.index = 1;
    config->Levels.push_back(level);
    TrackConfig track;
    track.id = "docks";
    track.scene = "Track_docks";
    track.road = "road_docks";
    track.race = track.ghostrun = track.drag = track.dragnrace = 1;
    config->Tracks.push_back(track);
    Configurations::Optimize(*config);
    GlobalData::Configurations = config;
    GlobalData::UserProfile = std::make_shared<UserData>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = (Install(), true);
    (void)installed;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto slot = SerializeExtensions::Deserialize<PvpSlot>(text);
    if (!slot) return 0;
    auto player = std::make_shared<DataModel::CarData>();
    player->Model = "car_a";
    const auto race = RaceGenerators::GeneratePvpRace(*slot, player);
    if (!race) return 0;
    // Whatever the save held, the race is one a record can carry and read back.
    try {
        RaceRecord::Read(RaceRecord::Write(*race), "pvp.race");
    } catch (const RaceRecord::RaceRecordError&) {
        __builtin_trap();
    }
    return 0;
}
