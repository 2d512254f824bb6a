/** @file select_challenge_dialog_controller.cpp Today's challenge list, its timer step, the start and the dialog's tree. */
#include "career/select_challenge_dialog_controller.h"

#include <string>

#include "career/challenge_progress_crate_panel_controller.h"
#include "career/day_markers.h"
#include "career/donuts_challenge_data.h"
#include "config/configurations_extensions_schedule.h"
#include "config/resource_constants.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "core/utils/time_utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/quick_race_launcher.h"
#include "state/localization_manager.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/splash_screen_controller.h"
#include "ui/widgets/active_setters.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the challenge dialog from templates and keeps its rows matched to today's challenges.
// CreateButtonsSeriesChallenge makes one context per challenge, then ShowItems replaces the row
// objects and binds each to its context. A press goes from the row's button to its context's
// OnClick, and the context's OnSelect leads back to OnClickChallenge, which starts the race. While
// the dialog is enabled, a routine updates the countdown each second and rebuilds the list when
// the day changes. Initialize has to run before OnEnable refreshes existing rows.
void DialogTree(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // Awake takes its context from this component; without it the controller would make one of its
    // own, which the labels bound here would not follow.
    root.AddComponent<ui::DataContext>(std::make_shared<SelectChallengeDialogContext>());
    auto& dialog = root.AddComponent<SelectChallengeDialogController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    // The listeners hold a handle and test it, so a press that comes after the dialog is gone does
    // nothing.
    const auto self = dialog.GetHandle<SelectChallengeDialogController>();
    sb::LocalizedLabel(root, "Title", "challenges");
    sb::BoundLabel(root, "Cups", "CurrentLeagueRatingPoints", "Cups {0}");
    dialog.content = ui::AddPanel(root, "Challenges").GetHandle();
    ChallengeProgressCratePanelController::AddTo(root);
    GameObject& debug = ui::AddPanel(root, "Debug");
    ui::AddButton(debug, "Refresh", "Refresh").onClick.AddListener([self] {
        if (self) self->UpdateTabs();
    });
    sb::ShowWhile(root, debug, "IsDebug");
    sb::Button(root, "Close", "close", [self] {
        if (self) self->OnClickToClose();
    });
}

// The data context is left empty here and receives its challenge in ShowItems. The child names
// "Start" and "Prizes" are looked up by ShowItems and ShowPrizes and must stay the same in both
// places.
void ButtonRow(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>();
    ui::Button& button = ui::AddButton(root, "Start", "");
    if (ui::Text* label = ui::LabelOf(button.gameObject())) label->gameObject().AddComponent<ui::TextBinding>().path = "Title";
    auto& pressable = root.AddComponent<SelectableInteractableSetterWithInvert>();
    pressable.path = "CanPress";
    pressable.target = button.GetHandle<ui::Selectable>();
    ui::Text& reason = sb::BoundLabel(root, "UnlockPoints", "UnlockPoints");
    sb::ShowWhile(root, reason.gameObject(), "IsUnlocked", true);
    ui::AddPanel(root, "Prizes");
    sb::BoundLabel(root, "Timer", "Timer");
}

// ShowPrizes puts the prize into the empty data context, whose "Name" and "Text" the two labels
// read.
void PrizeRow(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>();
    sb::BoundLabel(root, "Name", "Name");
    sb::BoundLabel(root, "Amount", "Text");
}

// Without a splash controller the routine ends at once.
engine::Routine SplashOnly() {
    if (auto* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
}

// Looks at direct children only and returns the first match, or null.
GameObject* ChildNamed(GameObject& parent, const std::string& name) {
    for (GameObject* child : parent.children())
        if (child->name() == name) return child;
    return nullptr;
}

}  // namespace

void SelectChallengeDialogController::Awake() {
    if (auto* holder = gameObject().GetComponent<ui::DataContext>())
        context = holder->GetViewModelAs<SelectChallengeDialogContext>();
    // The other methods use the context without a null check, so one must exist after this point.
    if (!context) context = std::make_shared<SelectChallengeDialogContext>();
}

void SelectChallengeDialogController::OnEnable() {
    UpdateContext();
    // Before Initialize there are no rows to refresh; later openings update the existing ones in
    // place.
    if (isInit) UpdateButtonSeriesChallenge(false);
    timer_ = StartRoutine(TimerRoutine());
}

void SelectChallengeDialogController::OnDisable() {
    // The timer loop has no end of its own; left running, it would be doubled by the next
    // OnEnable.
    if (timer_) StopRoutine(timer_);
    timer_ = {};
}

void SelectChallengeDialogController::Initialize() {
    deltaDays = 0;
    CreateButtonsSeriesChallenge();
    isInit = true;
}

void SelectChallengeDialogController::UpdateTabs() {
    deltaDays = 0;
    CreateButtonsSeriesChallenge();
}

void SelectChallengeDialogController::UpdateContext() {
    const auto& user = GlobalData::UserProfile;
    context->CurrentLeagueRatingPoints =
        user ? UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS)
             : 0;
}

// With `rebuild` the contexts and rows are made anew first; without it the same objects stay, and
// only their values and prize views change.
void SelectChallengeDialogController::UpdateButtonSeriesChallenge(bool rebuild) {
    if (rebuild) CreateButtonsSeriesChallenge();
    for (const auto& item : context->ChallengeItems) item->UpdateContext();
    for (std::size_t i = 0; i < rows_.size() && i < context->ChallengeItems.size(); ++i)
        if (GameObject* row = rows_[i].Get()) ShowPrizes(*row, *context->ChallengeItems[i]);
}

