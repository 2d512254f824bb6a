/** @file pvp_rivals_dialog_controller.h The dialog "PvPrivals": three stored rivals under a countdown, renewed when it runs out. */
#pragma once

#include <string>

#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "profile/pvp_slot.h"
#include "ui/dialog_controller.h"

/// The rivals live in the profile for `lifeTimeRivals` seconds from their generation. Nothing is
/// renewed while a preparation opened from a card is open, nor after "START_PVP" until the
/// dialog is enabled again. Closes with false on "CLOSE_ALL_DIALOGS".
class PvpRivalsDialogController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/PvPrivals";
    static constexpr float kDefaultLifeTimeRivals = 60;
    static constexpr int kRivals = 3;

    float lifeTimeRivals = kDefaultLifeTimeRivals;
    bool isInit = false;
    bool isCarSelect = false;
    bool isStartRace = false;

    engine::Handle<engine::ui::Text> timerText, pointsText;
    engine::Handle<engine::ui::Image> timerBar;
    engine::Handle<engine::GameObject> timerPanel, preloader, rivalsContainer;

    bool IsPreloader() const { return isPreloader_; }
    void IsPreloader(bool value);

    void Initialize();
    /// New rivals at once, free of charge.
    void OnClickRefresh();
    void OnClickToMap();
    void UpdateTimer();
    void UpdatePvpPoints();
    /// True for a stored set of three sound rivals that has not expired; otherwise the set is
    /// cleared (a sound rival is logged by slot when it is not).
    bool CheckPvpSlots();
    /// `lifeTimeRivals`, or 60 when the template set none above 0.
    float LifeTime() const;

    /// Why a stored rival cannot be raced, or empty when it can.
    static std::string Fault(const PvpSlot& rival);

    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Show();
    engine::Routine TimerRoutine();
    void RestartShow();
    void OnCloseAllDialogs(Events::Event& e);
    void OnStartPvp(Events::Event& e);

    bool isPreloader_ = false;
    engine::RoutineId show_;
    engine::RoutineId timer_;
};
