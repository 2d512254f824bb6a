/** @file player_car_control.h The player's race car control: its input steers, fires nitro and counts. */
#pragma once

#include "car/drive/car_control.h"

class CarInput;

/// Each physics step reads the car's input (its replay while the input is inactive), steers
/// across the lanes, burns nitro, drifts where a zone allows, drives along its lane and counts
/// the race's totals. At the finish line it stores its time, tells the race to settle the
/// others' and sets `FinishStarted`; "JammingHitEvent" costs it 30 % of its speed; a tutorial
/// zone runs its step once.
class PlayerCarControl : public CarControl {
public:
    static constexpr const char* kJammingHitEvent = "JammingHitEvent";
    static constexpr float kJammingKeeps = 0.7f;

    PlayerCarControl() { followsTrajectory = true; }

    CarInput* input = nullptr;
    /// Nitro burnt in this race, in seconds and metres; metres driven; jumps.
    float totalNitroSeconds = 0;
    float totalNitroLenght = 0;
    float totalMeters = 0;
    int jumpCount = 0;
    /// A nitro burn started.
    Notification NitroActivated;

    /// The nitro tank of the car's parameters (the events go to `carEvents`), the start and
    /// the finish modifiers.
    void InitModifiers() override;
    /// Also empties the tank and clears the totals.
    void ResetParams() override;
    void Finish() override;

protected:
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnZone(engine::GameObject& zone, bool entered) override;
    void OnJumped() override { ++jumpCount; }

private:
    void OnJammingHit(Events::Event& e);
    bool jamListening_ = false;
};
