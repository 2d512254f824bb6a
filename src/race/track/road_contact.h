/** @file road_contact.h Which car, if any, a collider reaching a zone belongs to. */
#pragma once

namespace engine {
class BoxCollider;
}
class BotCarControl;
class CarControl;
class FreeRideCarControl;
class PlayerCarControl;

/// The car controls found on the collider's object or its nearest parents; derived kinds count.
struct RoadContact {
    CarControl* car = nullptr;  ///< any race car control
    PlayerCarControl* player = nullptr;
    BotCarControl* bot = nullptr;
    FreeRideCarControl* freeRide = nullptr;

    static RoadContact Of(const engine::BoxCollider& other);
};
