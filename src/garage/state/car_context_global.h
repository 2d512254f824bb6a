/** @file car_context_global.h The derived state of one car model known to the game. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

struct CarConfig;
namespace DataModel {
struct CarData;
}

/// One per car model of the configuration. Holds what other screens read of the garage's
/// derived state: so far whether the model can be claimed.
class CarContextGlobal {
public:
    explicit CarContextGlobal(std::string model) : Model(std::move(model)) {}

    /// The car model's identifier.
    std::string Model;
    /// The player may claim this car now; refreshed by `UpdateProperties`.
    bool CanClaim = false;
    /// The player owns the car (an active record of the model in the profile); refreshed by
    /// `UpdateProperties`.
    bool IsClaimed = false;

    /// The car's configuration row; null when the loaded configuration lacks the model.
    const CarConfig* Source() const;
    /// The player's record of the car; null when the car is not owned.
    std::shared_ptr<DataModel::CarData> GetCarData() const;

    /// Recomputes the derived state from the loaded profile and configuration.
    void UpdateProperties();

    /// Decides `CanClaim`. The claim offer belongs to the garage's claim screens, which install
    /// their rule here; until one is installed no car can be claimed.
    static inline std::function<bool(const CarContextGlobal&)> ClaimRule;
};
