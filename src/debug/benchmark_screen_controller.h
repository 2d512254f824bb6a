/** @file benchmark_screen_controller.h The benchmark screen: builds the player's cars in the scene "Benchmark". */
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "ui/screen_controller.h"

/* Holds handles to the dropdown and button labels, which its handlers resolve at each use and skip
   when they are gone. */
class BenchmarkScreenController : public ScreenController {
public:
    engine::Handle<engine::ui::Dropdown> carsDropdown;
    /* Same order as the car place's propsGO, since PropSwitch uses one index for both. */
    std::vector<engine::Handle<engine::ui::Text>> propsButtonsText;

    void Initialize(const std::any& data) override;
    void AddBot();
    void ClearCars();
    void PropSwitch(int index);
    void SettingsBtn();
    void Exit();

protected:
    void Update() override;

private:
    engine::Routine LoadRoutine();
};
