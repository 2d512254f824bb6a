/** @file donuts_camera_game.h What the donuts camera asks of the donuts game. */
#pragma once

#include "car/drive/donuts_type.h"

class DonutsCarControl;

/// The donuts game as its camera sees it. A game, when made, tells how the live one is found;
/// with none found the camera sees a one-point game without a car.
class IDonutsCameraGame {
public:
    virtual ~IDonutsCameraGame() = default;
    virtual DonutsType GameType() const = 0;
    virtual DonutsCarControl* GetDonutsCarControl() const = 0;
    /// The two-point figure's centre move at the curve time, which the camera's roll follows.
    virtual float GetEpicenterMove() const = 0;

    static IDonutsCameraGame* Current() { return find_ ? find_() : nullptr; }
    static void SetFinder(IDonutsCameraGame* (*find)()) { find_ = find; }

private:
    static inline IDonutsCameraGame* (*find_)() = nullptr;
};
