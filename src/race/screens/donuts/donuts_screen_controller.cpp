/** @file donuts_screen_controller.cpp The donuts screen's show, start, frame, pause and result. */
#include "race/screens/donuts/donuts_screen_controller.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_controller.h"
#include "car/drive/donuts_car.h"
#include "car/drive/donuts_car_control.h"
#include "car/drive/donuts_input.h"
#include "car/drive/race_phase_changed_event.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "core/utils/time_utils.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"
#include "engine/ui/tween.h"
#include "profile/data_model_utils_race_quests.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/generation/series_utils_race.h"
#include "race/kinds/donuts_minigame_controller.h"
#include "race/screens/donuts/donuts_challenge_prizes.h"
#include "race/screens/donuts/donuts_screen_context.h"
#include "race/screens/pause_dialog_controller.h"
#include "state/application_manager.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

/// The minigame, searched for (and warned about) when none is remembered.
DonutsMinigameController* Minigame() {
    return engine::Engine::Exists() ? DonutsMinigameController::Instance() : nullptr;
}

// Goes at most one step along the straight line and lands exactly on the target once it is that
// near, so the value cannot swing around it. From (0, 0, 0) to (3, 4, 0) with step 1 it gives
// (0.6, 0.8, 0).
engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float step) {
    const engine::Vector3 delta = to - from;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    if (length <= step || length == 0) return to;
    return from + delta * (step / length);
}

}  // namespace

// --- opening -------------------------------------------------------------------------------------

void DonutsScreenController::Initialize(const std::any& _data) {
    // The record may come by value or by shared pointer. A null pointer or another type ends in
    // the default game with a warning; an empty value does so silently.
    bool autoStart = false;
    if (const auto* record = std::any_cast<DonutsData>(&_data)) {
        data = *record;
        autoStart = record->startMinigameNow;
    } else if (const auto* shared = std::any_cast<std::shared_ptr<DonutsData>>(&_data);
               shared && *shared) {
        data = **shared;
        autoStart = (*shared)->startMinigameNow;
    } else {
        if (_data.has_value())
            Console::Warning(
                "[DonutsScreenController] the data is no donuts record: the default game");
        data = DonutsData{};
    }
    // Whichever way the record came, it passes through Checked before ShowRoutine hands it to the
    // game.
    data = DonutsData::Checked(data);
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<DonutsScreenContext>();
    // Without a bound view model a private one is used, so the later code can write its properties
    // all the same.
    if (!context) context = std::make_shared<DonutsScreenContext>();
    StartRoutine(ShowRoutine(autoStart));
}

engine::Routine DonutsScreenController::ShowRoutine(bool autoStart) {
    // The splash wait below can outlast the screen; the handle tells whether it still exists
    // before StartHandler is called on it.
    auto self = GetHandle<DonutsScreenController>();
    if (MapSceneManager::IsInstantiated())
        MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::DONUTS);
    std::shared_ptr<DataModel::CarData> car;
    if (GlobalData::UserProfile)
        car = UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile);
    DonutsMinigameController* game = Minigame();
    // Both are needed before any state is reset; Fail then leads back to the map.
    if (!car || !game) {
        Fail(!car ? "the profile has no active car" : "the menu scene has no donuts place");
        co_return;
    }
    // Clears what a former game left, because OnEnable can run this routine again on the same
    // screen.
    donuts = 0;
    resultStarted_ = false;
    aborted_ = false;
    // UpdateBand skips a start it has already shown, so -1 makes both arcs draw again for the new
    // car.
    goodStart_ = normalStart_ = -1;
    // The cached input belongs to the former car; Input() looks up the new one on its next call.
    input_.Reset();
    game->Initialize(car, &data);
    // This is the donut being driven, one more than those completed.
    context->DonutsCurrent = 1;
    context->DonutsMax = data.toWin;
    // From here on Update, PauseIfPlaying and the result handling take part, so it follows the
    // preparation of the game.
    isInited = true;
    if (AudioController::IsInstantiated())
        AudioController::Instance()->StartPlay(true, "UI/4090", false, 1);
    if (engine::GameObject* start = startButton.Get()) start->SetActive(true);
    // On an automatic start the game UI stays hidden behind the splash until StartHandler fades it
    // in.
    if (autoStart)
        if (engine::ui::CanvasGroup* group = gameUi.Get()) group->gameObject().SetActive(false);
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->Hide();
    if (self && autoStart) StartHandler();
}

