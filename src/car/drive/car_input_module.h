/** @file car_input_module.h A way of driving (keys, tilt, touch ...): what the driver asks for. */
#pragma once

/// Not a scene component: the car's input owns one per input mode and calls it each frame.
/// The car control reads and clears the flags as it acts on them.
class CarInputModule {
public:
    virtual ~CarInputModule() = default;

    /// The module becomes the live one (a mode change, a new race).
    virtual void Reset() {}
    /// Steering is held straight (the input is locked).
    virtual void IgnoreSteering() { steering = 0; }
    virtual void Update() {}

    float steering = 0;  ///< -1 left to 1 right
    bool isNitro = false;
    bool isDriftLeft = false;
    bool isDriftRight = false;
};
