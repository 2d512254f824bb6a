/** @file race_screen_controller.cpp Setting a race up, running its messages and pause, and leaving it. */
#include "race/screens/race_screen_controller.h"

#include <algorithm>
#include <cmath>

#include "car/drive/bot_car.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/nitro_car_modifier.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "profile/profile_data.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "race/convert_utils_race.h"
#include "race/generation/race_generators.h"
#include "race/race_controller.h"
#include "race/screens/pause_dialog_controller.h"
#include "race/screens/race_event_message_controller.h"
#include "race/screens/race_hud_texts.h"
#include "race/screens/race_member_marker_controller.h"
#include "race/screens/race_message_event.h"
#include "race/screens/race_screen_context.h"
#include "race/track/road_trigger_events.h"
#include "race/track/track_decor_controller.h"
#include "race/track/track_scenes.h"
#include "services/log_app_basic_event.h"
#include "state/application_manager.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using Handler = void (RaceScreenController::*)(Events::Event&);

// Pairs an event name with the member function that handles it. Awake and OnDestroy each spell out
// the same list, and the two must stay identical: a pair found only in Awake's would stay
// registered after the screen is gone.
struct Listener {
    const char* name;
    Handler handler;
};

// Lowers the time-of-day part of a scene name. The cast to unsigned char is needed because
// std::tolower is undefined for negative values, which a plain char can hold.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// The race's physics step; the menus run a coarse one, restored when the race screen goes.
constexpr float kRacePhysicsStep = 0.02f;

/// The track scenes are built from the configuration's tracks and traffic, so they are
/// registered once it is loaded: the first race asks for them.
// Registered again for every race: an engine made after another may take its address, so no
// remembered engine tells whether this one has them.
void EnsureTrackScenes() {
    auto& engine = engine::Engine::Current();
    // Without a configuration nothing is registered here; SetUp's check on the loaded scene then
    // decides whether the race can go on.
    if (!GlobalData::Configurations) return;
    std::vector<std::string> prefabs;
    for (const auto& row : GlobalData::Configurations->Traffic) prefabs.push_back(row.prefab);
    TrackScenes::RegisterTemplates(prefabs);
    TrackDecorController::RegisterBuiltInDecors();
    TrackScenes::Register(engine, GlobalData::Configurations->Tracks);
}

}  // namespace

// --- set-up -----------------------------------------------------------------------------------

void RaceScreenController::Awake() {
    for (const Listener& l : {Listener{RaceMessageEvent::ID, &RaceScreenController::OnRaceMessage},
                              Listener{RacePhaseChangedEvent::RACE_PHASE_CHANGED, &RaceScreenController::OnRacePhaseChanged},
                              Listener{PrizeObtainedEvent::PRIZE_OBTAINED, &RaceScreenController::OnPrizeObtained},
                              Listener{kSlalomObtained, &RaceScreenController::OnSlalomObtained},
                              Listener{kRaceUiShow, &RaceScreenController::OnRaceUiShow}})
        EventManager::AddEventListener(l.name, Events::EventHandler::Bind(this, l.handler));
    listening_ = true;
}

void RaceScreenController::OnDestroy() {
    // A screen destroyed before Awake ran has no listeners to take off.
    if (listening_)
        for (const Listener& l : {Listener{RaceMessageEvent::ID, &RaceScreenController::OnRaceMessage},
                                  Listener{RacePhaseChangedEvent::RACE_PHASE_CHANGED, &RaceScreenController::OnRacePhaseChanged},
                                  Listener{PrizeObtainedEvent::PRIZE_OBTAINED, &RaceScreenController::OnPrizeObtained},
                                  Listener{kSlalomObtained, &RaceScreenController::OnSlalomObtained},
                                  Listener{kRaceUiShow, &RaceScreenController::OnRaceUiShow}})
            EventManager::RemoveEventListener(l.name, Events::EventHandler::Bind(this, l.handler));
    listening_ = false;
    // Takes back the fine physics step set in SetUp. Finish does so too, but a screen can go
    // without passing through Finish, for example after Fail.
    ApplicationManager::ResetTimeDefaults();
}

