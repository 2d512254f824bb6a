/** @file cars_list_extended.h The extended car list: a tile press selects the car for the technical panel and the action buttons. */
#pragma once

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "garage/screens/cars_list.h"

class TechInfoPanel;

/// Listens to "CLOSE_ALL_DIALOGS" only (the promotion markers stay as built), and to
/// "CAR_TECH_UPDATED" while enabled. Stars, Upgrade and Style make the selected car active first.
class CarsListExtended : public CarsList {
public:
    engine::Handle<TechInfoPanel> techInfoPanel;
    std::string selectedCarModel;
    engine::Handle<engine::GameObject> aciveButtons, disableButtons;
    engine::Handle<engine::GameObject> blueprintsActiveMarker, blueprintsDisableMarker;
    engine::Handle<engine::GameObject> cardsActiveMarker, cardsDisableMarker;
    engine::Handle<engine::ui::Text> cardsMarkerCounter;

    void OnCarSelected(const std::shared_ptr<CarContextGlobal>& car) override;
    void ApplySelectedCarModel(int filter) override;
    bool CheckSelected(const std::string& model) override;
    /// The car the dialog was opened for, not the profile's active car.
    bool CheckActiveCar(const std::string& model) override;

    void SelectCar(const std::string& model);
    void UpdateButtons();
    void OnClickCarSelect();
    void OnClickStarsUpgrade();
    void OnClickCarUpgrade();
    void OnClickCarStyling();
    /// The showcase of the selected car.
    void OnClickShowcase();
    void OnCarTechUpdated(Events::Event& e);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<CarContextGlobal> Selected() const;
    /// Sets the profile's active car to the selection, then "ACTIVE_CAR_MODEL_CHANGED" and "SAVE_GAME".
    void MakeSelectedActive();
    engine::Routine UpgradeRoutine();
    engine::Routine StylingRoutine();
};
