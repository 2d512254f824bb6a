/** @file race_buttons_input_module.h Driving by the on-screen buttons beside another way of steering. */
#pragma once

#include <utility>

#include "car/drive/car_input_module.h"

/// What the live `RaceInputButtons` panel adds to a module: nitro and the drifts fire when
/// their button goes down; with `steerByButtons` the Left and Right buttons steer while held
/// (both cancel out), and where neither is held the module's own steering holds.
struct RaceButtonsReader {
    bool steerByButtons = false;
    /// Old presses are dropped (the module goes live).
    static void Forget();
    void Apply(CarInputModule& module) const;
};

/// A module of a buttons mode: the base module's steering (screen halves, tilt, joystick) with
/// the panel's buttons over it.
template <typename Base>
class RaceButtonsInputModule : public Base {
public:
    template <typename... Args>
    explicit RaceButtonsInputModule(bool steerByButtons, Args&&... args) : Base(std::forward<Args>(args)...) {
        reader_.steerByButtons = steerByButtons;
    }
    void Reset() override {
        Base::Reset();
        RaceButtonsReader::Forget();
    }
    void Update() override {
        Base::Update();
        reader_.Apply(*this);
    }

private:
    RaceButtonsReader reader_;
};
