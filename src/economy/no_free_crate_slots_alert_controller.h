/** @file no_free_crate_slots_alert_controller.h The alert "Alerts/NoFreeCrateSlotsAlert": a won crate waits while the four slots are full. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/league_records.h"
#include "engine/asset.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

namespace Events {
class Event;
}
class CrateOpeningSlotController;

class NoFreeCrateSlotsAlertContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CrateIcon{this, "CrateIcon"};
    /// The crate's own name: the terminal shows no picture.
    engine::ui::ObservableProperty<std::string> CrateTitle{this, "CrateTitle"};
    engine::ui::ObservableProperty<std::string> LeagueTitle{this, "LeagueTitle"};
};

/// Shows the four slots live; once a crate opened from here frees a slot, closes after the crate
/// opening dialog has.
class NoFreeCrateSlotsAlertController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/Alerts/NoFreeCrateSlotsAlert";
    static constexpr float kShowTime = 0.33f;
    static void RegisterTemplate();

    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    std::vector<engine::Handle<engine::GameObject>> cratesPlaces;
    std::string slotTemplate = "Ui/Elements/CrateSlot";
    std::vector<engine::Handle<CrateOpeningSlotController>> cratesList;
    std::shared_ptr<NoFreeCrateSlotsAlertContext> context;
    LeagueCratesConfig crateConfig;

    void Initialize(const LeagueCratesConfig& _config);
    void UpdateContext();
    void CreateCrateSlots();
    void OnClickCrate();
    bool IsWaiting() const { return waiting_.has_value(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Show();
    engine::Routine WaitForOpening(engine::Handle<DialogController> opening);
    void OnLeagueCratesUpdated(Events::Event& e);
    void OnChangeStatus(Events::Event& e);
    std::optional<engine::RoutineId> waiting_;
};
