/** @file race_hud_panel.cpp The HUD panels' shared set-up, visibility and nitro bar. */
#include "race/screens/race_hud_panel.h"

#include <cmath>

#include "car/drive/nitro_car_modifier.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "car/track/trajectory.h"
#include "car/track/trajectory_controller.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "race/race_controller.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/race_hud_texts.h"
#include "race/screens/race_message_event.h"
#include "race/screens/race_screen_controller.h"
#include "race/screens/tachometer_controller.h"
#include "race/track/triggers_controller.h"
#include "state/localization_manager.h"
#include "ui/ui_controller.h"
#include "ui/widgets/progress_bar.h"

// Resolves the player's car once, then turns race events into panel visibility and per-frame nitro
// values into bar colours and counter messages. Awake stores the player handle, runs the panel's
// own SetUp and subscribes to three events, which OnDestroy drops again. The handlers ask the
// virtual predicates before showing, while the finish phase hides without asking. The nitro bar
// keeps one colour routine at a time, started by its Step or by the end of a super burn. The
// lookups return null or 0 when their controller does not exist, so callers must check pointers.
RaceController* RaceHudPanel::race() const { return RaceController::Instance(); }

// The pointer is borrowed and does not keep the data alive, so fetch it again rather than store
// it.
const RaceData* RaceHudPanel::raceData() const {
    RaceController* r = race();
    return r ? r->GetRaceData().get() : nullptr;
}

Car* RaceHudPanel::playerCar() const {
    RaceController* r = race();
    return r ? r->GetPlayerCar() : nullptr;
}

// An override in a panel must call this one, or the player handle stays empty and no event
// arrives. Panel-specific work belongs in SetUp.
void RaceHudPanel::Awake() {
    if (RaceController* r = race())
        if (PlayerCar* car = r->GetPlayerCar())
            if (PlayerCarControl* control = car->playerControl()) player = control->GetHandle<PlayerCarControl>();
    if (loadsInputButtons && content)
        if (UiController* ui = UiController::Instance()) ui->LoadPanel<engine::Component>("RaceInputButtons", content.Get());
    // Needs the player handle from the steps above. Without a player the tachometer gets an empty
    // handle instead of keeping an old one.
    if (TachometerController* t = tachometer.Get()) t->player = player ? player->GetHandle<CarControl>() : engine::Handle<CarControl>{};
    // Runs before the listeners are added, so a show or hide event cannot reach a panel that is
    // not set up.
    SetUp();
    EventManager::AddEventListener(RaceScreenController::kRaceUiShow, Events::EventHandler::Bind(this, &RaceHudPanel::OnRaceUiShow));
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &RaceHudPanel::OnRacePhaseChanged));
    EventManager::AddEventListener(kStartLightsGo, Events::EventHandler::Bind(this, &RaceHudPanel::OnStartLightsGo));
}

// Must mirror the registrations in Awake, with the same event, object and method. A listener added
// there needs its removal here, or the event manager could call a destroyed panel.
void RaceHudPanel::OnDestroy() {
    EventManager::RemoveEventListener(RaceScreenController::kRaceUiShow, Events::EventHandler::Bind(this, &RaceHudPanel::OnRaceUiShow));
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &RaceHudPanel::OnRacePhaseChanged));
    EventManager::RemoveEventListener(kStartLightsGo, Events::EventHandler::Bind(this, &RaceHudPanel::OnStartLightsGo));
}

void RaceHudPanel::OnRaceUiShow(Events::Event&) {
    if (ShowsOnUiShow()) SetVisible(true);
}

void RaceHudPanel::OnRacePhaseChanged(Events::Event& e) {
    // The cast is unchecked, so this event name may carry nothing but a RacePhaseChangedEvent.
    if (static_cast<RacePhaseChangedEvent&>(e).Phase == RacePhase::FinishStarted) SetVisible(false);
}

void RaceHudPanel::OnStartLightsGo(Events::Event&) {
    if (ShowsOnLightsGo()) OnLightsGo();
}

void RaceHudPanel::OnSwitchRaceSettings() {
    if (RaceCamera::IsInstantiated()) RaceCamera::Instance()->SwitchRaceSettingsInRace();
}

void RaceHudPanel::OnPauseButton() {
    UiController* ui = UiController::Instance();
    // The cast gives null when another kind of screen is on top, and the press is then ignored.
    if (auto* screen = ui ? dynamic_cast<RaceScreenController*>(ui->GetCurrentScreen()) : nullptr) screen->OnPauseClick();
}

