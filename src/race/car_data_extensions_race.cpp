/** @file car_data_extensions_race.cpp A race member's rating. */
#include "race/car_data_extensions_race.h"

#include <stdexcept>

#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_params.h"

namespace CarDataExtensions {

// Reduces a race member to one rating number: the player's member is rated through its car, a
// bot's five values are scaled by their own and the clan coefficient and handed to CalculateCog.
int GetCog(const RaceMember& member) {
    if (!member.Parameters) throw std::logic_error("GET COG RACE MEMBER");
    if (member.MemberType == RaceMemberType::Player) return GetCog(member.CarData().get(), false, true);
    const RaceMemberParameters& p = *member.Parameters;
    // With 0.1 here, power, grip and nitro count 1.1 times, gearbox and weight 0.9 times.
    const float k = p.ClanCoeff;
    return CalculateCog(p.Power * p.PowerCoeff * (1 + k), (1 - k) * p.Gearbox * p.GearboxCoeff,
                        (1 + k) * p.Grip * p.GripCoeff, (1 - k) * p.Weight * p.WeightCoeff,
                        (1 + k) * p.Nitro * p.NitroCoeff);
}

}  // namespace CarDataExtensions