bool RaceScreenController::KeepsMap(RaceOrigin origin) {
    return origin == RaceOrigin::Tournament || origin == RaceOrigin::Championship || origin == RaceOrigin::MonoSeries ||
           origin == RaceOrigin::PVP;
}

// The origin is tested before the type, so a Tour race with a TimeLimit goal gets "RaceTimeTrial"
// even if its type is Drift. An empty result is valid: SetUp then loads no panel and carries on.
std::string RaceScreenController::HudPanelFor(const RaceData& race) {
    if (race.Origin == RaceOrigin::TimeTrials || (race.Origin == RaceOrigin::Tour && race.Goal.Type == RaceGoalType::TimeLimit))
        return "RaceTimeTrial";
    switch (race.Type) {
        case RaceType::Regular: return "RaceRegular";
        case RaceType::Drift: return "RaceDrift";
        case RaceType::Drag: return "RaceDrag";
        case RaceType::Brake: return race.Origin == RaceOrigin::GhostRaces ? "RaceRegular" : "";
    }
    return "";
}

// Finds the view model and the message log, checks the race, clears the map from the stack where
// the origin asks for it, and only then starts SetUp. That runs as a routine because loading the
// scene and hiding the splash take several frames.
void RaceScreenController::Initialize(const std::any& data) {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<RaceScreenContext>();
    if (auto* log = gameObject().GetComponentInChildren<RaceEventMessageController>())
        eventLog = log->GetHandle<RaceEventMessageController>();
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so a foreign
    // payload and an empty shared_ptr both end in Fail.
    const auto* race = std::any_cast<std::shared_ptr<RaceData>>(&data);
    if (!race || !*race) {
        ScreenController::Initialize(data);
        Fail("the race screen was opened without a race");
        return;
    }
    race_ = *race;
    UiController* ui = UiController::Instance();
    if (ui && !KeepsMap(race_->Origin))
        for (ScreenController* screen : ui->Screens())
            if (screen->Type == ScreenType::Map) {
                // The loop is left right after this call, since closing a screen may change the
                // list being walked.
                ui->CloseScreen(screen, false);
                break;
            }
    ScreenController::Initialize(data);
    StartRoutine(SetUp());
}

void RaceScreenController::Fail(const std::string& what) {
    // Only the first failure is reported; a later one would open a second error dialog over the
    // map.
    if (failed_) return;
    failed_ = true;
    Console::Error("(RaceScreenController) " + what);
    // Ends what still runs on this screen, SetUp included, which is why SetUp returns straight
    // after each Fail. The unloading below is started through RoutineUtils instead of on the
    // screen, so this stop does not reach it.
    StopAllRoutines();
    // Back to the map first: the error dialog then stands over it.
    RoutineUtils::Start(UiController::UnloadScenes());
    if (UiController* ui = UiController::Instance()) {
        ui->ShowScreen(ScreenType::Map, {}, false);
        ui->ShowErrorDialog(LocalizationManager::Get("error_unknown"), what);
    }
    // SetUp hides the splash only as its last stage, so after an earlier failure it may still
    // cover the map and the error dialog.
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        SplashScreenController::Instance()->HideImmidiately();
}

