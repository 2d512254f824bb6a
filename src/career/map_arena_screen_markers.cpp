/** @file map_arena_screen_markers.cpp The hub's markers, the selected car's upgrade information and the market timer. */
#include "career/map_arena_screen_controller.h"

#include <algorithm>
#include <cmath>

#include "career/day_markers.h"
#include "career/hub_marker_rules.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/constant_config_type.h"
#include "core/resources_manager.h"
#include "engine/ui/graphic.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_params.h"
#include "profile/data_model_utils_cards.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

// Without a loaded user profile the amount reads as 0, so callers can run before the profile
// exists.
int Resource(std::string_view id) {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, id) : 0;
}

// Linear search by id. The pointer refers to a row inside the live configuration, so use it at
// once and don't store it. It is null when there is no configuration or no matching row, and
// callers must check for that.
const ResourceConfig* ResourceRecord(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->Resources)
        if (row.id == id) return &row;
    return nullptr;
}

// Runs UpdatePropertiesAllCars before handing out the list, so the flags read from it are up to
// date. The vector is a copy, but its shared pointers lead to the manager's own contexts. Without
// a manager the list is empty.
std::vector<std::shared_ptr<CarContextGlobal>> Contexts() {
    if (!CarContextManager::IsInstantiated()) return {};
    CarContextManager* manager = CarContextManager::Instance();
    manager->UpdatePropertiesAllCars();
    return manager->cars;
}

// Unlike Contexts(), this does no property update and reads the flags as they were last computed.
// The manager keeps ownership of the returned context; null means no manager or no car with that
// model.
CarContextGlobal* ContextOf(const std::string& model) {
    if (!CarContextManager::IsInstantiated()) return nullptr;
    for (const auto& c : CarContextManager::Instance()->cars)
        if (c && c->Source.id == model) return c.get();
    return nullptr;
}

}  // namespace


// The counter counts cars, not reasons: a car that can be claimed and also upgraded adds 1. The
// background uses a narrower test, so a car whose only reason is CanTechUpgrade raises the counter
// but leaves the background off.
void MapArenaScreenController::UpdateCarListAndInventoryMarkers() {
    int listed = 0;
    bool background = false;
    bool install = false;
    for (const auto& c : Contexts()) {
        if (!c) continue;
        if (c->CanClaim || c->CanStarsUpgrade || c->CanTechInstall || c->CanTechUpgrade || c->IsRankPrizeAvailable) ++listed;
        background = background || c->CanClaim || c->CanStarsUpgrade || c->CanTechInstallNewCount > 0 ||
                     c->IsRankPrizeAvailable;
        install = install || c->CanTechInstallNewCount > 0;
    }
    context->CarListMarkerCount = listed;
    context->IsShowCarListMarkerCounter = listed > 0;
    context->IsShowCarListMarkerBackground = background;
    context->IsShowInstallPartMarker = install;
    const int inventory = HubMarkerRules::InventoryMarkerCount();
    context->InventoryMarkerCount = inventory;
    context->IsShowInventoryMarker = inventory > 0;
}

void MapArenaScreenController::UpdateCarRelatedMarkers() {
    const CarContextGlobal* c = player ? ContextOf(player->Model.value_or("")) : nullptr;
    // Adds up parts rather than cars: 2 new, 1 better and 3 upgradable parts give 6. With no
    // selected car or no context for it the sum is 0, which also hides the marker.
    const int sum = c ? c->CanTechInstallNewCount + c->CanTechInstallBetterCount + c->CanTechUpgradeCount : 0;
    context->UpgradeMarkerCount = sum;
    context->IsShowUpgradeMarker = sum > 0;
}

