/** @file race_member.h One participant of a race: its car, its kind and its display data. */
#pragma once

#include <memory>

#include "profile/car_data.h"
#include "race/race_member_info.h"

enum class RaceMemberType { Player = 0, Bot = 1 };

/// Holds the car record and the info it is given, shared rather than copied.
class RaceMember {
public:
    RaceMember(std::shared_ptr<DataModel::CarData> carData, RaceMemberType type, std::shared_ptr<RaceMemberInfo> info)
        : carData_(std::move(carData)), type_(type), info_(std::move(info)) {}

    const std::shared_ptr<DataModel::CarData>& CarData() const { return carData_; }
    RaceMemberType Type() const { return type_; }
    const std::shared_ptr<RaceMemberInfo>& Info() const { return info_; }

private:
    std::shared_ptr<DataModel::CarData> carData_;
    RaceMemberType type_;
    std::shared_ptr<RaceMemberInfo> info_;
};