// Builds the race in a fixed order: track scene, one frame for its objects to start, race
// controller, rival markers, HUD panel, start sequence. A stage that fails calls Fail and returns,
// which leaves initialised_ false and so keeps Update idle.
engine::Routine RaceScreenController::SetUp() {
    const TrackData* track = race_->Track.get();
    // A scene called "City" with the time of day "Night" gives "City_night". A race without a
    // track gets an empty name and fails at the check below.
    const std::string scene = track ? track->Scene + "_" + Lower(ConvertUtils::ConvertToString(track->TimesOfDay)) : "";
    // Must come before LoadScene, which can only build scenes the engine has been told about.
    EnsureTrackScenes();
    if (track) co_yield UiController::LoadScene(scene, true);
    // The load hands back no result here, so success is judged by whether the scene is there
    // afterwards.
    if (!track || !UiController::IsSceneLoaded(scene)) {
        Fail("no track scene \"" + scene + "\" can be built");
        co_return;
    }
    // The scene's objects start in their first frame, before the race is built on them.
    co_yield nullptr;
    // Set before Init, so the race is built with its own step already in force.
    engine::Time::SetFixedDeltaTime(kRacePhysicsStep);

    if (GlobalData::UserProfile) GlobalData::UserProfile->LastRaceData = race_;
    RaceController* controller = RaceController::Instance();
    if (!controller) {
        Fail("the track scene \"" + scene + "\" has no race controller");
        co_return;
    }
    // Init may throw on race data it cannot use. Turning that into Fail brings the player back to
    // the map with a message, where an escaping exception would leave the set-up half done.
    try {
        controller->Init(*race_);
    } catch (const std::exception& e) {
        Fail(std::string("the race cannot be set up: ") + e.what());
        co_return;
    }

    // SEAM: the bots' replays; a bot without one drives on its automatic driver.
    for (std::size_t i = 0; i < controller->BotCars().size() && i < controller->BotReplaysLoaded().size(); ++i)
        if (!controller->BotReplaysLoaded()[i] && controller->BotCars()[i]->botControl())
            controller->BotCars()[i]->botControl()->input = nullptr;

    PlayerCar* playerCar = controller->GetPlayerCar();
    // Drag races get no rival markers, and without a player control there is nothing to measure
    // the rivals against.
    if (race_->Type != RaceType::Drag && playerCar && playerCar->playerControl()) {
        // A copy, so that sorting leaves the order of the race's own member list alone.
        std::vector<std::shared_ptr<RaceMember>> bots = race_->BotMembers;
        // Largest time offset first: offsets 1, 3 and 2 are handled as 3, 2, 1, and markers are
        // created in that order. Members with equal offsets keep their listed order.
        std::stable_sort(bots.begin(), bots.end(),
                         [](const auto& a, const auto& b) { return a->TimeOffset > b->TimeOffset; });
        // Without a dedicated parent the markers hang directly on the screen's object.
        engine::GameObject* parent = memberMarkerParent ? memberMarkerParent.Get() : &gameObject();
        for (const auto& member : bots) {
            // The car that drives the member's record itself, else one that drives a copy of it.
            BotCar* car = nullptr;
            for (BotCar* bot : controller->BotCars())
                if (!car && bot && member->CarData() && bot->carData == member->CarData()) car = bot;
            // A separate pass, so that an exact record match wins wherever it stands. In a single
            // loop an earlier bot with a merely equal Id would take the marker from a later bot
            // that drives the record itself.
            for (BotCar* bot : controller->BotCars())
                if (!car && bot && bot->carData && member->CarData() && bot->carData->Id == member->CarData()->Id) car = bot;
            // A member without a car or a bot control gets no marker; the race goes on.
            if (!car || !car->botControl()) continue;
            engine::GameObject* marker = ResourcesManager::InstantiateTemplate(parent, markerTemplate);
            // A missing template, or one without the marker component, costs only this rival's
            // marker and does not fail the race.
            if (auto* m = marker ? marker->GetComponent<RaceMemberMarkerController>() : nullptr)
                m->Initialize(*car->botControl(), *playerCar->playerControl(), *member);
        }
    }
    // Kept for drag races as well: the gear buttons and the nitro prize reach the car through this
    // handle.
    if (playerCar && playerCar->playerControl()) player = playerCar->playerControl()->GetHandle<PlayerCarControl>();

    const std::string panel = HudPanelFor(*race_);
    if (!panel.empty()) {
        UiController* ui = UiController::Instance();
        if (!ui || !ui->LoadPanel<engine::Component>(panel, this)) {
            Fail("the HUD panel \"" + panel + "\" has no template");
            co_return;
        }
    }
    co_yield engine::WaitForSeconds(0.5f);

    // Looked up again instead of using the earlier pointer, because the controller may have gone
    // during the wait.
    if (RaceController* running = RaceController::Instance()) running->SetRacePhase(RacePhase::StartAnimation);
    // The start animation phase is already set while the splash fades. Waiting for the fade holds
    // back initialised_, so restart key and jammer display respond only once the splash is gone.
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->Hide();
    initialised_ = true;
    SendStartAnalytics();
}