// Without a selected car or its stock configuration this returns early, and the context keeps the
// values of the previous call.
void MapArenaScreenController::UpdateUpgradeInfo() {
    if (!player) return;
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*player);
    if (!stock) return;
    const CarContextGlobal* c = ContextOf(stock->id);
    const int have = Resource(stock->blueprintId);
    const int need = c ? c->BlueprintsNeed : 0;
    const int stars = player->Stars;
    const bool maxed = stars >= stock->starsMax;
    if (const ResourceConfig* record = ResourceRecord(stock->blueprintId)) {
        context->BlueprintBackgroundIcon = "Sprites/" + record->imageBackground;
        context->BlueprintIcon = "Sprites/" + record->image;
    }
    // With 12 blueprints of 30 the text is "12/30" and the progress below is 0.4. At the star
    // limit only the text changes to "MAX"; the progress is still computed from the counts.
    context->BlueprintDescription = maxed ? "MAX" : std::to_string(have) + "/" + std::to_string(need);
    // Nothing needed shows full, as the upgrade cards screen does.
    context->BlueprintProgress = need <= 0 ? 1.0f : static_cast<float>(have) / static_cast<float>(need);
    if (const CarClassConfig* cclass = ConfigurationsExtensions::GetClassConfiguration(*stock)) {
        context->ClassIcon = "Sprites/" + cclass->icon;
        context->CarClassText = LocalizationManager::Get(cclass->name);
    }
    // The five star colours are separate properties; the pointer array lets one loop set them.
    // With 3 stars, the first three turn white and the last two black.
    engine::ui::ObservableProperty<engine::ui::Color>* colours[] = {&context->StarColor1, &context->StarColor2,
                                                                    &context->StarColor3, &context->StarColor4,
                                                                    &context->StarColor5};
    for (int k = 1; k <= 5; ++k)
        *colours[k - 1] = stars >= k ? engine::ui::Color{1, 1, 1, 1} : engine::ui::Color{0, 0, 0, 1};
    context->ShowBlueprintsMarker = !maxed && have >= need;
    // Claimability comes from the carousel entry at carIndex, not from player. The check for a
    // negative index must come before the cast, which would turn it into a huge unsigned number.
    const bool claimable = carIndex >= 0 && static_cast<std::size_t>(carIndex) < cars.size() &&
                           cars[static_cast<std::size_t>(carIndex)] && cars[static_cast<std::size_t>(carIndex)]->CanClaim;
    context->CanClaim = claimable;
    // The league hint is written only for a car that can't be claimed; otherwise the text is left
    // as it was.
    if (!claimable)
        context->BlueprintInfoText = LocalizationManager::Get("can_find_in_league") + " " + std::to_string(stock->leagueLock);
    const int cog = CarDataExtensions::GetCog(player.get(), false, true);
    const int low = CarDataExtensions::GetCogMin(*player);
    const int high = CarDataExtensions::GetCogMax(*player);
    // Position of the current cog within the car's own range: a cog of 300 between 200 and 600
    // gives 0.25. Equal bounds give 0 and avoid a division by zero, and the clamp keeps values
    // outside the range within 0 to 1.
    const float fraction =
        high == low ? 0.0f : std::clamp(static_cast<float>(cog - low) / static_cast<float>(high - low), 0.0f, 1.0f);
    context->UpgradeProgress = fraction;
    context->UpgradeProgressText = HubMarkerRules::PercentText(fraction);
    const auto* p = GlobalData::Profile();
    // The card list sets the number of passes, and the view lists may be shorter or hold dead
    // handles, so both views are checked separately before each use.
    for (std::size_t i = 0; i < player->UpgradeCards.size(); ++i) {
        auto* background = i < slotsBg.size() ? slotsBg[i].Get() : nullptr;
        auto* level = i < slotsLv.size() ? slotsLv[i].Get() : nullptr;
        const auto& id = player->UpgradeCards[i];
        // An empty slot must be reset explicitly, because the same views still show the card of
        // the car selected before.
        if (!id) {
            if (background) {
                background->sprite = nullptr;
                background->color = engine::ui::Color{1, 1, 1, 0.5f};
            }
            if (level) level->text.clear();
            continue;
        }
        const ResourceConfig* record = ResourceRecord(*id);
        if (background) {
            background->sprite =
                record ? ResourcesManager::Load<engine::Sprite>("Sprites/" + record->imageBack) : nullptr;
            background->color = engine::ui::Color{1, 1, 1, 1};
        }
        // Level 1 is shown when there is no profile or the profile has no card with this id.
        int shown = 1;
        if (p)
            for (const auto& card : p->CarUpgradeCards)
                if (card.Id == *id) shown = DataModelUtils::GetLevel(card);
        if (level) level->text = std::to_string(shown);
    }
    context->USlot6Locked = false;
}

// This also writes to the profile: an owned car without a progress entry gets one here. Later
// calls find that entry, so repeating the update adds no duplicates.
void MapArenaScreenController::UpdateMonoseriesMarkers() {
    const auto& user = GlobalData::UserProfile;
    auto* p = GlobalData::Profile();
    const auto& config = GlobalData::Configurations;
    if (!user || !p || !config) return;
    int sum = 0;
    int ready = 0;
    for (const auto& car : user->Cars) {
        if (!car) continue;
        const std::string model = car->Model.value_or("");
        auto progress = std::find_if(p->MonoSeriesData.begin(), p->MonoSeriesData.end(),
                                     [&model](const auto& m) { return m.carModel.value_or("") == model; });
        if (progress == p->MonoSeriesData.end()) {
            DataModel::MonoSeriesProgressData entry;
            entry.carModel = model;
            p->MonoSeriesData.push_back(entry);
            // push_back may reallocate the vector and invalidate the iterator, so it is taken
            // again from the new end.
            progress = p->MonoSeriesData.end() - 1;
        }
        const int cog = CarDataExtensions::GetCog(car.get(), false, true);
        int reached = 0;
        // The last matching row in table order wins. With first cog values 100, 200 and 300 for
        // ids 1, 2 and 3, a cog of 250 gives 2. Rows without cog values are skipped, and 0 means
        // nothing was reached.
        for (const auto& row : config->MonoSeries)
            if (!row.cog.empty() && cog >= row.cog.front()) reached = row.id;
        // The floor at 0 stops a car whose finishedId exceeds what its cog reaches now from
        // reducing the total of the other cars.
        sum += std::max(0, reached - progress->finishedId);
        // With lastId and finishedId both 1 and 2 reached, the car counts as ready. With lastId 2
        // and finishedId 1 it doesn't, though it may still add to the sum.
        if (progress->lastId == progress->finishedId && progress->lastId < reached) ++ready;
    }
    context->IsMonoSeriesBackgroundMarker = ready > 0;
    context->IsMonoSeriesCounterMarker = sum > 0;
    context->MonoSeriesCounterMarker = sum;
}