void DonutsScreenController::StartHandler() {
    DonutsMinigameController* game = DonutsMinigameController::InstanceIfAny();
    // Only a prepared game starts: a second press would restart the one running.
    if (!game || !game->car || game->Phase() != RacePhase::Steady) return;
    // The achievement counts started games, whatever their result, and is saved right away.
    if (auto* profile = GlobalData::Profile()) UserProfileExtensions::UpdateAchievementsDeltaProgress(*profile, "donuts", 1);
    EventManager::DispatchEvent("SAVE_GAME");
    // Leaving Steady is also what makes the test above refuse a second press.
    game->SetPhase(RacePhase::StartAnimation);
    if (engine::GameObject* start = startButton.Get()) start->SetActive(false);
    if (engine::ui::CanvasGroup* group = gameUi.Get()) {
        group->gameObject().SetActive(true);
        group->alpha = 0;
        engine::ui::Tweens::Fade(*group, 1, kFadeSeconds)->SetEase(engine::ui::Ease::Linear);
    }
}

void DonutsScreenController::OnReturnHandler() {
    EventManager::DispatchEvent("NAVIGATION_PANEL_RACES_NEED");
}

void DonutsScreenController::Fail(const std::string& what) {
    Console::Error("[DonutsScreenController] " + what + ": back to the map");
    // From the next frame: the screen is mid-way through its own routine here.
    RoutineUtils::Start([](std::string what) -> engine::Routine {
        // The text is a parameter and not a capture: the coroutine keeps its parameters, while
        // captures would go with the temporary lambda. The routine is started outside the screen,
        // so the StopAllRoutines in OnDisable does not end it when the map replaces the screen.
        co_yield nullptr;
        if (UiController* ui = UiController::InstanceIfAny()) {
            ui->ShowScreen(ScreenType::Map, {}, false);
            ui->ShowErrorDialog(LocalizationManager::Get("error_unknown"), what);
        }
        // ShowRoutine can fail before it reaches its own Hide, which would leave the splash over
        // the map.
        if (SplashScreenController::IsInstantiated() &&
            SplashScreenController::Instance()->IsActive())
            SplashScreenController::Instance()->HideImmidiately();
    }(what));
}

// --- lifecycle -----------------------------------------------------------------------------------

void DonutsScreenController::OnEnable() {
    EventManager::AddEventListener(
        RacePhaseChangedEvent::RACE_PHASE_CHANGED,
        Events::EventHandler::Bind(this, &DonutsScreenController::OnRacePhaseChanged));
    listening_ = true;
    // On the first enable Initialize starts the show. On a later one OnDisable has stopped the
    // routines, so a running game just loses the splash and anything else is prepared afresh,
    // waiting for the start button.
    if (isInited) {
        DonutsMinigameController* game = DonutsMinigameController::InstanceIfAny();
        if (game && game->IsGameInProgress()) {
            if (SplashScreenController::IsInstantiated())
                SplashScreenController::Instance()->HideImmidiately();
        } else {
            StartRoutine(ShowRoutine(false));
        }
    }
    // TimerRoutine waits a second before its first update, so the timer is filled here.
    UpdateTimers();
    StartRoutine(TimerRoutine());
}

void DonutsScreenController::OnDisable() {
    // Show, timer, pause and result routines all end here; of these OnEnable starts the timer
    // again and, with no game in progress, the show.
    StopAllRoutines();
    if (listening_)
        EventManager::RemoveEventListener(
            RacePhaseChangedEvent::RACE_PHASE_CHANGED,
            Events::EventHandler::Bind(this, &DonutsScreenController::OnRacePhaseChanged));
    listening_ = false;
}

void DonutsScreenController::OnDestroy() {
    // InstanceIfAny is used here in place of Minigame(), which would search for the game during
    // teardown.
    if (DonutsMinigameController* game = DonutsMinigameController::InstanceIfAny()) {
        game->DestroyCar();
        ApplicationManager::Unpause();
    }
}

void DonutsScreenController::OnApplicationPause(bool paused) {
    if (paused) PauseIfPlaying();
}

void DonutsScreenController::PauseIfPlaying() {
    // A time scale of 0 is taken as paused already, so the back key and the application's pause do
    // not stack two dialogs.
    if (!isInited || engine::Time::TimeScale() == 0) return;
    DonutsMinigameController* game = DonutsMinigameController::InstanceIfAny();
    if (!game || !game->IsGameInProgress()) return;
    StartRoutine(PauseRoutine());
}

engine::Routine DonutsScreenController::TimerRoutine() {
    while (true) {
        // Real time keeps the countdown to the daily reset going while the game's time stands
        // still.
        co_yield engine::WaitForSecondsRealtime(1);
        UpdateTimers();
    }
}