// Reports the start of the race under an event type chosen by its origin. PVP, MonoSeries and
// Championship send a status alone; the remaining origins add race type and complexity, unless the
// race is a tutorial.
void RaceScreenController::SendStartAnalytics() {
    LogAppBasicEvent::Table parameters;
    LogAppEventType type = LogAppEventType::Race;
    auto* profile = GlobalData::Profile();
    switch (race_->Origin) {
        case RaceOrigin::PVP:
            type = LogAppEventType::Pvp;
            parameters = {{"Status", "start"}};
            break;
        case RaceOrigin::MonoSeries:
            type = LogAppEventType::Monoseries;
            parameters = {{"Status", "started"}};
            break;
        case RaceOrigin::Championship:
            type = LogAppEventType::Tournament;
            parameters = {{"Status", "started"}};
            break;
        default:
            if (race_->IsTutorialEnabled) {
                // A tutorial race is reported only while the profile stands at FIRST_RACE. At
                // another stage, or without a profile, nothing is sent at all.
                if (!profile || profile->TutorialProgress != TutorialStage::FIRST_RACE) return;
                type = LogAppEventType::TutorialRace;
                parameters = {{"Status", "started"}};
                break;
            }
            // The two launch entries tell an automatic choice from one the player made; without a
            // profile both read "selected".
            parameters = {{"RaceType", RaceGenerators::GetRaceOriginTextFromString(ConvertUtils::ConvertToString(race_->Origin))},
                          {"Status", "started"},
                          {"Complexity", static_cast<int>(race_->complexity)},
                          {"LaunchRaceType", profile && profile->SettingsRaceOrigin == "auto" ? "random" : "selected"},
                          {"LaunchComplexityType", profile && profile->SettingsComplexity == "AUTO" ? "adaptive" : "selected"}};
            break;
    }
    LogAppBasicEvent e(type, std::nullopt, std::move(parameters));
    EventManager::DispatchEvent(e);
}

// --- every frame --------------------------------------------------------------------------------

void RaceScreenController::Update() {
    // Until SetUp has finished, the race may be half built.
    if (!initialised_) return;
    RaceController* race = RaceController::Instance();
    if (!race) return;
    const RacePhase phase = race->GetRacePhase();
    // One restart per key press, before the start only.
    if ((phase == RacePhase::StartAnimation || phase == RacePhase::StartMinigame || phase == RacePhase::Ready ||
         phase == RacePhase::Steady) &&
        engine::Input::GetKeyDown(engine::KeyCode::Backspace)) {
        race->Restart();
        // Skips the jammer display for this frame, since the race has just been restarted.
        return;
    }
    if (context && context->IsRaceUiVisible) {
        context->JammerVisible = race->IsJammerEnabled();
        // With the jammer off, target, progress and alpha keep their last values; JammerVisible is
        // what tells the view to hide them.
        if (race->IsJammerEnabled()) {
            const float charge = race->JammerCharge();
            context->JammerTargetVisible = charge > 0;
            context->JammingProgress = charge;
            // Fades in over the first half of the charge and then stays opaque: 0.25 gives 0.5,
            // while 0.5 and 0.8 both give 1.
            context->JammingAlpha = charge < 0.5f ? charge * 2 : 1.0f;
        }
    }
}

// --- events -------------------------------------------------------------------------------------

void RaceScreenController::ShowMessage(int type, std::vector<std::string> parameters) {
    // The type arrives as an int because the header does not include the message enum, so callers
    // cast to int and this line casts back. Without a message log the message is dropped.
    if (RaceEventMessageController* log = eventLog.Get())
        log->ShowMessage(static_cast<RaceEventMessageType>(type), std::move(parameters));
}

void RaceScreenController::OnRaceUiShow(Events::Event&) {
    // The HUD stays hidden through the start until this event arrives, and the jammer display in
    // Update waits for the same flag.
    if (context) context->IsRaceUiVisible = true;
    if (race_ && race_->Type != RaceType::Drag)
        ShowMessage(static_cast<int>(RaceEventMessageType::Simple), {ConvertUtils::ToLocalizationGoalType(race_->Goal)});
}

