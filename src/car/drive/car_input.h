/** @file car_input.h The driver input of a race car: the chosen input module, or its replay. */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "car/drive/car_input_module.h"
#include "car/drive/race_action_data.h"
#include "engine/component.h"
#include "state/game_settings_types.h"

class SetActiveInputEvent;
namespace Events {
class Event;
}

/// While active (the last "SetActiveInput" said true) the module of the settings' input mode
/// drives, re-chosen on "GAME_SETTINGS_CHANGED"; a recording input (the player's) sends every
/// action it takes as "RaceRecordAction". While inactive it plays its replay, if it has one:
/// each action once, when `progress` (the car's track progress, set by its control) passes it.
class CarInput : public engine::Component {
public:
    /// Reads the controls now; the car control calls it (also while the time scale is 0).
    void UpdateInput();

    /// Loads the replay text resource at the path; false (and logged) when there is none.
    bool LoadReplay(const std::string& resourcePath);
    void LoadReplayActions(std::vector<RaceActionData> actions) { replay_.Load(std::move(actions)); }
    void ResetReplay() { replay_.Reset(); }

    void SetMode(CarInputMode mode);
    /// Drives by this module from now on, whatever the settings say (a recorded run's driver).
    void UseModule(std::unique_ptr<CarInputModule> module);
    CarInputMode mode() const { return mode_; }
    CarInputModule* module() const { return module_; }
    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    bool isLeft() const { return steering < 0; }
    bool isRight() const { return steering > 0; }

    float steering = 0;
    bool isNitro = false;
    bool isDriftLeft = false;
    bool isDriftRight = false;
    float progress = 0;
    bool recordActions = false;
    bool startsActive = false;
    /// A bot's input: it only ever plays its replay, whatever "SetActiveInput" says.
    bool replayOnly = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnSetActiveInput(SetActiveInputEvent& e);
    void OnSettingsChanged(Events::Event& e);
    void ReadSettings();
    void Play(CarAction action);
    void Record(CarAction action);

    std::map<CarInputMode, std::unique_ptr<CarInputModule>> modules_;
    CarInputModule* module_ = nullptr;
    CarInputMode mode_ = CarInputMode::Keyboard;
    std::unique_ptr<CarInputModule> fixed_;
    RaceReplayCursor replay_;
    bool active_ = false;
    float lastSteering_ = 0;
    bool lastDriftLeft_ = false, lastDriftRight_ = false;
};
