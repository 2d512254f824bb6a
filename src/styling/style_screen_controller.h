/** @file style_screen_controller.h The style screen: the styled car, the plate, the way to the styling screens and the commit of a changed look. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_model.h"
#include "profile/car_data.h"
#include "ui/screen_controller.h"

class CarContextGlobal;

class StyleScreenContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> CarName{this, "CarName"};
};

class StyleScreenController : public ScreenController {
public:
    static constexpr const char* kTutorialDialog = "TutorialStyleEditor";

    std::string settingName = "undefined";
    engine::Handle<engine::ui::CanvasGroup> panelContent;
    float speedAlpha = 2;
    std::shared_ptr<DataModel::CarData> originalCarData;
    std::shared_ptr<DataModel::CarData> carData;
    std::optional<std::string> carNumberRegex;
    int carIndex = -1;
    std::vector<std::shared_ptr<CarContextGlobal>> cars;
    engine::Handle<engine::ui::InputField> numberField;

    void Initialize(const std::any& data) override;
    void CloneCarData(std::shared_ptr<DataModel::CarData> car);
    void CreateCarList();
    void OnClickPrevCar();
    void OnClickNextCar();
    void OnNumberTextChangedHandler(const std::string& text);
    void OnNumberTextEditEndedHandler(const std::string& text);
    void BodyPaintButtonHandler();
    void GlassPaintButtonHandler();
    void WheelsButtonHandler();
    void ObvesyButtonHandler();
    void DecalsButtonHandler();
    void OnHome();
    void OnClickReturnToGarage();
    /// Vinyl textures, the 256-pixel picture, the memory cache emptied, "SAVE_GAME".
    void ApplyStyleChanges();
    engine::Routine AcceptChangesWithoutDialog();
    void UpdateStyle();
    void OnCarChanged(Events::Event& e);
    engine::Routine LowerPanelAnimation(bool show);
    /// The look of the car differs from the copy taken on entry or at the last change of car.
    bool LookChanged() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine Home();
    engine::Routine GoToGarage();
    void ChangeCar(int step);
    void OpenWithCar(ScreenType type);
    void ShowName();
};
