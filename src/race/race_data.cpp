/** @file race_data.cpp The member lists and the prize reset of a race description. */
#include "race/race_data.h"

// Derives member and car lists from a race's records and filters its prizes; the lists share those
// records, so a change made through a list reaches the race.
std::vector<std::shared_ptr<RaceMember>> RaceData::Members() const {
    std::vector<std::shared_ptr<RaceMember>> members = BotMembers;
    if (PlayerMember) members.push_back(PlayerMember);
    return members;
}

std::vector<std::shared_ptr<DataModel::CarData>> RaceData::PrerenderCars() const {
    std::vector<std::shared_ptr<DataModel::CarData>> cars;
    // Pushed even when null, so index 0 is always the player's slot and no bot moves into it.
    cars.push_back(PlayerMember ? PlayerMember->CarData() : nullptr);
    for (const auto& bot : BotMembers)
        if (bot && bot->CarData() && bot->IsGhost == CarVisualMode::DEFAULT) cars.push_back(bot->CarData());
    return cars;
}

void RaceData::ClearBonusPrizes() {
    std::erase_if(BonusPrizes, [](const RaceBonusPrize& prize) {
        return prize.id != RaceBonusPrize::TIME && prize.id != RaceBonusPrize::RAMP;
    });
}
