/** @file tutorial_first_claim_car_screen_controller.h The first-car claim screen: colour, wheels and vinyls of the first car, then the tutorial race. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"
#include "profile/car_data.h"
#include "ui/screen_controller.h"

class ColorItem;
struct RaceData;

enum class FirstClaimStep { BodyColors = 0, Wheels = 1, Vinyls = 2 };

class TutorialFirstClaimCarScreenContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> StepBodyColors{this, "StepBodyColors"};
    engine::ui::ObservableProperty<bool> StepWheels{this, "StepWheels"};
    engine::ui::ObservableProperty<bool> StepVinyls{this, "StepVinyls"};
};

/// Works on the profile's active car in place; every choice is saved at once.
class TutorialFirstClaimCarScreenController : public ScreenController {
public:
    static constexpr const char* kCrowdPicture = "CrowdRaces4";
    /// The race side's builder of the first race, set by the race at start.
    static inline std::function<std::shared_ptr<RaceData>(std::shared_ptr<DataModel::CarData> player)> GenerateRaceTutorial;
    /// The cars of that race the pre-start picture stages, set with it.
    static inline std::function<std::vector<std::shared_ptr<DataModel::CarData>>(const RaceData& race)> PrerenderCars;

    void Initialize(const std::any& data) override;

    void OnClickNext();
    void OnClickPrev();
    void OnClickNextColor();
    void OnClickPrevColor();
    void OnClickNextWheels();
    void OnClickPrevWheels();
    void OnClickNextVinyls();
    void OnClickPrevVinyls();
    void OnClickRace();
    void OnColorSelectHandler(ColorItem& item);
    void OnWheelsSelectHandler(ColorItem& item);
    void OnVinylsSelectHandler(ColorItem& item);

    FirstClaimStep step = FirstClaimStep::BodyColors;
    std::shared_ptr<DataModel::CarData> carData;
    engine::Handle<engine::GameObject> previewColorsParent;
    engine::Handle<engine::GameObject> previewParentWheels;
    engine::Handle<engine::GameObject> previewParentVinyls;
    std::vector<std::string> previewColorItems;
    std::vector<std::string> previewWheelsItems;
    std::vector<std::string> previewVinylsItems;
    int previewColorItemIndex = -1;
    int previewWheelsItemIndex = -1;
    int previewVinylsItemIndex = -1;

    /// The swatches of a container, by index.
    static std::vector<ColorItem*> Swatches(engine::GameObject* container);

protected:
    void OnEnable() override;

private:
    engine::Routine DisplayRoutine();
    engine::Routine StartRaceRoutine();
    void ApplyStep();
    void BuildLists();
    void BuildColors();
    void BuildWheels();
    void BuildVinyls();
    ColorItem* AddSwatch(engine::GameObject* container, int index, engine::Color32 color, const std::string& name,
                         void (TutorialFirstClaimCarScreenController::*handler)(ColorItem&));
    /// Moves the highlight of a container to `index`, then applies the choice.
    void Select(engine::GameObject* container, int& current, int index);
    void Next(engine::GameObject* container, int& current);
    void Prev(engine::GameObject* container, int& current);
    void ApplyChoice();
    TutorialFirstClaimCarScreenContext* Context();
    bool racing_ = false;
};
