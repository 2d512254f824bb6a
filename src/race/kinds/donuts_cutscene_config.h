/** @file donuts_cutscene_config.h The two-point figure: its curves over curve time and how fast it
 * runs. */
#pragma once

#include "engine/keyframe_curve.h"

/// Every curve runs over curve time 0 .. 1, one figure; their keys are authored content.
struct DonutsCutsceneConfig {
    /// The centre stays on the first point.
    bool onlyOnePoint = false;
    /// Completed figures are not counted.
    bool dontDonutsIncrement = false;
    /// Divisor turning the car's speed into the curve-time rate.
    float speedCoeff = 480;
    /// Car yaw (degrees) added to the heading from the first point to the second.
    engine::KeyframeCurve carMoveCurve;
    /// The centre between the two points: 0 the first, 1 the second.
    engine::KeyframeCurve epicenterMoveCurve;
    /// Factor on the car's distance from the centre.
    engine::KeyframeCurve distanceCoeffCurve;
    /// Where a game starts; its start animation runs from here to 1.
    float startCurveTime = 0.75f;
    engine::KeyframeCurve carBodyXRotateCurve;    ///< body pitch, degrees
    engine::KeyframeCurve carBodyZRotateCurve;    ///< body roll, degrees
    engine::KeyframeCurve carWheelSteeringCurve;  ///< front wheel steering, degrees
};
