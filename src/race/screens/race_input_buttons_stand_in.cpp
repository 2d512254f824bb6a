/** @file race_input_buttons_stand_in.cpp The stand-in driver's buttons. */
#include "race/screens/race_input_buttons_stand_in.h"

#include <algorithm>

#include "car/drive/car_input.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "race/race_controller.h"
#include "ui/shell_builder.h"

namespace {

// Turns presses on five on-screen buttons into the input the car already reads. Left and Right
// simulate an arrow key together with a touch, either while held or, after a click, until the car
// reaches the neighbour lane or time runs out. The other three set a request flag on the car's
// input module. A hold and a tap share the same simulated input, so held_ and tapTarget_ together
// decide when it may be released.
PlayerCarControl* Player() {
    RaceController* race = RaceController::Instance();
    PlayerCar* car = race ? race->GetPlayerCar() : nullptr;
    return car ? car->playerControl() : nullptr;
}

}  // namespace

void RaceInputButton::RegisterTemplate() {
    engine::ui::RegisterTemplateIfMissing("Ui/Panels/RaceInputButtons", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        for (auto [name, key, action] : {std::tuple{"Left", "race_steer_left", Action::Left},
                                         std::tuple{"Right", "race_steer_right", Action::Right},
                                         std::tuple{"DriftLeft", "race_drift_left", Action::DriftLeft},
                                         std::tuple{"DriftRight", "race_drift_right", Action::DriftRight},
                                         std::tuple{"Nitro", "race_nitro", Action::Nitro}}) {
            // The button's own callback is empty because the component added next receives the
            // pointer events itself.
            engine::ui::Button& button = ShellBuilder::Button(root, name, key, [] {});
            button.gameObject().AddComponent<RaceInputButton>().action = action;
        }
    });
}

void RaceInputButton::Steer(bool on) {
    const bool left = action == Action::Left;
    engine::Input::SetKey(left ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow, on);
    if (on) {
        const engine::Device& device = engine::Engine::Current().device();
        // The touch lies in the middle of its half: on a screen 1920 wide, at 480 for Left and
        // 1440 for Right.
        engine::Input::SetTouch(kFinger, device.screenWidth * (left ? 0.25f : 0.75f), device.screenHeight * 0.5f);
    } else {
        engine::Input::RemoveTouch(kFinger);
    }
}

void RaceInputButton::OnPointerDown(const engine::ui::PointerEventData&) {
    if (action != Action::Left && action != Action::Right) return;
    held_ = true;
    // A hold replaces a running tap. Otherwise Update would go on tracking the old target lane.
    tapTarget_ = -1;
    Steer(true);
}

void RaceInputButton::OnPointerUp(const engine::ui::PointerEventData&) {
    // Ignores a release whose press was never taken or was already cancelled by OnDisable.
    if (!held_) return;
    held_ = false;
    Steer(false);
}

void RaceInputButton::OnPointerClick(const engine::ui::PointerEventData&) {
    PlayerCarControl* control = Player();
    if (!control) return;
    CarInputModule* module = control->input ? control->input->module() : nullptr;
    switch (action) {
        case Action::Left:
        case Action::Right: {
            const int lanes = static_cast<int>(control->laneTrajectories.size());
            const int target = control->laneIndex + (action == Action::Left ? -1 : 1);
            // At the outermost lane there is no neighbour, so the tap does nothing. With 3 lanes,
            // Right from lane 1 aims at 2, and from lane 2 it is dropped.
            if (target < 0 || target >= lanes) return;
            tapTarget_ = target;
            tapLeft_ = kTapSeconds;
            Steer(true);
            break;
        }
        case Action::DriftLeft:
            // The flag is only raised here; this class does not lower it. Without a module the
            // click is lost.
            if (module) module->isDriftLeft = true;
            break;
        case Action::DriftRight:
            if (module) module->isDriftRight = true;
            break;
        case Action::Nitro:
            if (module) module->isNitro = true;
            break;
    }
}

void RaceInputButton::Update() {
    if (tapTarget_ < 0) return;
    PlayerCarControl* control = Player();
    tapLeft_ -= engine::Time::DeltaTime();
    // The time limit ends a tap whose lane is not reached, for instance when the car is blocked,
    // so the steering cannot stick. A vanished player ends it too.
    if (!control || control->laneIndex == tapTarget_ || tapLeft_ <= 0) {
        tapTarget_ = -1;
        // A finger still on the button keeps steering after the tap is over.
        if (!held_) Steer(false);
    }
}

// Releases the simulated key and touch if the button is hidden in mid-press or mid-tap, as they
// would otherwise stay set.
void RaceInputButton::OnDisable() {
    if (held_ || tapTarget_ >= 0) Steer(false);
    held_ = false;
    tapTarget_ = -1;
}
