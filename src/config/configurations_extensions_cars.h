/** @file configurations_extensions_cars.h Car records from their models, and the configuration behind a car record. */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "config/configurations.h"
#include "profile/car_data.h"
#include "profile/user_data.h"

namespace ConfigurationsExtensions {

/// Lookups give null when nothing matches.
const CarConfig* GetStockConfiguration(const DataModel::CarData& car);
const CarClassConfig* GetClassConfiguration(const DataModel::CarData& car);
/// The tuning step of the tuning points the player has earned with the car's model (of the
/// loaded profile when none is given).
const CarTuningRewardsConfig* GetTuningLevelConfig(const UserData& profile, const DataModel::CarData& car);
const CarTuningRewardsConfig* GetTuningLevelConfig(const DataModel::CarData& car);
const BotConfig* GetBotConfiguration(const DataModel::CarData& car);
/// The `Bots` rows a random rival is drawn from, in table order: all but the test scene's.
std::vector<BotConfig> RivalBots(const Configurations& config);
const ExternalPartConfig* GetConfiguration(const DataModel::ExternalPartData& part);
const VinylConfig* GetConfiguration(const DataModel::VinylItem& vinyl);

/// Body, decor, interior, glass, brakes and rim, as the model's `paints` override them; the rim
/// takes the wheel's inner and spoke colours.
std::vector<DataModel::MaterialData> GetAllDefaultMaterialData(const CarConfig& car);
std::optional<DataModel::MaterialData> GetDefaultMaterialData(const CarConfig& car, DataModel::MaterialType type);

/// A new car of the model: condition, one body part of every type, default materials, stance,
/// glass and wheel parts, the five skills and the default stars. Fuel is stamped `nowUtc`, or
/// the game clock's now.
std::shared_ptr<DataModel::CarData> ToCarData(const CarConfig& car, std::chrono::system_clock::time_point nowUtc);
std::shared_ptr<DataModel::CarData> ToCarData(const CarConfig& car);
/// A new car of the model with the look of its unclaimed skin ("Configs/CarsUnclaimedSkins/"),
/// when the model names one that exists.
std::shared_ptr<DataModel::CarData> ToShowcaseCarData(const CarConfig& car,
                                                      std::chrono::system_clock::time_point nowUtc);
std::shared_ptr<DataModel::CarData> ToShowcaseCarData(const CarConfig& car);
/// The bot's car from its built-in file ("Configs/Bots/"), with the bot's id and plate text.
/// Null, with an error entry, when the file is missing or unreadable or names an unknown model.
std::shared_ptr<DataModel::CarData> ToCarData(const BotConfig& bot, std::chrono::system_clock::time_point nowUtc);
std::shared_ptr<DataModel::CarData> ToCarData(const BotConfig& bot);

/// Forgets the rivals' colours and remembers the body colour of the car (the active car when
/// none is given), so that rivals are painted otherwise. Nothing is remembered without a car.
void ClearRivalsTempData(UserData& profile, DataModel::CarData* car = nullptr);

/// Player levels by the profile's experience.
const PlayerLevelConfig* GetLevelCurrent(UserData& profile);
const PlayerLevelConfig* GetLevelNext(UserData& profile);
/// Car levels by the car's finished races.
const CarLevelConfig* GetLevelCurrent(const DataModel::CarData& car);
/// The car level of the player's level index, else the last car level.
const CarLevelConfig* GetLevelMax(UserData& profile, const DataModel::CarData& car);
/// The next car level, held back to `GetLevelMax`.
const CarLevelConfig* GetLevelNext(UserData& profile, const DataModel::CarData& car);

/// Time slots by the profile's active cars (the loaded profile's when none is given; no profile
/// counts as one without cars).
std::vector<std::string> GetSlots(const TimeSlotsTasksConfig& task, const UserData& profile);
std::vector<std::string> GetSlots(const TimeSlotsTasksConfig& task);

}  // namespace ConfigurationsExtensions