// Trigger times are lane times, so the argument must be one too. With start 10 and finish 110, a
// time of 60 gives 0.5.
float RaceHudPanel::TrackFraction(float trajectoryTime) {
    TriggersController* triggers = TriggersController::Instance();
    if (!triggers) return 0;
    return RaceHudTexts::Fraction(trajectoryTime, triggers->triggersData.startRoadTrigger.time,
                                  triggers->triggersData.finishRoadTrigger.time);
}

int RaceHudPanel::TrackPercent(float trajectoryTime) {
    TriggersController* triggers = TriggersController::Instance();
    if (!triggers) return 0;
    return RaceHudTexts::Percent(trajectoryTime, triggers->triggersData.startRoadTrigger.time,
                                 triggers->triggersData.finishRoadTrigger.time);
}

float RaceHudPanel::CentreDistance() {
    Trajectories::TrajectoryController* lines = Trajectories::TrajectoryController::Instance();
    return lines && lines->Count() > 0 ? lines->TrackDistance() : 0;
}

// --- nitro bar ----------------------------------------------------------------------------------

void RaceNitroBar::Step(engine::Component& holder, NitroCarModifier* nitro) {
    ProgressBar* bar = nitroBar.Get();
    if (!nitro || !bar) return;
    bar->Fill(nitro->Percents());
    // The flag makes this fire once per full tank instead of restarting the colour change every
    // frame. A full tank that is already burning does not count.
    if (nitro->Percents() >= 1 && !isSuperNitro && !nitro->Enabled()) {
        isSuperNitro = true;
        // Two running routines would both write the same image colours, so the old one goes first.
        if (routine_) holder.StopRoutine(routine_);
        routine_ = holder.StartRoutine(ColourTo(superNitroColor, true));
    }
}

void RaceNitroBar::OnNitroActive(engine::Component& holder, bool active, bool super) {
    // The start of a burn and the end of an ordinary one leave the colour alone.
    if (active || !super) return;
    isSuperNitro = false;
    if (routine_) holder.StopRoutine(routine_);
    routine_ = holder.StartRoutine(ColourTo(nitroColor, false));
}

// The target is taken by value because the routine outlives the call that starts it.
engine::Routine RaceNitroBar::ColourTo(engine::ui::Color target, bool withLabel) {
    if (withLabel && chargeText) {
        // The label stays up once it has been announced.
        chargeText->SetActive(true);
    }
    float elapsed = 0;
    for (;;) {
        // The image is looked up on each pass, since it may be gone after a yield.
        engine::ui::Image* progress = nitroProgress.Get();
        if (!progress || progress->color == target) break;
        const float t = timeAnimation > 0 ? elapsed / timeAnimation : 1;
        // Blends from the current colour, not the starting one, so the steps compound. With a time
        // of 1 s and frames of 0.1 s, the passes use t = 0, 0.1 and 0.2, which covers 1 - 0.9 *
        // 0.8 = 28% of the way by the third.
        const engine::ui::Color next = engine::ui::Color::Lerp(progress->color, target, std::min(t, 1.0f));
        progress->color = next;
        if (engine::ui::Image* icon = nitroIco.Get()) icon->color = next;
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
    }
    // Clears the id so that the next change does not try to stop a finished routine.
    routine_ = {};
}

// --- counter messages -----------------------------------------------------------------------

namespace RaceCounterMessages {

void Step(State& s, const PlayerCarControl& player, bool burning, bool tutorial) {
    // A drift or a burn starting raises the state; nothing else does.
    if (player.isDrifting && !s.wasDrifting) s.state = 1;
    // Tested after the drift, so nitro wins when both start in the same frame.
    if (burning && !s.wasBurning) s.state = 2;
    // The flags are stored after both comparisons and before the early returns. Otherwise a start
    // would be missed, or seen again on a later frame.
    s.wasBurning = burning;
    s.wasDrifting = player.isDrifting;
    if ((!burning && !player.isDrifting) || tutorial) {
        s.state = 0;
        return;
    }
    // Reached with 0 when something still runs but its start was wiped by the tutorial branch.
    if (s.state == 0) return;
    const bool nitro = s.state == 2;
    RaceMessageEvent message(
        RaceEventMessageType::Counter,
        {LocalizationManager::Get(nitro ? "nitro" : "drift_trains") + ":",
         nitro ? RaceHudTexts::Fixed2(player.totalNitroSeconds) + LocalizationManager::Get("sec")
               : RaceHudTexts::Fixed2(player.drifMetersTotal) + LocalizationManager::Get("meters")});
    EventManager::DispatchEvent(message);
}

}  // namespace RaceCounterMessages
