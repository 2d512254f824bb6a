/** @file hub_car_carousel.cpp The cars browsed from the hub and the main menu, and their set-up checks. */
#include "career/hub_car_carousel.h"

#include <algorithm>

#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "garage/state/car_context_manager.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"

void HubCarCarousel::CheckAndSortCars() {
    if (!CarContextManager::IsInstantiated()) return;
    CarContextManager* manager = CarContextManager::Instance();
    if (manager->cars.empty()) manager->CreateListCars();
    // Only the number of cars is compared here. The list has to be complete before the two calls
    // below, which refresh and sort what it holds.
    if (manager->cars.size() != CarContextManager::CountListedCars()) manager->CreateListCars();
    manager->isNeedUpdate = true;
    manager->UpdatePropertiesAllCars();
    manager->SortCarsList();
}

// Copies the manager's list, so the carousel keeps its own order while the car contexts stay
// shared. A later sort or rebuild in the manager shows here only after another call; run
// `CheckAndSortCars` first.
void HubCarCarousel::CreateCarList() {
    cars = CarContextManager::IsInstantiated() ? CarContextManager::Instance()->cars
                                               : std::vector<std::shared_ptr<CarContextGlobal>>{};
    auto* p = GlobalData::Profile();
    auto firstOwned = [&]() -> int {
        for (std::size_t i = 0; i < cars.size(); ++i)
            if (cars[i] && cars[i]->IsClaimed) return static_cast<int>(i);
        return -1;
    };
    // The player's own record of an owned car, otherwise one built from the car's configuration,
    // so a default model can be shown before it is bought.
    auto showcase = [&](CarContextGlobal& c) -> std::shared_ptr<DataModel::CarData> {
        if (auto owned = c.GetCarData()) return owned;
        return ConfigurationsExtensions::ToShowcaseCarData(c.Source);
    };
    int index = -1;
    if (!defaultModel.empty()) {
        for (std::size_t i = 0; i < cars.size(); ++i)
            if (cars[i] && cars[i]->Model == defaultModel) index = static_cast<int>(i);
        // The default model changes only what is shown; the profile's active car stays as it was.
        if (index >= 0) player = showcase(*cars[static_cast<std::size_t>(index)]);
    } else if (p && !p->ActiveCarModel) {
        // A profile without an active car takes the first owned one, and the choice is written
        // back to the profile. No event is sent and no save is asked for here.
        index = firstOwned();
        if (index >= 0) {
            player = cars[static_cast<std::size_t>(index)]->GetCarData();
            p->ActiveCarModel = cars[static_cast<std::size_t>(index)]->Model;
        }
    } else if (p) {
        for (std::size_t i = 0; i < cars.size(); ++i)
            if (cars[i] && cars[i]->IsClaimed && cars[i]->Model == *p->ActiveCarModel) index = static_cast<int>(i);
        // The active model may be missing from the list or not owned; then the first owned car is
        // shown, and `ActiveCarModel` keeps its value.
        if (index < 0) index = firstOwned();
        if (index >= 0) player = cars[static_cast<std::size_t>(index)]->GetCarData();
    }
    // Without a match the earlier index and car stay. The index can then lie past the end of a
    // shorter new list, which is why `SelectEntry` and `SelectedIsClaimed` check the range.
    if (index >= 0) carIndex = index;
    // The wish holds for one call; left in place, it would override the active car at the next
    // set-up.
    defaultModel.clear();
}


// `player` and the profile are set before the events go out, because a listener such as the main
// menu reads `player` to show the new car. An index out of range or an empty entry changes
// nothing.
void HubCarCarousel::SelectEntry(std::size_t index) {
    if (index >= cars.size() || !cars[index]) return;
    carIndex = static_cast<int>(index);
    auto& entry = *cars[index];
    if (auto owned = entry.GetCarData()) {
        player = owned;
        if (auto* p = GlobalData::Profile()) p->ActiveCarModel = entry.Model;
        EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
        EventManager::DispatchEvent("SAVE_GAME");
    } else {
        // A car not owned is only looked at: the screens are told, but the active car stays and no
        // save is asked for.
        player = ConfigurationsExtensions::ToShowcaseCarData(entry.Source);
        EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    }
}

void HubCarCarousel::Prev() {
    if (cars.size() < 2) return;
    // With five cars, index 0 steps back to 4, and `Next` steps from 4 to 0.
    SelectEntry(carIndex <= 0 ? cars.size() - 1 : static_cast<std::size_t>(carIndex - 1));
}

void HubCarCarousel::Next() {
    if (cars.size() < 2) return;
    SelectEntry(static_cast<std::size_t>(carIndex + 1) >= cars.size() ? 0 : static_cast<std::size_t>(carIndex + 1));
}


bool HubCarCarousel::SelectedIsClaimed() const {
    return carIndex >= 0 && static_cast<std::size_t>(carIndex) < cars.size() && cars[static_cast<std::size_t>(carIndex)] &&
           cars[static_cast<std::size_t>(carIndex)]->IsClaimed;
}

namespace HubChecks {

void CheckNewChampionship(const OpenDialog& open) {
    const auto* p = GlobalData::Profile();
    if (!p) return;
    const DateTime reset = GameDateTime::GetLastDayChampionshipResetTime();
    // A run counts when it began before the last reset and after the time kept in
    // `newChampionshipDialogUpdate`. The return keeps several such runs from opening the dialog
    // more than once.
    for (const auto& [id, save] : p->ChampionshipSave)
        if (save.start < reset && save.start > p->newChampionshipDialogUpdate) {
            open(DialogNameConstants::NEW_CHAMPIONSHIP_DIALOG);
            return;
        }
}

void CheckNewSeason(const OpenDialog& open) {
    const auto* p = GlobalData::Profile();
    if (!p) return;
    const int season = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
    const auto& r = p->SeasonRecords;
    bool finished = false;
    // One season number below the current one in one of these lists is enough: in season 12 a list
    // of {11, 12} counts as finished, {12} does not.
    for (const auto* list : {&r.GarageCogParticipated, &r.CarCogParticipated, &r.LeaguePointsParticipated,
                             &r.ChampPointsParticipated, &r.ExperienceParticipated, &r.PvpParticipated})
        finished = finished || std::any_of(list->begin(), list->end(), [season](int s) { return s < season; });
    if (finished && p->newSeason != season) open(DialogNameConstants::NEW_SEASON_DIALOG);
}

void CheckNewArena(const OpenDialog& open) {
    const auto& user = GlobalData::UserProfile;
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    if (!user || !league) return;
    if (user->prevLeagueIndex < league->index) open(DialogNameConstants::ALERT_NEW_ARENA);
    // Stored after the comparison, which needs the old value. A fall is stored too, so going from
    // league 3 to 2 and back to 3 opens the alert again.
    user->prevLeagueIndex = league->index;
}

}  // namespace HubChecks
