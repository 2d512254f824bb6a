/** @file car_utils.h Rules over all of the player's cars. */
#pragma once

#include <memory>

#include "config/car_records.h"
#include "engine/routine.h"
#include "profile/car_data.h"

struct CarConfig;
namespace DataModel {
struct CarData;
enum class VinylTargetType;
}

namespace CarUtils {

/// Whether the garage has something to improve or claim: an active car below its maximum stars
/// whose blueprints reach its next star, a car not yet active whose blueprints reach the entry
/// of its current star minus one, or a car model that can be claimed. Builds the car contexts
/// when there are none and refreshes them all.
bool GetGarageMarker();
/// A new active car of the model at its default stars, its body in one of the model's body paints
/// drawn through the seeded source. It is nobody's saved car: its `Id` is a new one drawn from the
/// seeded source and its fuel time stamp the clock's zero.
std::shared_ptr<DataModel::CarData> GenerateCar(const CarConfig& model);

/// Whether the merged vinyl texture of that target of the car is already in the cache.
bool AvailableOnDriveVynils(DataModel::VinylTargetType target, const DataModel::CarData& car);
/// Some car context can be claimed now (contexts built and refreshed first).
bool CanClaimCars();
/// Opens the car claim screen for each claimable car in turn, each once the last has closed.
engine::Routine CheckForClaimCars();

}  // namespace CarUtils
