/** @file start_lights_dialog.h What the start-lights cutscene asks of a start dialog. */
#pragma once

/// The tachometer dialog of the main race and the brake race's start dialog: the cutscene starts
/// their countdown once the player begins, then waits for them to close.
class IStartLightsDialog {
public:
    virtual ~IStartLightsDialog() = default;
    virtual void StartCountdown() = 0;
};