void SelectChallengeDialogController::CreateButtonsSeriesChallenge() {
    context->ChallengeItems.clear();
    const auto today = ConfigurationsExtensions::GetChallengesAtDeltaDay(deltaDays);
    // Only today's challenges get buttons. For another offset the list stays empty, and ShowItems
    // then just removes the old rows.
    if (deltaDays == 0) {
        DayMarkers::UpdateChallengesData();
        const auto self = GetHandle<SelectChallengeDialogController>();
        for (const ChallengeConfig* challenge : today) {
            if (!challenge) continue;
            auto item = std::make_shared<RaceChallengeButtonItemContext>(*challenge, 0);
            // Takes a handle to the dialog, as the context is shared and may outlive it.
            item->OnSelect = [self](RaceChallengeButtonItemContext& button) {
                if (self) self->OnClickChallenge(button);
            };
            context->ChallengeItems.push_back(item);
        }
    }
    ShowItems();
    // UpdateTimer calls this method again while DayMarkers reports a changed day, so the two stop
    // calling each other only once that check turns false.
    UpdateTimer();
}

// Throws away all rows and builds new ones, so handles to earlier rows must not be kept across a
// call.
void SelectChallengeDialogController::ShowItems() {
    for (const auto& row : rows_)
        if (GameObject* object = row.Get()) engine::Engine::Current().Destroy(*object);
    rows_.clear();
    GameObject* parent = content ? content.Get() : &gameObject();
    int index = 0;
    for (const auto& item : context->ChallengeItems) {
        GameObject* row = ResourcesManager::InstantiateTemplate(parent, kItemTemplate);
        if (!row) continue;
        // The number grows only for rows that were really made, so names run from "Challenge1"
        // without gaps.
        row->SetName("Challenge" + std::to_string(++index));
        if (auto* holder = row->GetComponent<ui::DataContext>()) holder->SetViewModel(item);
        if (GameObject* start = ChildNamed(*row, "Start")) {
            // Named by its kind, so a player's input can name the challenge whatever its target.
            const std::string& type = item->config.challengeType;
            // Cuts the type at its first colon: "abc:5" becomes "abc", and a type without a colon
            // is kept whole, as substr then runs to the end. After this the child is no longer
            // found as "Start".
            start->SetName(type.substr(0, type.find(':')));
            if (auto* button = start->GetComponent<ui::Button>()) {
                // The button must not keep its context alive after the list is rebuilt; a press on
                // a context already gone is ignored.
                std::weak_ptr<RaceChallengeButtonItemContext> weak = item;
                button->onClick.AddListener([weak] {
                    if (auto button = weak.lock()) button->OnClick();
                });
            }
        }
        ShowPrizes(*row, *item);
        rows_.push_back(row->GetHandle());
    }
}

// Replaces the prize views instead of adding to them, so repeated refreshes do not pile them up.
void SelectChallengeDialogController::ShowPrizes(GameObject& row, const RaceChallengeButtonItemContext& item) {
    GameObject* prizes = ChildNamed(row, "Prizes");
    if (!prizes) return;
    for (GameObject* child : prizes->children()) engine::Engine::Current().Destroy(*child);
    for (const auto& prize : item.Prizes) {
        GameObject* view = ResourcesManager::InstantiateTemplate(prizes, kPrizeTemplate);
        if (!view) continue;
        if (auto* holder = view->GetComponent<ui::DataContext>()) holder->SetViewModel(prize);
    }
}

void SelectChallengeDialogController::OnClickChallenge(RaceChallengeButtonItemContext& button) {
    // The start outlives the dialog's own routines: the minigame's screen hides the hub under it.
    switch (button.type) {
        case RaceOrigin::BrakeRaces:
            RoutineUtils::Start(QuickRaceLauncher::StartBrakeChallenge(button.config.id, button.goal));
            break;
        case RaceOrigin::Donuts:
        case RaceOrigin::Eight:
            // Both kinds share one launch path. A challenge that yields no data starts nothing,
            // and the press has no effect.
            if (auto data = DonutsChallengeData::FromChallenge(button.config))
                RoutineUtils::Start(QuickRaceLauncher::StartDonuts(*data));
            break;
        default:
            // An unknown kind shows the splash and starts nothing.
            RoutineUtils::Start(SplashOnly());
            break;
    }
}

void SelectChallengeDialogController::OnClickToClose() { Close(true); }
void SelectChallengeDialogController::OnClose() { Close(true); }

void SelectChallengeDialogController::UpdateTimer() {
    if (DayMarkers::IsChallengeDayChanged()) {
        CreateButtonsSeriesChallenge();
        // The rebuild has itself ended in UpdateTimer, so the new items already carry their text.
        return;
    }
    const Utils::TimeUtils::TimeUnitNames units{
        LocalizationManager::Get("time_unit_day"), LocalizationManager::Get("time_unit_hour"),
        LocalizationManager::Get("time_unit_minute"), LocalizationManager::Get("time_unit_second")};
    // One text serves all items, since they all wait for the same daily reset.
    const std::string text = LocalizationManager::Get("challenge_refresh_through") + ": " +
                             Utils::TimeUtils::ToLowString(GameDateTime::GetNextDayResetTimer(), units);
    for (const auto& item : context->ChallengeItems) item->Timer = text;
}

// Updates before it waits, so the countdown does not stay blank for the first second.
engine::Routine SelectChallengeDialogController::TimerRoutine() {
    for (;;) {
        UpdateTimer();
        co_yield engine::WaitForSeconds{1};
    }
}

// Has to run before the dialog is opened or a row is made, because both are looked up by these
// paths.
void SelectChallengeDialogController::RegisterTemplates() {
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::SELECT_CHALLENGE, DialogTree);
    ui::RegisterTemplate(kItemTemplate, ButtonRow);
    ui::RegisterTemplate(kPrizeTemplate, PrizeRow);
}
