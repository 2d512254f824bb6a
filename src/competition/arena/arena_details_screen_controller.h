/** @file arena_details_screen_controller.h The screen `ArenaDetails`: the menu scene with the active car, the league panel and the way to the league car list. */
#pragma once

#include <any>

#include "engine/routine.h"
#include "ui/screen_controller.h"

/// Sets the menu scene up at every entry and whenever it is enabled again; a set-up under way
/// is stopped first.
class ArenaDetailsScreenController : public ScreenController {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/ArenaDetails";

    void Initialize(const std::any& data) override;
    /// The league car list over this screen, set up for league races.
    void OnClickCarList();
    void OnClickReturn();

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine SetUp();
};
