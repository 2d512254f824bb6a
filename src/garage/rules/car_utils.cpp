/** @file car_utils.cpp Claims, star readiness, the garage marker and the routines that lead to the claim screen. */
#include "garage/rules/car_utils.h"

#include <cstddef>
#include <vector>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "garage/state/car_context_manager.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace CarUtils {
namespace {

// A star index outside the list (a car at no stars, or past the table) needs what cannot be held.
bool Reaches(int held, const std::vector<int>& perStar, int star) {
    // Holding exactly the price is enough. The sign test has to come before the cast, which would
    // turn -1 into a huge index. With prices {10, 20, 40}, star 1 needs 20 held, while star 3 or
    // -1 gives false however much is held.
    return star >= 0 && static_cast<std::size_t>(star) < perStar.size() && held >= perStar[static_cast<std::size_t>(star)];
}

// An empty id is refused up front, otherwise it would match the first row that has no blueprint.
// The pointer leads into the configuration table, so it is good only while that table stands
// unchanged.
const CarConfig* RowOfBlueprint(const std::string& blueprintId) {
    if (!GlobalData::Configurations || blueprintId.empty()) return nullptr;
    for (const CarConfig& row : GlobalData::Configurations->Cars)
        if (row.blueprintId == blueprintId) return &row;
    return nullptr;
}

// The result shares ownership with the profile. Null entries are skipped, and a car without a
// model matches no name.
std::shared_ptr<DataModel::CarData> OwnedCar(const UserData& profile, const std::string& model) {
    for (const auto& car : profile.Cars)
        if (car && car->Model == model) return car;
    return nullptr;
}

// The two cases read different entries: with prices {10, 20, 40}, an active car at star 1 needs 20
// for its next star, while an inactive one at star 1 reads entry 0 and needs 10.
bool CarCanImprove(UserData& profile, const DataModel::CarData& car) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    // Reading a resource creates it: a model without a blueprint resource must not add an empty one.
    if (!stock || stock->blueprintId.empty()) return false;
    const int held = UserProfileExtensions::GetResource(profile, stock->blueprintId);
    if (car.IsActive) return car.Stars < stock->starsMax && Reaches(held, stock->blueprintsPerStar, car.Stars);
    return Reaches(held, stock->blueprintsPerStar, car.Stars - 1);
}

// The argument is taken by value so that it lives in the coroutine's own frame across the wait for
// the splash. Without a splash controller the screen is opened directly.
engine::Routine OpenClaimBehindSplash(std::string argument) {
    if (SplashScreenController* splash = SplashScreenController::Instance())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    if (UiController* ui = UiController::Instance()) ui->ShowScreen(ScreenType::CarClaim, argument, true);
}

}  // namespace

bool GetCanClaimCar(const std::string& blueprintId) {
    const CarConfig* row = RowOfBlueprint(blueprintId);
    UserData* profile = GlobalData::UserProfile.get();
    // A switched-off row is no car of the game, so its blueprints claim nothing.
    if (!row || row->active <= 0 || !profile || OwnedCar(*profile, row->id)) return false;
    // The resource is read only once the row is known, so an unknown id adds no empty resource to
    // the profile. Default stars of 1 read the first price; default stars of 0 give index -1 and
    // no claim.
    return Reaches(UserProfileExtensions::GetResource(*profile, blueprintId), row->blueprintsPerStar, row->starsDefault - 1);
}

bool CanClaimCars() {
    if (!GlobalData::Configurations) return false;
    for (const CarConfig& row : GlobalData::Configurations->Cars)
        if (row.active != 0 && GetCanClaimCar(row.blueprintId)) return true;
    return false;
}

bool GetCanStarUpgrade(const std::string& blueprintId) {
    const CarConfig* row = RowOfBlueprint(blueprintId);
    UserData* profile = GlobalData::UserProfile.get();
    if (!row || !profile) return false;
    const auto car = OwnedCar(*profile, row->id);
    if (!car) return false;
    // The current star count is itself the index of the next star's price, so a car with two stars
    // reads entry 2. The end of the price list is the limit here, not starsMax.
    return Reaches(UserProfileExtensions::GetResource(*profile, blueprintId), row->blueprintsPerStar, car->Stars);
}

bool GetGarageMarker() {
    bool marker = false;
    if (UserData* profile = GlobalData::UserProfile.get(); profile && GlobalData::Configurations)
        for (const auto& car : profile->Cars)
            if (car && CarCanImprove(*profile, *car)) {
                marker = true;
                break;
            }
    // This part runs even when the marker is already set, because it also refreshes the car
    // states; the CanClaim flags are read only after that update.
    if (CarContextManager::IsInstantiated()) {
        CarContextManager* manager = CarContextManager::Instance();
        if (manager->cars.empty()) manager->CreateListCars();
        manager->UpdatePropertiesAllCars();
        for (const auto& context : manager->cars)
            if (!marker && context && context->CanClaim) marker = true;
    }
    return marker;
}

// The origin is looked up by blueprint id, while the argument carries the model id. No profile, no
// entry or an empty entry all leave "free".
std::string ClaimScreenArgument(const CarConfig& car) {
    std::string origin = "free";
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData) {
        const auto& first = user->UserProfileData->FirstBlueprintsPrice;
        if (auto it = first.find(car.blueprintId); it != first.end() && !it->second.empty()) origin = it->second;
    }
    return car.id + ":" + origin;
}

engine::Routine CheckForClaimCars() {
    if (!GlobalData::Configurations) co_return;
    // One claim screen at most is opened per run: the routine ends right after the yield, so the
    // loop never steps on through the table after a suspension.
    for (const CarConfig& row : GlobalData::Configurations->Cars)
        if (row.active != 0 && GetCanClaimCar(row.blueprintId)) {
            co_yield OpenClaimBehindSplash(ClaimScreenArgument(row));
            co_return;
        }
}

engine::Routine CheckBlueprintsForClaimCars(std::vector<std::string> resourceIds) {
    for (const std::string& id : resourceIds) {
        if (!GetCanClaimCar(id)) continue;
        const CarConfig* row = RowOfBlueprint(id);
        if (!row) co_return;
        co_yield OpenClaimBehindSplash(ClaimScreenArgument(*row));
        co_return;
    }
}

}  // namespace CarUtils
