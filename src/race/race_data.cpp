/** @file race_data.cpp The member list and the prize reset of a race description. */
#include "race/race_data.h"

std::vector<std::shared_ptr<RaceMember>> RaceData::Members() const {
    std::vector<std::shared_ptr<RaceMember>> members = BotMembers;
    if (PlayerMember) members.push_back(PlayerMember);
    return members;
}

void RaceData::ClearBonusPrizes() {
    std::erase_if(BonusPrizes, [](const RaceBonusPrize& prize) {
        return prize.id != RaceBonusPrize::TIME && prize.id != RaceBonusPrize::RAMP;
    });
}
