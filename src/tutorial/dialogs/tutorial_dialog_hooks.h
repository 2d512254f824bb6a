/** @file tutorial_dialog_hooks.h What the scripted tutorials reach above their layer, set by the garage. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace DataModel {
struct CarData;
}

namespace TutorialDialogHooks {

struct Hooks {
    /// Opens the car list ("CarList") at the model.
    std::function<void(const std::string& model)> openCarList;
    /// Opens the rank rewards ("RanksInfoDialog") of the car.
    std::function<void(std::shared_ptr<DataModel::CarData> car)> openRanksInfo;
    /// The configuration id of the first car of the car-state list the player can claim.
    std::function<std::optional<std::string>()> firstClaimableCar;
};

/// Unset members do nothing (no car list, no rank rewards, no claimable car).
Hooks& Get();

}  // namespace TutorialDialogHooks