void RaceScreenController::OnRacePhaseChanged(Events::Event& e) {
    const RacePhase phase = static_cast<RacePhaseChangedEvent&>(e).Phase;
    if (phase == RacePhase::FinishStarted && context) context->IsRaceUiVisible = false;
    // FinishStarted merely hides the HUD. The post-race sequence waits for one of the two phases
    // that carry a decided result.
    if (phase == RacePhase::FinishEndedWin || phase == RacePhase::FinishEndedLose) Finish();
}

void RaceScreenController::OnRaceMessage(Events::Event& e) {
    // In a drag race the log stays silent, here as for the goal and slalom messages.
    if (!race_ || race_->Type == RaceType::Drag) return;
    auto& message = static_cast<RaceMessageEvent&>(e);
    ShowMessage(static_cast<int>(message.messageType), message.parameters);
}

void RaceScreenController::OnSlalomObtained(Events::Event&) {
    if (!race_ || race_->Type == RaceType::Drag) return;
    // The "10%" is fixed text; this handler only shows the message and restores no nitro itself.
    ShowMessage(static_cast<int>(RaceEventMessageType::Money),
                {LocalizationManager::Get("slalom_race_message"), "10% " + LocalizationManager::Get("race_result_nitro")});
}

// Turns a picked-up prize into a HUD message. Silver, gold, XP, cups and chips are also noted in
// additionalPrizesCollected, whereas nitro refills the car on the spot. An id that matches no
// branch is ignored.
void RaceScreenController::OnPrizeObtained(Events::Event& e) {
    const RaceBonusPrize& prize = static_cast<PrizeObtainedEvent&>(e).Prize();
    // Cuts towards zero, so 12.9 is shown and collected as 12. The time prize does not use it and
    // shows two decimals instead.
    const int whole = static_cast<int>(std::trunc(prize.amount));
    auto plus = [this](const std::string& key, const std::string& amount) {
        ShowMessage(static_cast<int>(RaceEventMessageType::Simple), {LocalizationManager::Get(key) + " +" + amount});
    };
    // Appends without merging: two silver prizes of 50 leave two entries of 50, so a reader of the
    // list has to add them up.
    auto collect = [this](const char* id, int amount) { additionalPrizesCollected.emplace_back(id, amount); };
    if (prize.id == RaceBonusPrize::NITRO) {
        NitroCarModifier* nitro = player ? player->GetCarModifier<NitroCarModifier>() : nullptr;
        // Without a player car or a nitro modifier nothing can be refilled, so no message claims
        // it.
        if (!nitro) return;
        // The prize is in percent and the modifier takes a fraction: 25 becomes 0.25.
        nitro->RestorePercents(prize.amount / 100);
        plus("skill_nitro_name", std::to_string(whole) + "%");
    } else if (prize.id == RaceBonusPrize::NITRO_LANE) {
        // Message only: unlike the NITRO prize, this branch does not touch the modifier.
        plus("skill_nitro_name", std::to_string(whole) + "%");
    } else if (prize.id == RaceBonusPrize::TIME) {
        plus("time_tasks_durability", RaceHudTexts::TwoDecimals(prize.amount));
    } else if (prize.id == RaceBonusPrize::SILVER) {
        collect("silver", whole);
        plus("silver", std::to_string(whole));
    } else if (prize.id == RaceBonusPrize::GOLD) {
        collect("gold", whole);
        plus("gold", std::to_string(whole));
    } else if (prize.id == RaceBonusPrize::XP) {
        collect("xp", whole);
        plus("xp", std::to_string(whole));
    } else if (prize.id == RaceBonusPrize::CUPS) {
        collect("league_rating_points", whole);
        plus("league_rating_points", std::to_string(whole));
    } else if (prize.id == RaceBonusPrize::CHIP) {
        collect("lucky_chip", whole);
        // A chip asks for a save at once, as the only prize here that does; the entry is in the
        // list before the event goes out.
        EventManager::DispatchEvent("SAVE_GAME");
        plus("chips", std::to_string(whole));
    }
}

