/** @file race_start_lights_tachometer_minigame_controller.h The dialog "RaceStartLightsTachometerMinigame": lights, rev gauge and pedal. */
#pragma once

#include <functional>

#include "car/drive/pedal_button.h"
#include "core/event.h"
#include "engine/handle.h"
#include "race/screens/cutscenes/start_lights_dialog.h"
#include "ui/dialog_controller.h"

class CarAudioController;
class CarControl;
class PlayerCar;
class RaceStartLightsController;
class TachometerMiniController;

/// The pedal of the dialog: its press and release drive the gauge.
class TachometerPedalButton : public PedalButton {
public:
    std::function<void()> onPress, onRelease;
    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;
};

/// Sets `Go` when the lights turn green, adds the gauge's slip to the player's car and closes
/// with true; a restart (`StartAnimation`) closes it with false.
class RaceStartLightsTachometerMinigameController : public DialogController, public IStartLightsDialog {
public:
    static constexpr const char* kSlipLog = "Minigame Player additional slip: ";

    engine::Handle<TachometerMiniController> tachometer;
    engine::Handle<RaceStartLightsController> raceStartLights;
    engine::Handle<engine::GameObject> buttonPedal;
    engine::Handle<engine::GameObject> labelTapToBegin;
    engine::Handle<CarControl> player;
    engine::Handle<CarAudioController> carAudioController;

    /// Opens the dialog over the screen and `Init`s it; none (logged) when it has no template.
    static RaceStartLightsTachometerMinigameController* Open(PlayerCar* car);

    void Init(PlayerCar* car);
    void StartCountdown() override;

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAllGreen();
    void OnRacePhaseChanged(Events::Event& e);
    int allGreenToken_ = 0;
    bool listening_ = false;
};
