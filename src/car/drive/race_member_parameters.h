/** @file race_member_parameters.h The driving parameters of one race member's car in a race. */
#pragma once

#include <array>
#include <vector>

#include "config/car_records.h"
#include "config/event_records.h"
#include "config/league_records.h"
#include "profile/car_card_data.h"
#include "profile/car_data.h"

struct RaceMemberParameters {
    float Power = 1;
    float Nitro = 1;
    float Grip = 1;
    float Gearbox = 1;
    float Weight = 1;
    float NitroMaxTime = 1;
    float NitroRestoreSpeed = 1;
    float Control = 1;
    float Collision = 1;
    float SpeedMax = 1;
    float MainGear = 1;
    /// The seven ratios of the car configuration; empty until set from one.
    std::vector<float> Gears;
    float MaxSteering = 0;
    float MaxBraking = 0;
    float StepBraking = 0;
    float WheelRadius = 0;
    float PowerCoeff = 1;
    float NitroCoeff = 1;
    float GripCoeff = 1;
    float GearboxCoeff = 1;
    float WeightCoeff = 1;
    /// No builder sets it; the driving model applies (1 + k) or (1 - k).
    float ClanCoeff = 0;

    RaceMemberParameters() = default;
    /// From the car's stock configuration, stars and the profile's cards mounted on it.
    explicit RaceMemberParameters(const DataModel::CarData& car);
    /// The same with the given cards in place of the profile's.
    RaceMemberParameters(const std::vector<DataModel::CarCardData>& cards, const DataModel::CarData& car);
    /// Between the league's range ends at the progress (clamped to 0..1).
    RaceMemberParameters(const CarConfig& car, const LeagueConfig& league, float progress);

    void SetParamsByConfig(const CarConfig& car);
    /// Five (min, max) pairs: nitro, grip, power, gearbox, weight, drawn in that order.
    void RandomizeCoeffs(const std::array<float, 10>& input);
    /// Nine values between the tournament's range ends; `Collision` stays.
    void ModifyByTournament(const TournamentConfig& tournament, float progress);
    /// The ten values from the car's ranges; all but gearbox, weight and collision extrapolate
    /// outside 0..1.
    void ModifyByRange(const CarConfig& car, float progress);

    friend bool operator==(const RaceMemberParameters&, const RaceMemberParameters&) = default;
};
