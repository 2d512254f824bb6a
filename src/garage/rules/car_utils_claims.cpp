/** @file car_utils_claims.cpp The claim check over all cars and the vinyl cache test. */
#include <algorithm>
#include <string>
#include <vector>

#include <filesystem>

#include "car/look/vinyl_texture_utils.h"
#include "config/configurations_extensions_cars.h"
#include "profile/car_data.h"
#include "engine/routine.h"
#include "garage/state/car_context_manager.h"
#include "garage/rules/car_data_extensions.h"
#include "garage/rules/car_utils.h"
#include "ui/screen_type.h"
#include "ui/ui_controller.h"

namespace CarUtils {

// The error code overload does not throw, so a path that cannot be examined counts as not cached,
// just like a target without a cache path.
bool AvailableOnDriveVynils(DataModel::VinylTargetType target, const DataModel::CarData& car) {
    const auto file = VinylTextureUtils::GetVinylCacheUri(target, car.Model.value_or(""));
    std::error_code error;
    return file && std::filesystem::exists(*file, error);
}

// The answer comes from the CanClaim flags of the car contexts, so the list has to be built and
// refreshed before the loop reads them. Without a manager nothing is claimable.
bool CanClaimCars() {
    if (!CarContextManager::IsInstantiated()) return false;
    CarContextManager* manager = CarContextManager::Instance();
    manager->BuildCarsIfEmpty();
    manager->RefreshCars();
    for (const auto& context : manager->cars)
        if (context && context->CanClaim) return true;
    return false;
}

engine::Routine CheckForClaimCars() {
    if (!CarContextManager::IsInstantiated()) co_return;
    // The models are copied out first, because the routine is suspended while each screen is open
    // and the context list may change in the meantime.
    std::vector<std::string> models;
    for (const auto& context : CarContextManager::Instance()->cars)
        if (context && context->CanClaim) models.push_back(context->Model);
    for (const std::string& model : models) {
        auto* ui = UiController::Instance();
        if (!ui) co_return;
        ScreenController* claim = ui->ShowScreen(ScreenType::CarClaim, model + ":free", true);
        if (!claim) co_return;
        auto handle = claim->GetHandle<ScreenController>();
        // The handle is captured by value, and the next model's screen opens only once it no
        // longer converts to true.
        co_yield engine::WaitWhile([handle] { return static_cast<bool>(handle); });
    }
}

}  // namespace CarUtils

namespace CarDataExtensions {

void AddExperience(DataModel::CarData& car, int amount) {
    // The sum is formed in the wider type so that it cannot overflow before the clamp: 2147483640
    // plus 100 is stored as 2147483647, and 5 plus -10 as 0.
    const long long sum = static_cast<long long>(car.FinishCount) + amount;
    car.FinishCount = static_cast<int>(std::clamp<long long>(sum, 0, 2147483647LL));
}

}  // namespace CarDataExtensions