void MapArenaScreenController::UpdateSeasonButtonMarker() {
    const auto* p = GlobalData::Profile();
    if (!p) return;
    const int season = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
    const auto& r = p->SeasonRecords;
    bool finished = false;
    // One entry from an earlier season in one of these lists is enough: in season 12 an 11 sets
    // the marker, a 12 doesn't.
    for (const auto* list : {&r.LeaguePointsParticipated, &r.ChampPointsParticipated, &r.ExperienceParticipated,
                             &r.CarCogParticipated, &r.GarageCogParticipated})
        finished = finished || std::any_of(list->begin(), list->end(), [season](int s) { return s < season; });
    context->IsSeasonMarkerButton = finished;
}

// A mission counts once its progress equals the maximum, so 5 of 5 counts and 4 of 5 doesn't.
// Without a profile the counter is reset to 0.
void MapArenaScreenController::UpdateRaceSponsoredPrizedMarker() {
    const auto* p = GlobalData::Profile();
    const int count = p ? static_cast<int>(std::count_if(p->MissionsSponsored.begin(), p->MissionsSponsored.end(),
                                                         [](const auto& m) { return m.progress >= m.maxProgress; }))
                        : 0;
    context->RaceSponsoredPrizesMarkerCounter = count;
    context->IsRaceSponsoredPrizesMarkerCounter = count > 0;
}

void MapArenaScreenController::UpdateChallengeMarkers() {
    const int count = DayMarkers::GetCountChallengeMarker();
    context->ChallengeMarkerCount = count;
    context->IsShowChallengeMarker = count > 0;
}

void MapArenaScreenController::UpdateTournamentMarkers() {
    const int count = DayMarkers::GetCountTournamentMarker();
    context->TournamentMarkerCount = count;
    context->IsShowTournamentMarker = count > 0;
}

void MapArenaScreenController::UpdateFreeCrateTimer() {
    bool shine = false;
    // The call comes before shine is read, since it takes the flag as an argument along with
    // returning the count.
    const int count = HubMarkerRules::MarketMarkerCount(shine);
    context->MarketMarkerCount = count;
    context->IsShowMarketShine = shine;
    context->IsShowMarketMarker = count > 0;
}

void MapArenaScreenController::UpdateAdsButton() {
    const auto* p = GlobalData::Profile();
    const int limit = ConfigurationsExtensions::GetConstantInt(DataModel::Constants::ConstantConfigType::ads_per_day);
    // Without a profile no ads count as watched. With a limit of 10 and 3 watched the counter
    // shows "7"; at 10 watched the button flag turns off.
    const int watched = p ? p->RewardedAdsTimesDay : 0;
    context->IsAdsButton = watched < limit;
    context->AdsButtonCounter = std::to_string(limit - watched);
}

// The list markers go first because they update the properties of all cars, which the next two
// calls then read through ContextOf.
void MapArenaScreenController::UpdateMarkersAfterRedraw() {
    UpdateCarListAndInventoryMarkers();
    UpdateCarRelatedMarkers();
    UpdateUpgradeInfo();
}

// Updates once straight away, then every second. The loop has no exit of its own, so the routine
// runs until it is stopped from outside; the yield is what returns control to the engine between
// passes.
engine::Routine MapArenaScreenController::MarketTimerRoutine() {
    for (;;) {
        UpdateFreeCrateTimer();
        co_yield engine::WaitForSeconds{1};
    }
}

// A tech change can move the car's cog, which feeds both the upgrade progress and the monoseries
// rows reached, so those are recomputed along with the list markers.
void MapArenaScreenController::OnCarTechUpdated(Events::Event&) {
    UpdateUpgradeInfo();
    UpdateCarListAndInventoryMarkers();
    UpdateMonoseriesMarkers();
}
void MapArenaScreenController::OnSeasonAndChampionshipUpdated(Events::Event&) { UpdateSeasonButtonMarker(); }
void MapArenaScreenController::OnRaceSponsoredMissionsUpdate(Events::Event&) { UpdateRaceSponsoredPrizedMarker(); }
void MapArenaScreenController::OnAdsMarkerUpdate(Events::Event&) { UpdateAdsButton(); }