void DonutsScreenController::UpdateTimers() {
    if (!context) return;
    context->PrizeTimer = Utils::TimeUtils::ToTimerString(GameDateTime::GetNextDayResetTimer(),
                                                          Utils::TimerFormat::HMS);
    context->Timer = std::string();
}

// --- the frame -----------------------------------------------------------------------------------

DonutsInput* DonutsScreenController::Input() {
    // Looked up on demand and kept: the car may have no input yet, in which case the next frame
    // tries again.
    if (!input_) {
        DonutsMinigameController* game = DonutsMinigameController::InstanceIfAny();
        if (game && game->car && game->car->input())
            input_ = game->car->input()->GetHandle<DonutsInput>();
    }
    return input_.Get();
}

void DonutsScreenController::UpdateBand(engine::ui::Image* arc, const std::array<float, 2>& band,
                                        float& shownStart) {
    // The start alone decides on a redraw, so a new band has to bring a new start. The exact
    // comparison works because shownStart is a copy of the same value.
    if (!arc || shownStart == band[0]) return;
    shownStart = band[0];
    // A band from 100 to 145 becomes a turn of -100 and a fill of 45 / 360 = 0.125.
    arc->gameObject().transform().localRotation = engine::Quaternion::Euler(0, 0, -band[0]);
    arc->SetFillAmount((band[1] - band[0]) / 360.0f);
}

void DonutsScreenController::Update() {
    // The screen has no Pause button: the back key pauses a game as the application's pause does.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) PauseIfPlaying();
    DonutsMinigameController* game = DonutsMinigameController::InstanceIfAny();
    if (!isInited || !context || !game || game->Phase() == RacePhase::Init || !game->car) return;
    DonutsCarControl* control = game->GetDonutsCarControl();
    if (!control) return;

    const int count = game->Donuts();
    context->Donuts = count;
    context->Speed = std::to_string(static_cast<int>(control->speed));
    // The bar is full at 300 divided by the game type's DISTANCE_MIN: were that 2, full would be
    // 150 and a speed of 75 would fill half.
    const float full = 300.0f / DonutsCarControl::DISTANCE_MIN(game->GameType());
    context->SpeedProgress = std::clamp(control->speed / full, 0.0f, 1.0f);

    UpdateBand(fillerGood.Get(), control->speedRangeIncrease, goodStart_);
    UpdateBand(fillerNormal.Get(), control->speedRangeStable, normalStart_);
    // Once the goal is reached the ring stays full and no longer follows the donut in progress.
    if (engine::ui::Image* ring = prizeProgress.Get())
        ring->SetFillAmount(count < data.toWin ? game->DonutProgress() : 1);
    // Clockwise turns are negative, so the bounds are too: a gauge angle of 40 is drawn at 72, and
    // one of 320 at 300.
    if (engine::GameObject* needle = tachometer.Get())
        needle->transform().localRotation =
            engine::Quaternion::Euler(0, 0, std::clamp(-game->TachometerAngle(), -300.0f, -72.0f));
    if (engine::ui::Image* pedal = pedalImage.Get()) {
        DonutsInput* held = Input();
        auto& scale = pedal->gameObject().transform().localScale;
        // The pedal eases towards its held scale and back to 1; scaling the step by the frame time
        // keeps the pace independent of the frame rate.
        scale = MoveTowards(scale, held && held->anyKey() ? pedalScale : engine::Vector3{1, 1, 1},
                            pedalScaleSpeed * engine::Time::DeltaTime());
    }

    // donuts holds the last count handled here. With toWin 3, a count of 2 announces donut 3, and
    // a count of 3 ends the game; after that donuts equals toWin and the block is not entered
    // again.
    if (donuts < count && donuts < data.toWin) {
        if (count < data.toWin) {
            StartRoutine(NewDonutRoutine(count));
        } else {
            game->SetPhase(RacePhase::AfterFinish);
        }
        donuts = count;
    }
}

engine::Routine DonutsScreenController::NewDonutRoutine(int count) {
    co_yield nullptr;
    if (context) context->DonutsCurrent = count + 1;
    // Raising the number, instead of setting a fixed one, gives the animator a changed value for
    // each new donut.
    if (engine::Animator* animator = currentDonutAnimator.Get())
        animator->SetInteger("Appear", animator->GetInteger("Appear") + 1);
}

