/** @file championship_car_selection_dialog_controller.h The dialog "ChampionshipCarSelection": the cars an event admits in one list, lowest cog first. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/event_records.h"
#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "profile/car_data.h"
#include "ui/dialog_controller.h"

class ChampionshipCarItemController;

/// Opened over the event's leader board; without `Initialize` it takes the event of the open
/// leader board when it starts. Closes with false on "CLOSE_ALL_DIALOGS".
class ChampionshipCarSelectionDialogController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/ChampionshipCarSelection";

    ChampionshipConfig config;
    bool hasConfig = false;

    engine::Handle<engine::GameObject> itemParent, alert, nextButton, findCarButton;
    engine::Handle<engine::ui::ScrollRect> scrollView;
    std::vector<engine::Handle<ChampionshipCarItemController>> items;

    void Initialize(const ChampionshipConfig& event);
    virtual void FilterCars();
    virtual void UpdateButtons();
    void OnCarClickHandler(ChampionshipCarItemController& item);
    void OnClickNext();
    void OnClickFindCar();
    void OnClickToMap();
    /// False for the extended form, which the championship start leaves open.
    virtual bool IsListForm() const { return true; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// A new item under `parent`, clicking into `OnCarClickHandler`.
    ChampionshipCarItemController* MakeItem(engine::GameObject& parent, const std::shared_ptr<DataModel::CarData>& car);
    static void ClearChildren(engine::GameObject* parent);
    /// Next for an owned model, find-car for one not owned.
    void ShowNextOrFindCar(bool anyItem);

private:
    void OnCloseAllDialogs(Events::Event& e);
};

namespace ChampionshipCarSelection {

/// Waits for the splash, closes every dialog and opens the garage on the model.
engine::Routine ToGarage(std::string model);

}  // namespace ChampionshipCarSelection
