/** @file car_params.cpp From member parameters to gears and driving values. */
#include "car/drive/car_params.h"

#include <cmath>

#include "engine/log.h"

namespace {

// Turns a car's source parameters into the values it drives by. The constructor keeps its own copy
// of the source, replaces unusable values in that copy, and collects the usable gear ratios. It
// then calls Recalculate, which derives the public fields and the gear table from the copy. Later
// calls to Recalculate read the same copy, so the checks run once per object and must come before
// the first calculation.
bool Good(float v) { return std::isfinite(v) && v > 0; }

// A value that must be a positive number: the neutral one, logged, when it is not.
void Check(float& value, float neutral, const char* field, const std::string& model) {
    if (Good(value)) return;
    engine::Log::Error("[CarParams] Model '" + model + "': " + field + " is " + std::to_string(value) +
                       ", not a positive number; the neutral car's " + std::to_string(neutral) + " is used.");
    value = neutral;
}

// Steering and braking may be 0 (a car that does not steer or brake), never negative or NaN.
void CheckOpen(float& value, const char* field, const std::string& model) {
    if (std::isfinite(value) && value >= 0) return;
    engine::Log::Error("[CarParams] Model '" + model + "': " + field + " is " + std::to_string(value) +
                       ", not a number of 0 or more; 0 is used.");
    value = 0;
}

}  // namespace

// These numbers have to pass the constructor's own checks, because they go in unchecked wherever a
// source value is refused. The coefficients are left at the struct's defaults, 1 for each value
// and 0 for ClanCoeff.
CarParamsSource CarParams::Neutral() {
    CarParamsSource n;
    n.model = "neutral";
    n.Power = 100;
    n.Nitro = 40;
    n.Grip = 0.8f;
    n.Gearbox = 0.5f;
    n.Weight = 1400;
    n.NitroMaxTime = 3;
    n.NitroRestoreSpeed = 1;
    n.Control = 0.7f;
    n.Collision = 1;
    n.SpeedMax = 180;
    n.MainGear = 3.9f;
    n.Gears = {3.6f, 2.2f, 1.5f, 1.15f, 0.95f};
    n.MaxSteering = 32;
    n.MaxBraking = 1.2f;
    n.StepBraking = 0.1f;
    n.WheelRadius = 0.33f;
    return n;
}

CarParams::CarParams() : CarParams(Neutral()) {}

CarParams::CarParams(const CarParamsSource& source) : base_(source) {
    const CarParamsSource n = Neutral();
    const std::string& model = base_.model;
    // The values in this first group must be above 0. Weight is a divisor in Recalculate, for
    // example, and a SpeedMax of 0 would give every gear a top speed of 0.
    Check(base_.Power, n.Power, "Power", model);
    Check(base_.Nitro, n.Nitro, "Nitro", model);
    Check(base_.Grip, n.Grip, "Grip", model);
    Check(base_.Gearbox, n.Gearbox, "Gearbox", model);
    Check(base_.Weight, n.Weight, "Weight", model);
    Check(base_.NitroMaxTime, n.NitroMaxTime, "NitroMaxTime", model);
    Check(base_.NitroRestoreSpeed, n.NitroRestoreSpeed, "NitroRestoreSpeed", model);
    Check(base_.Control, n.Control, "Control", model);
    Check(base_.Collision, n.Collision, "Collision", model);
    Check(base_.SpeedMax, n.SpeedMax, "SpeedMax", model);
    Check(base_.PowerCoeff, 1, "PowerCoeff", model);
    Check(base_.NitroCoeff, 1, "NitroCoeff", model);
    Check(base_.GripCoeff, 1, "GripCoeff", model);
    Check(base_.GearboxCoeff, 1, "GearboxCoeff", model);
    Check(base_.WeightCoeff, 1, "WeightCoeff", model);
    CheckOpen(base_.MaxSteering, "MaxSteering", model);
    CheckOpen(base_.MaxBraking, "MaxBraking", model);
    CheckOpen(base_.StepBraking, "StepBraking", model);
    CheckOpen(base_.WheelRadius, "WheelRadius", model);
    // Both ends are excluded so that 1 + k and 1 - k stay above 0. At k = 1 the weight would
    // become 0 and the accelerations would divide by it.
    if (!std::isfinite(base_.ClanCoeff) || base_.ClanCoeff <= -1 || base_.ClanCoeff >= 1) {
        engine::Log::Error("[CarParams] Model '" + model + "': ClanCoeff " + std::to_string(base_.ClanCoeff) +
                           " lies outside -1 to 1; 0 is used.");
        base_.ClanCoeff = 0;
    }
    // Unusable ratios are dropped without a log line and the rest keep their order, so a car may
    // end up with fewer gears than its source lists.
    for (float r : base_.Gears)
        if (Good(r)) ratios_.push_back(r);
    if (ratios_.empty()) {
        engine::Log::Error("[CarParams] Model '" + model + "' has no gear with a positive ratio; it drives on one gear.");
        // With a single ratio, first and last are the same, so this one gear runs from 0 to the
        // car's full top speed.
        ratios_.push_back(1);
    }
    Recalculate();
}