void DonutsScreenController::OnRacePhaseChanged(Events::Event& e) {
    const auto* change = dynamic_cast<RacePhaseChangedEvent*>(&e);
    if (!change) return;
    if (change->Phase == RacePhase::StartAnimation) {
        if (engine::ui::Image* ring = prizeProgress.Get()) ring->SetFillAmount(0);
    } else if (change->Phase == RacePhase::AfterFinish && isInited && !resultStarted_) {
        // AfterFinish can be set by the last donut or by leaving the pause dialog; the flag lets
        // one result run per game, so the win is counted and paid once.
        resultStarted_ = true;
        StartRoutine(ResultRoutine());
    }
}

// --- pause and result ----------------------------------------------------------------------------

engine::Routine DonutsScreenController::PauseRoutine() {
    auto self = GetHandle<DonutsScreenController>();
    if (DonutsMinigameController* game = DonutsMinigameController::InstanceIfAny()) game->Pause();
    // Shared with the dialog, which leaves its closing value here for the code after the wait.
    auto result = std::make_shared<std::any>();
    UiController* ui = UiController::InstanceIfAny();
    if (auto* dialog =
            ui ? ui->ShowDialog<PauseDialogController>(DialogNameConstants::PAUSE) : nullptr)
        co_yield dialog->Wait(result);
    // Looked up again, since the game may have gone while the dialog was open.
    DonutsMinigameController* game = DonutsMinigameController::InstanceIfAny();
    if (game) game->Unpause();
    // The pointer form of any_cast gives null for an empty or differently typed result, so a
    // dialog closed without an answer counts as leaving.
    const bool* resume = std::any_cast<bool>(result.get());
    if (self && game && (!resume || !*resume)) {
        // Has to come before the phase change, because ResultRoutine reads the flag as it starts.
        if (!resultStarted_) aborted_ = true;
        game->SetPhase(RacePhase::AfterFinish);
    }
}

engine::Routine DonutsScreenController::ResultRoutine() {
    auto self = GetHandle<DonutsScreenController>();
    DonutsMinigameController* game = DonutsMinigameController::InstanceIfAny();
    // The count alone decides the win; aborted_ affects just the finished flag passed to the
    // quests.
    const bool won = game && game->Donuts() >= data.toWin;
    // A copy, because the dialogs below take time and data is a member that Initialize can
    // replace.
    const DonutsData played = data;
    const bool finished = !aborted_;
    auto& user = GlobalData::UserProfile;
    DataModel::ProfileData* profile = user ? user->UserProfileData.get() : nullptr;

    if (AudioController::IsInstantiated())
        AudioController::Instance()->StartPlay(true, won ? "jingle_win" : "jingle_loose", false, 1);
    // Series, quests and daily wins are updated and saved before the first wait, so they do not
    // depend on the dialogs being closed.
    if (won && profile) SeriesUtils::CountWin(profile->SeriesDonuts);
    if (user)
        if (auto car = UserProfileExtensions::GetActiveCar(*user))
            DataModelUtils::UpdateRaceResultQuestsAndMissions(won, finished, *car,
                                                              RaceOrigin::Donuts, 0, 0, 0, 0);
    if (won && profile) ++profile->DailyWinsTotal;
    EventManager::DispatchEvent("SAVE_GAME");

    if (engine::ui::CanvasGroup* group = gameUi.Get()) {
        engine::ui::Tweens::Fade(*group, 0, kFadeSeconds)->SetEase(engine::ui::Ease::Linear);
        co_yield engine::WaitForSeconds(kFadeSeconds);
        // The group may have been destroyed during the fade, so its handle is read again.
        if ((group = gameUi.Get())) group->gameObject().SetActive(false);
    }

    UiController* ui = UiController::InstanceIfAny();
    if (ui)
        if (auto* dialog = ui->ShowDialog<DialogController>(
                won ? DialogNameConstants::DONUTS_WIN : DialogNameConstants::DONUTS_LOOSE))
            co_yield dialog->Wait();

    // Pay comes after the win dialog has closed and returns at once for a game that is no
    // challenge or was won before.
    if (won) co_yield DonutsChallengePrizes::Pay(played);

    // The splash covers the scene before the car is removed from it.
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    if (DonutsMinigameController* minigame = DonutsMinigameController::InstanceIfAny()) {
        minigame->DestroyCar();
        // OnDestroy does the same clean-up for a screen that goes away without reaching this
        // point.
        ApplicationManager::Unpause();
    }
    EventManager::DispatchEvent("MAP_KEEP_TAB_OPEN");
    // The UI is fetched again after the waits above, as it may no longer exist.
    if ((ui = UiController::InstanceIfAny())) ui->ShowScreen(ScreenType::Map, {}, true);
    (void)self;
}
