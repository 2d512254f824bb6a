/** @file league_crate_info_dialog_controller.h The dialog "LeagueCrateInfo": a slot crate's contents, price and timer; its unlock and opening. */
#pragma once

#include <string>
#include <vector>

#include "economy/league_crate_info_dialog_base.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

namespace DataModel {
struct CrateSlotData;
}
class CrateOpeningSlotController;
class CrateOpeningSlotContext;
struct LeagueCratesConfig;

/// Reads the slot's state from the slot view, which ticks every second; refreshes every 0.5 s.
class LeagueCrateInfoDialogController : public LeagueCrateInfoDialogBase {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/LeagueCrateInfo";
    static void RegisterTemplate();

    // Visible only while this slot's own unlock is running.
    engine::Handle<engine::GameObject> panelProgress;
    engine::Handle<engine::ui::Image> progressBar;
    // Time left on the other slot, the one that keeps this crate from starting.
    engine::Handle<engine::ui::Text> otherTimer;
    // A list, so that one price can be written to several labels.
    std::vector<engine::Handle<engine::ui::Text>> fullPricesText;
    engine::Handle<engine::GameObject> leftTimerPanel;
    std::vector<engine::Handle<engine::ui::Text>> timers;
    // Shown before the unlock starts; animationTimers take over while it runs, and an open crate
    // shows neither.
    std::vector<engine::Handle<engine::GameObject>> staticTimers;
    std::vector<engine::Handle<engine::GameObject>> animationTimers;
    // Shown on page min, the crate's own league, whichever league the player is in.
    engine::Handle<engine::GameObject> panelCurrentLeague;
    engine::Handle<engine::GameObject> panelNotCurrentLeague;
    engine::Handle<engine::GameObject> btnCommonPrice;
    // Never visible together with btnCanNotStartProccess: this one needs permission to start, the
    // other its absence.
    engine::Handle<engine::GameObject> btnStartProccess;
    engine::Handle<engine::GameObject> btnCanNotStartProccess;
    engine::Handle<engine::ui::Text> progressInLeague;
    engine::Handle<engine::GameObject> infoCurrentArena;
    engine::Handle<engine::GameObject> infoNotCurrentArena;
    engine::Handle<engine::GameObject> btnOpen;

    std::string crateType;
    // Lowest page, fixed by Initialize; both paging handlers keep leagueIndex at or above it.
    int min = 1;
    // Does not own the slot view and may resolve to null, so go through Data() and Context().
    engine::Handle<CrateOpeningSlotController> controller;

    // Must run before the dialog shows anything useful; it also starts the 0.5 s refresh.
    void Initialize(CrateOpeningSlotController& _controller);
    void UpdateContent();
    void UpdateTimer();
    void OnClickNextLeague();
    void OnCLickPrevLeague();
    void OnClickStartOpeningProcess();
    void OnClickOpenForGold();

protected:
    void OnDisable() override;

private:
    DataModel::CrateSlotData* Data() const;
    CrateOpeningSlotContext* Context() const;
};