void CarParams::Recalculate(float powerFactor, float nitroFactor, float gripFactor, float gearboxFactor,
                            float weightFactor) {
    // A refused factor counts as 1, which leaves the stored value unscaled instead of spreading a
    // NaN or a zero weight into the gears.
    auto factor = [this](float f, const char* name) {
        if (Good(f)) return f;
        engine::Log::Error("[CarParams] Model '" + base_.model + "': the " + name + " factor " + std::to_string(f) +
                           " is not a positive number; 1 is used.");
        return 1.0f;
    };
    // A positive k helps the car on both sides. With k = 0.1, a power of 100 becomes 110 and a
    // weight of 1400 becomes 1260.
    const float k = base_.ClanCoeff;
    power = base_.Power * base_.PowerCoeff * (1 + k) * factor(powerFactor, "power");
    nitro = base_.Nitro * base_.NitroCoeff * (1 + k) * factor(nitroFactor, "nitro");
    grip = base_.Grip * base_.GripCoeff * (1 + k) * factor(gripFactor, "grip");
    gearboxTime = base_.Gearbox * base_.GearboxCoeff * (1 - k) * factor(gearboxFactor, "gearbox");
    weight = base_.Weight * base_.WeightCoeff * (1 - k) * factor(weightFactor, "weight");
    control = base_.Control;
    collision = base_.Collision;
    // Converts km/h to m/s: 180 becomes 50.
    speedMax = base_.SpeedMax / 3.6f;
    nitroMaxTime = base_.NitroMaxTime;
    nitroRestoreSpeed = base_.NitroRestoreSpeed;
    wheelAngleMax = base_.MaxSteering;
    maxBraking = base_.MaxBraking;
    stepBraking = base_.StepBraking;
    wheelRadius = base_.WheelRadius;

    // The loop below appends, so the gears of an earlier calculation have to go first.
    transmission.gears.clear();
    const float first = ratios_.front(), last = ratios_.back();
    for (std::size_t i = 0; i < ratios_.size(); ++i) {
        Gear gear;
        // Top speed is inversely proportional to the ratio, and the last gear reaches speedMax
        // exactly. For the neutral car, first gear ends at 50 * 0.95 / 3.6, about 13.2 m/s.
        gear.MaxSpeed = speedMax * last / ratios_[i];
        // Reads the gear pushed just before, so gears must be built in order. Starting at 80% of
        // that gear's top speed makes neighbours overlap when ratios fall: the neutral second gear
        // covers about 10.6 to 21.6 m/s.
        gear.MinSpeed = i == 0 ? 0 : 0.8f * transmission.gears[i - 1].MaxSpeed;
        // The pull shrinks with the ratio relative to first gear. The neutral car gets 120 * 100 /
        // 1400, about 8.6 m/s², in first and about 5.2 in second, while the nitro part is the same
        // in each gear.
        gear.MaxAcceleration = kAccelerationScale * power / weight * ratios_[i] / first;
        gear.NitroAcceleration = kAccelerationScale * nitro / weight;
        transmission.gears.push_back(gear);
    }
}
