/** @file race_member_parameters.cpp Driving parameters from cars, leagues, tournaments and ranges. */
#include "car/drive/race_member_parameters.h"

#include <algorithm>

#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_queries.h"
#include "engine/random.h"
#include "profile/car_data_extensions_params.h"
#include "profile/car_parameter_type.h"

namespace {

// Fills a race member's driving parameters from one of several sources: a car with its cards, a
// league, a tournament or the car's own ranges. The range sources go through `Lerp`, which reads a
// range's first two values as its ends and places the progress between them. The car and league
// constructors also copy gears, steering, braking and wheel size from a configuration, while the
// `Modify` methods overwrite only the values they list.
template <typename T>
float End(const std::vector<T>& range, std::size_t index) {
    if (range.empty()) return 0;
    // A range of one value serves as both ends, so its result is the same at each progress; values
    // past the second are not read.
    return static_cast<float>(range[std::min(index, range.size() - 1)]);
}

template <typename T>
float Lerp(const std::vector<T>& range, float progress, bool clamp) {
    const float t = clamp ? std::clamp(progress, 0.0f, 1.0f) : progress;
    const float low = End(range, 0);
    // For a range of 100 to 200, a progress of 1.5 gives 200 when clamped and 250 when not.
    return low + (End(range, 1) - low) * t;
}

// Shared by both car constructors, which differ only in the function that calculates a value for a
// parameter type.
template <typename Calculate>
void FromCar(RaceMemberParameters& p, const DataModel::CarData& car, Calculate calculate) {
    using T = CarParameterType;
    p.Power = calculate(T::ENGINE_POWER);
    p.Gearbox = calculate(T::GEARBOX);
    p.Grip = calculate(T::GRIP);
    p.Weight = calculate(T::WEIGHT);
    p.Nitro = calculate(T::NITRO_POWER);
    p.NitroMaxTime = calculate(T::NITRO_MAX_TIME);
    p.NitroRestoreSpeed = calculate(T::NITRO_RESTORE);
    p.Control = calculate(T::CONTROL);
    p.Collision = calculate(T::COLLISION);
    p.SpeedMax = calculate(T::SPEED_MAX);
    // A car without a stock configuration keeps the field defaults, with `Gears` empty and the
    // steering and braking limits at 0.
    if (const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car)) p.SetParamsByConfig(*stock);
}

}  // namespace

RaceMemberParameters::RaceMemberParameters(const DataModel::CarData& car) {
    FromCar(*this, car, [&](CarParameterType type) { return CarDataExtensions::CalculateCarParamPlayer(car, type); });
}

RaceMemberParameters::RaceMemberParameters(const std::vector<DataModel::CarCardData>& cards, const DataModel::CarData& car) {
    FromCar(*this, car, [&](CarParameterType type) { return CarDataExtensions::CalculateCarParam(car, cards, type); });
}

// The ten values come from the league alone; the car supplies only what `SetParamsByConfig`
// copies.
RaceMemberParameters::RaceMemberParameters(const CarConfig& car, const LeagueConfig& league, float progress) {
    Power = Lerp(league.enginePower, progress, true);
    Gearbox = Lerp(league.gearbox, progress, true);
    Grip = Lerp(league.traction, progress, true);
    Weight = Lerp(league.mass, progress, true);
    Nitro = Lerp(league.nitroPower, progress, true);
    NitroMaxTime = Lerp(league.nitroTimeMax, progress, true);
    NitroRestoreSpeed = Lerp(league.nitroGeneration, progress, true);
    Control = Lerp(league.control, progress, true);
    Collision = Lerp(league.collision, progress, true);
    SpeedMax = Lerp(league.maxSpeed, progress, true);
    SetParamsByConfig(car);
}

void RaceMemberParameters::SetParamsByConfig(const CarConfig& car) {
    MainGear = car.mainGear;
    Gears = ConfigurationsExtensions::GearsAsArray(car);
    MaxSteering = car.maxSteering;
    MaxBraking = car.maxBreaking;
    StepBraking = car.stepBreaking;
    WheelRadius = car.wheelRadius;
}

void RaceMemberParameters::RandomizeCoeffs(const std::array<float, 10>& input) {
    // The draws come from one shared generator, so changing their order would give the same random
    // sequence to other coefficients.
    NitroCoeff = engine::Random::Range(input[0], input[1]);
    GripCoeff = engine::Random::Range(input[2], input[3]);
    PowerCoeff = engine::Random::Range(input[4], input[5]);
    GearboxCoeff = engine::Random::Range(input[6], input[7]);
    WeightCoeff = engine::Random::Range(input[8], input[9]);
}

// Call it after a constructor has filled the rest, since gears, braking and the coefficients are
// left as they were. An empty range writes 0 and does not keep the earlier value.
void RaceMemberParameters::ModifyByTournament(const TournamentConfig& tournament, float progress) {
    Power = Lerp(tournament.enginePower, progress, true);
    Nitro = Lerp(tournament.nitroPower, progress, true);
    Weight = Lerp(tournament.mass, progress, true);
    Grip = Lerp(tournament.traction, progress, true);
    Gearbox = Lerp(tournament.gearbox, progress, true);
    Control = Lerp(tournament.control, progress, true);
    SpeedMax = Lerp(tournament.maxSpeed, progress, true);
    NitroMaxTime = Lerp(tournament.nitroTimeMax, progress, true);
    NitroRestoreSpeed = Lerp(tournament.nitroGeneration, progress, true);
}

void RaceMemberParameters::ModifyByRange(const CarConfig& car, float progress) {
    // The unclamped values go on past the range: power from 200 to 300 is 350 at a progress of 1.5
    // and 150 at -0.5.
    Power = Lerp(car.enginePower, progress, false);
    Gearbox = Lerp(car.gearbox, progress, true);
    Grip = Lerp(car.traction, progress, false);
    // Clamping matters where a range falls: a mass from 1200 to 1000 would reach -200 at a
    // progress of 7, but stays at 1000.
    Weight = Lerp(car.mass, progress, true);
    Nitro = Lerp(car.nitroPower, progress, false);
    NitroMaxTime = Lerp(car.nitroTimeMax, progress, false);
    NitroRestoreSpeed = Lerp(car.nitroGeneration, progress, false);
    Control = Lerp(car.control, progress, false);
    Collision = Lerp(car.collision, progress, true);
    SpeedMax = Lerp(car.maxSpeed, progress, false);
}
