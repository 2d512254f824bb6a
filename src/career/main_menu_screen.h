/** @file main_menu_screen.h The main menu: the player card over the menu scene's driving car, the car browser and the way to the map. */
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "career/hub_car_carousel.h"
#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/finger_tap_gesture.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"
#include "ui/screen_controller.h"

/// A pending race or championship retry belongs to the hub: the menu then shows nothing. A tap
/// on the scene opens the garage at the selected car.
class MainMenuScreen : public ScreenController {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/MainMenuScreen";

    engine::Handle<engine::ui::Image> flag;
    engine::Handle<engine::ui::Text> flagText, nickname, level, cupsCount, carsCount, carName;
    engine::Handle<engine::GameObject> splashImage;
    HubCarCarousel carousel;
    engine::Handle<DialogController> exitDialog;

    void Initialize(const std::any& data) override;
    void OnClickPrevCar() { carousel.Prev(); }
    void OnClickNextCar() { carousel.Next(); }
    void OnClickToMap();
    void OnFingerTap(const engine::ui::FingerTap& tap);
    bool Initialized() const { return isInited; }

    static void RegisterTemplate();

    // --- bus handlers, while enabled ---
    void OnActiveCarModelChanged(Events::Event& e);
    void OnResourcesChanged(Events::Event& e);
    void OnAvatarChanged(Events::Event& e);
    void OnNameChanged(Events::Event& e);
    void OnLocalizationChanged(Events::Event& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine InitializeRoutine();
    engine::Routine DisplayCar();
    engine::Routine OpenGarage();
    void FillCard();
    void UpdateFlag();
    void UpdateName();
    void UpdateLevel();
    void UpdateCups();
    void UpdateCarCount();
    void SpawnSelectedCar();
    void OpenDialog(const std::string& name);
    bool AnyDialogOpen() const;

    bool initializing_ = false;
    engine::ui::FingerTapGesture::Token fingerTap_ = 0;
};
