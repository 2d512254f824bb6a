/** @file car_params_member.cpp Driving values from a race member's parameters and from a car record. */
#include "car/drive/car_params.h"

#include "car/drive/race_member_parameters.h"
#include "config/configurations_extensions_cars.h"
#include "engine/log.h"
#include "profile/car_data.h"

namespace {

// Gathers the inputs of CarParams from a race member's parameters or from a car record. A record
// is first turned into member parameters, so both routes share one field-by-field copy and end in
// the constructor that checks the values. The name used in error messages is the record's model,
// or its id when it has none.
std::string ModelOf(const DataModel::CarData& car) { return car.Model ? *car.Model : car.Id; }

CarParamsSource FromRecord(const DataModel::CarData& car) {
    if (!ConfigurationsExtensions::GetStockConfiguration(car)) {
        engine::Log::Error("[CarParams] Model '" + ModelOf(car) +
                           "' is not in the configuration; it drives as the neutral car.");
        CarParamsSource neutral = CarParams::Neutral();
        // Keeps the car's own name on the neutral values, so later messages still point to the car
        // concerned.
        neutral.model = ModelOf(car);
        return neutral;
    }
    return CarParams::FromMember(RaceMemberParameters(car), ModelOf(car));
}

}  // namespace

CarParamsSource CarParams::FromMember(const RaceMemberParameters& m, std::string model) {
    // Nothing is checked during the copy. A field left out here would keep the struct's default,
    // such as a Power of 1, which passes the constructor's check without a log line.
    CarParamsSource s;
    s.model = std::move(model);
    s.Power = m.Power;
    s.Nitro = m.Nitro;
    s.Grip = m.Grip;
    s.Gearbox = m.Gearbox;
    s.Weight = m.Weight;
    s.NitroMaxTime = m.NitroMaxTime;
    s.NitroRestoreSpeed = m.NitroRestoreSpeed;
    s.Control = m.Control;
    s.Collision = m.Collision;
    s.SpeedMax = m.SpeedMax;
    s.MainGear = m.MainGear;
    s.Gears = m.Gears;
    s.MaxSteering = m.MaxSteering;
    s.MaxBraking = m.MaxBraking;
    s.StepBraking = m.StepBraking;
    s.WheelRadius = m.WheelRadius;
    s.PowerCoeff = m.PowerCoeff;
    s.NitroCoeff = m.NitroCoeff;
    s.GripCoeff = m.GripCoeff;
    s.GearboxCoeff = m.GearboxCoeff;
    s.WeightCoeff = m.WeightCoeff;
    s.ClanCoeff = m.ClanCoeff;
    return s;
}

CarParams::CarParams(const RaceMemberParameters& member, std::string model)
    : CarParams(FromMember(member, std::move(model))) {}

CarParams::CarParams(const DataModel::CarData& car) : CarParams(FromRecord(car)) {}