// --- pause, abort, finish -----------------------------------------------------------------------

void RaceScreenController::OnPauseClick() { StartRoutine(PauseRoutine()); }

// Waits until a race controller exists, pauses the race, and sleeps until the dialog closes. The
// race is unpaused on either answer, so an abort starts from a running race.
engine::Routine RaceScreenController::PauseRoutine() {
    while (!RaceController::Instance()) co_yield nullptr;
    RaceController::Instance()->Pause();
    // Shared, so that the result outlives the wait whichever side lets go of it first.
    auto result = std::make_shared<std::any>();
    UiController* ui = UiController::Instance();
    if (auto* dialog = ui ? ui->ShowDialog<PauseDialogController>(DialogNameConstants::PAUSE) : nullptr)
        co_yield dialog->Wait(result);
    if (RaceController* race = RaceController::Instance()) race->Unpause();
    // Resuming takes an explicit true. False, a result of another type, or an empty one because no
    // dialog could be shown all lead to AbortRace.
    const bool* resume = std::any_cast<bool>(result.get());
    if (!resume || !*resume) AbortRace();
}

void RaceScreenController::OnChangeTransmissionPlusClick() {
    // The request is relative to the gear held at the moment of the click; without a player car
    // the click does nothing.
    if (PlayerCarControl* control = player.Get()) control->ApplyTransmission(control->currentGearIndex + 1);
}

void RaceScreenController::OnChangeTransmissionMinusClick() {
    if (PlayerCarControl* control = player.Get()) control->ApplyTransmission(control->currentGearIndex - 1);
}

void RaceScreenController::AbortRace() {
    // Set ahead of Cancel and Finish, so that whatever they trigger can already tell an abort from
    // a normal finish.
    isAbortRace = true;
    if (RaceController* race = RaceController::Instance()) race->Cancel();
    // If Cancel has already led to Finish through a phase event, this second call is stopped by
    // the IsFinished check.
    Finish();
}

void RaceScreenController::Finish() {
    if (!context || context->IsFinished) return;
    // Raised before the sequence starts, so that a further call made while it runs returns at
    // once.
    context->IsFinished = true;
    // Dialogs and screens after the race run on the default time settings, not on the race's
    // physics step.
    ApplicationManager::ResetTimeDefaults();
    StartRoutine(FinishedNext());
    // Searches the whole engine, not just this screen's children, so objects tagged "Tutorial"
    // that hang elsewhere go as well.
    for (engine::GameObject* object : engine::Engine::Current().AllObjects())
        if (object->tag() == "Tutorial") engine::Engine::Current().Destroy(*object);
}

void RaceScreenController::PauseOnFocusLoss() {
    UiController* ui = UiController::InstanceIfAny();
    if (!ui) return;
    // An active splash means the race is still loading or being left, and a pause dialog has no
    // place there.
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive()) return;
    RaceController* race = RaceController::Instance();
    // The cast gives null when another kind of screen is current, so losing focus in a menu pauses
    // nothing.
    auto* screen = dynamic_cast<RaceScreenController*>(ui->GetCurrentScreen());
    if (!race || !screen || !screen->context || screen->context->IsFinished) return;
    const RacePhase phase = race->GetRacePhase();
    // A race the player finished or won is left alone.
    if (race->IsPlayerFinishedRace() || race->CheckRaceResult() || phase == RacePhase::FinishStarted || phase == RacePhase::FinishEndedWin ||
        phase == RacePhase::FinishEndedLose || phase == RacePhase::AfterFinish)
        return;
    // An open pause dialog may hang anywhere, so all objects are searched. Without this check each
    // further loss of focus would start another PauseRoutine and stack a second dialog on the
    // first.
    for (engine::GameObject* object : engine::Engine::Current().AllObjects())
        if (auto* dialog = object->GetComponent<PauseDialogController>(); dialog && dialog->IsOpened()) return;
    screen->OnPauseClick();
}
