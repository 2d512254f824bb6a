/** @file showcase_controller.h The screen "Showcase": any car on show with its blueprints, rating and whether it can be found. */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "config/car_records.h"
#include "config/resource_records.h"
#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "garage/screens/showcase_context.h"
#include "garage/state/car_context_global.h"
#include "profile/car_data.h"
#include "ui/screen_controller.h"

/// Opened with a car model id. Prev and Next step through the car state list, wrapping, and make
/// an owned car the active one; a blueprint credited meanwhile shows at once.
class ShowcaseController : public ScreenController {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/Showcase";

    engine::Handle<engine::ui::CanvasGroup> middlePanelBg;
    engine::Handle<engine::GameObject> middlePanelButtonActive;
    engine::Handle<engine::ui::Image> BlueprintImageField;
    float speedAlpha = 3;
    std::shared_ptr<ShowcaseContext> context;
    ResourceConfig blueprintConfig;
    CarConfig carConfig;
    int blueprintsNeed = 0;
    std::shared_ptr<CarContextGlobal> carContext;
    int carIndex = -1;
    bool IsFirst = true;

    void Initialize(const std::any& data) override;
    void OnPrevCar();
    void OnNextCar();
    /// Only for an owned car.
    void OnClickCarStyling();
    void ToGarage();
    void OnClickReturn();
    void OnClickToDebugGetFree();
    void ShowBG();
    void HideBG();
    void HideBGImmediate();

    std::shared_ptr<engine::Sprite> BlueprintImage() const;
    void BlueprintImage(std::shared_ptr<engine::Sprite> sprite);

    /// Blueprints held over needed; a need of nothing counts as met.
    void RefreshBlueprints();
    void RefreshCog();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowRoutine();
    engine::Routine StylingRoutine();
    engine::Routine ReturnRoutine();
    engine::Routine Fade(float to);
    void Step(int by);
    std::shared_ptr<DataModel::CarData> Record() const;
    void OnResources(Events::Event& e);
    bool initialized_ = false;
};
