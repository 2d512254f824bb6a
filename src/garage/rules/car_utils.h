/** @file car_utils.h Rules over all of the player's cars: claims and stars, rival looks, the autorace, car pictures. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/car_records.h"
#include "engine/routine.h"
#include "profile/car_data.h"

struct UserData;
namespace engine {
class Texture2D;
}
namespace DataModel {
enum class VinylTargetType;
}

namespace CarUtils {

/// An active row carries the blueprint, the player owns no car of it, and the blueprints held
/// reach its claim price (the entry of its default stars).
bool GetCanClaimCar(const std::string& blueprintId);
/// Some active row's blueprint can be claimed.
bool CanClaimCars();
/// The player owns the blueprint's car, it is below its last star, and the blueprints held reach
/// the next star's price.
bool GetCanStarUpgrade(const std::string& blueprintId);
/// Whether the garage has something to improve or claim: an active car below its maximum stars
/// whose blueprints reach its next star, a car not yet active whose blueprints reach the entry
/// of its current star minus one, or a car model that can be claimed. Refreshes the car states
/// when they are stale.
bool GetGarageMarker();
/// The claim screen's argument: "model:how the first blueprint came", or "model:free".
std::string ClaimScreenArgument(const CarConfig& car);
/// Behind the default loading splash, opens the claim screen for the first claimable car in
/// table order; ends at once when none is.
engine::Routine CheckForClaimCars();
/// The same for the first of the ids (a reward's prizes) whose car became claimable.
engine::Routine CheckBlueprintsForClaimCars(std::vector<std::string> resourceIds);

/// A new active car of the model at its default stars with a rival's look (`RandomizeCarView`),
/// every draw through the seeded source. It is nobody's saved car: its `Id` is a new one drawn
/// from the seeded source and its fuel time stamp the clock's zero.
std::shared_ptr<DataModel::CarData> GenerateCar(const CarConfig& model);
/// A random body paint and wheel colours not yet given to a rival of this race (while there are
/// any), stance, rim and rim size. Nothing without a row.
void RandomizeCarView(DataModel::CarData& car, const CarConfig* config);
/// A random rim of the list on the disk part, unless the disk already is one of them.
void ApplyRandomRim(DataModel::CarData& car, const std::vector<std::string>& rims);
/// A win or a loss by "autorace_chances" "a,b": exactly a wins in every window of b results.
/// Saves the profile.
bool GetAutoraceResult();

/// Whether the merged vinyl texture of that target of the car is already in the cache.
bool AvailableOnDriveVynils(DataModel::VinylTargetType target, const DataModel::CarData& car);

/// The picture key of a car record: "c_rend_" + MD5("c_rend_" + its id).
std::string GetCarRenderKey(const DataModel::CarData& car);
/// The car's square picture, from memory, the file, or baked anew; the orange placeholder for
/// no car, the magenta one when nothing can be rendered.
std::shared_ptr<engine::Texture2D> GetCarRender(const DataModel::CarData* car);
/// Renders the picture and keeps it in memory and in the visual cache folder.
void BakeCarRender(const DataModel::CarData* car, int resolution = 256);
/// Forgets the picture in memory and on disk.
void ClearCarRender(const DataModel::CarData* car);
/// A picture rendered for the moment, kept nowhere.
std::shared_ptr<engine::Texture2D> GetCarRenderNotCached(const DataModel::CarData* car);
/// The first owned car's picture is at hand (true without owned cars).
bool IsCarImagesAvailable();

}  // namespace CarUtils
