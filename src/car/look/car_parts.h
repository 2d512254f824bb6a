/** @file car_parts.h The components that mark the pieces of a built car, for its rebuilds and for readers. */
#pragma once

#include <string>

#include "car/look/car_visual_settings.h"
#include "engine/component.h"
#include "engine/quaternion.h"
#include "profile/car_look_data.h"
#include "state/game_settings_types.h"

/// A body element: the body itself or one external part.
class CarElement : public engine::Component {
public:
    DataModel::ExternalPartType partType = DataModel::ExternalPartType::undefined;
    bool isBody = false;
    std::string partId;
};

/// One wheel with the stance it was placed by.
class CarWheel : public engine::Component {
public:
    bool front = true;
    bool left = true;
    std::string rimId;
    std::string tyreId;
    float rimSize = 17;
    float offset = 0;
    float camber = 0;
    float width = 1;
    float drop = 0;
    /// Degrees; front wheels only.
    float steerAngle = 0;
    /// Degrees the wheel has rolled, modulo 360.
    float spinAngle = 0;

    /// Shows the detailed tyre, rim and brake, or else the low-detail tyre and rim.
    void SwitchLOD(bool detailed);
    /// Its local rotation: rolled by `spinAngle`, turned by `steerAngle` (a front one) and
    /// leaning by `camber`, outwards on either side.
    engine::Quaternion Rotation() const;
};

/// One light of the car; its children are the parts of `CarLightMode` that were built.
class CarLight : public engine::Component {
public:
    CarLightTypes type = CarLightTypes::Front;
    float multiplier = 1;
};

/// One shadow variant; only the one of the settings' mode is shown.
class CarShadow : public engine::Component {
public:
    CarShadowSettingsMode mode = CarShadowSettingsMode::Simple;
};
