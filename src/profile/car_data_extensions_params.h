/** @file car_data_extensions_params.h A car's driving parameters from its model, stars and cards and the rating formula. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/car_records.h"
#include "profile/car_card_data.h"
#include "profile/car_data.h"
#include "profile/car_parameter_type.h"

namespace CarDataExtensions {

/// The model's range by the cards' bonus (clamped to 0..1), times the star and combo factors;
/// 1 for an inactive model. Null cards are skipped.
float CalculateCarParam(const CarConfig& car, int stars, const std::vector<const DataModel::CarCardData*>& cards,
                        CarParameterType type);
/// The cards of the list installed on the car, on the car's model and stars; 1 for an unknown model.
float CalculateCarParam(const DataModel::CarData& car, const std::vector<DataModel::CarCardData>& cards,
                        CarParameterType type);
/// The same with the profile's cards.
float CalculateCarParamPlayer(const DataModel::CarData& car, CarParameterType type);

/// The rating formula of the five rated values; exact halves go to the even neighbour.
int CalculateCog(float power, float gearbox, float grip, float weight, float nitro);
/// The rating of the model at those stars with the profile's cards of those ids (unknown ids add
/// nothing).
int CalculateCogPlayer(const CarConfig& car, int stars, const std::vector<std::optional<std::string>>& cardIds);
/// The rating of the model at those stars with those cards (nulls skipped).
int CalculateCog(const CarConfig& car, int stars, const std::vector<const DataModel::CarCardData*>& cards);
/// The car's rating at its stars with no card installed.
int GetCogMin(const DataModel::CarData& car);
/// The highest rating the model reaches at those stars: element 1 of the power and nitro ranges
/// and of the weight, grip and gearbox skill arrays, with the star factor and the bonus of the
/// model's combo row (none without a row); 0 for an unknown model.
int GetCogMax(const CarConfig& car, int stars);
int GetCogMax(const DataModel::CarData& car);

}  // namespace CarDataExtensions
