/** @file recipient_reserved_prizes_controller.cpp Paying reserved race prizes. */
#include "economy/recipient_reserved_prizes_controller.h"

#include <string>
#include <vector>

#include "config/configurations.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace {

const ResourceConfig* Record(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->Resources)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

void RecipientReservedPrizesController::OnEnable() {
    if (ApplyReservedPrizes()) StartRoutine(AnnounceLeaguePoints());
}

engine::Routine RecipientReservedPrizesController::AnnounceLeaguePoints() {
    co_yield nullptr;
    EventManager::DispatchEvent("LEAGUE_RATING_UPDATED");
}

bool RecipientReservedPrizesController::ApplyReservedPrizes() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData || user->UserProfileData->ReservedPrizes.empty()) return false;
    auto& p = *user->UserProfileData;
    bool paid = false;
    bool carChanged = false;
    bool leaguePoints = false;
    std::vector<std::string> done;
    for (const auto& [id, amount] : p.ReservedPrizes) {
        const ResourceConfig* record = Record(id);
        if (!record) {
            Console::Warning("[ReservedPrizes] \"" + id + "\" names no resource; it stays reserved");
            continue;
        }
        if (record->type == "crate" || record->type == "key") continue;
        if (id == DataModel::Constants::ResourceIdConstants::EXPERIENCE_CAR) {
            auto car = UserProfileExtensions::GetActiveCar(*user);
            if (!car) continue;
            CarDataExtensions::AddExperience(*car, amount);
            for (auto& reward : p.SeriesCarRewards)
                if (car->Model && reward.CarModel == car->Model) reward.FinishCounter += amount;
            carChanged = true;
        } else {
            UserProfileExtensions::AddResource(*user, id, amount, "race", "na");
            if (id == DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS) leaguePoints = true;
        }
        done.push_back(id);
        paid = true;
    }
    for (const auto& id : done) p.ReservedPrizes.erase(id);
    if (!paid) return false;
    if (carChanged) EventManager::DispatchEvent("CAR_RANK_UPDATED");
    EventManager::DispatchEvent("SAVE_GAME");
    return leaguePoints;
}
