/** @file select_race_type_button_controller.cpp The race type button: kind and mission of `LastRaceOrigin`, its timer and marker. */
#include "career/select_race_type_button_controller.h"

#include <algorithm>

#include "career/sponsored_missions.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "economy/resource_context.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "services/user_profile_extensions_dialogs.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;

// Kinds outside these five give an empty key, which Fill turns into an empty title without asking
// for a translation.
const char* TitleKey(RaceOrigin origin) {
    switch (origin) {
        case RaceOrigin::CrowdRaces: return "crowd_racers";
        case RaceOrigin::GhostRaces: return "ghost_run";
        case RaceOrigin::TimeTrials: return "timetrials";
        case RaceOrigin::DragRacers: return "drag_racers";
        case RaceOrigin::DragNRace: return "drag_and_race";
        default: return "";
    }
}

}  // namespace

void SelectRaceTypeButtonController::Awake() {
    // The view model of the data context on the same object is used, so what is written here
    // reaches the bound labels. Without one a private context is made, which lets the other
    // methods use context with no null check.
    if (auto* holder = gameObject().GetComponent<ui::DataContext>())
        context = holder->GetViewModelAs<SelectRaceTypeButtonContext>();
    if (!context) context = std::make_shared<SelectRaceTypeButtonContext>();
    Initialize();
}

void SelectRaceTypeButtonController::OnEnable() {
    // The events are not heard while the button is disabled, so a button that was set up before
    // reads the profile again here. On the first pass isInit tells whether Awake has already done
    // it.
    if (isInit) Initialize();
    EventManager::AddEventListener("ACTIVE_RACE_MODE_CHANGED",
                                   Events::EventHandler::Bind(this, &SelectRaceTypeButtonController::OnModeChanged));
    EventManager::AddEventListener("PLAYER_EXP_UPDATED",
                                   Events::EventHandler::Bind(this, &SelectRaceTypeButtonController::OnExperience));
    timer_ = StartRoutine(TimerRoutine());
}

void SelectRaceTypeButtonController::OnDisable() {
    EventManager::RemoveEventListener("ACTIVE_RACE_MODE_CHANGED",
                                      Events::EventHandler::Bind(this, &SelectRaceTypeButtonController::OnModeChanged));
    EventManager::RemoveEventListener("PLAYER_EXP_UPDATED",
                                      Events::EventHandler::Bind(this, &SelectRaceTypeButtonController::OnExperience));
    // The id is cleared after the stop, so a second disable has no routine left to stop.
    if (timer_) StopRoutine(timer_);
    timer_ = {};
}

void SelectRaceTypeButtonController::OnModeChanged(Events::Event&) { Initialize(); }
// Experience can change the player's level and with it which kinds count as unlocked, so the
// marker alone is worked out again.
void SelectRaceTypeButtonController::OnExperience(Events::Event&) { UpdateMarker(); }

void SelectRaceTypeButtonController::Initialize() {
    auto* profile = GlobalData::Profile();
    // Fill also fails without a profile, so the profile is tested before missions are made. The
    // second Fill picks up a mission that the update may have added.
    if (!Fill() && profile && SponsoredMissions::FindMission(*profile, UserProfileExtensions::MissionRaceType(type)) == nullptr) {
        // Once: a kind the keeping gives no mission shows none.
        SponsoredMissions::UpdateMissionsSponsoredData(*profile);
        Fill();
    }
    UpdateTimer();
    // The marker comes last, since it reads IsUnlockedPrize, which Fill sets and which UpdateTimer
    // may set again through its own Fill.
    UpdateMarker();
    isInit = true;
}

// Copies the active kind and its mission into the context. The result says whether a mission was
// found; one without a paying row still counts as found, but leaves counter, progress and prize as
// they were.
bool SelectRaceTypeButtonController::Fill() {
    auto* profile = GlobalData::Profile();
    const std::string last = profile ? profile->LastRaceOrigin.value_or("") : std::string();
    // No saved kind means CrowdRaces, while a saved name that can't be read becomes auto_, which
    // has no title.
    type = last.empty() ? RaceOrigin::CrowdRaces : ConvertUtils::ConvertToEnum<RaceOrigin>(last).value_or(RaceOrigin::auto_);
    const char* key = TitleKey(type);
    context->Title = *key ? LocalizationManager::Get(key) : std::string();
    const std::string name = ConvertUtils::ConvertToString(type);
    if (const auto& config = GlobalData::Configurations)
        for (const auto& mode : config->RaceModes)
            if (mode.id == name) {
                context->RaceIcon = "Sprites/" + mode.icon;
                break;
            }
    if (!profile) return false;
    const auto* mission = SponsoredMissions::FindMission(*profile, UserProfileExtensions::MissionRaceType(type));
    if (!mission) return false;
    context->TitleMissionsSponsored = LocalizationManager::Get("sponsored_" + mission->action.value_or(""));
    const auto* row = SponsoredMissions::PayingRow(*mission);
    if (!row) return true;
    // The mission's option picks the goal from the row, so it has to be a valid index into
    // counterMax.
    const int goal = row->counterMax[static_cast<std::size_t>(mission->option)];
    // The test for a goal of 0 avoids a division by zero. The bar is clamped but the counter below
    // is not: progress 7 with goal 5 gives a full bar and the text "7/5".
    context->Progress = goal == 0 ? 0.0f : std::clamp(mission->progress / static_cast<float>(goal), 0.0f, 1.0f);
    context->Counter = std::to_string(static_cast<long long>(mission->progress)) + "/" + std::to_string(goal);
    // It follows from the clamped bar, so a goal of 0 leaves the prize locked.
    context->IsUnlockedPrize = context->Progress.Get() >= 1.0f;
    if (const auto prize = SponsoredMissions::PrizeOf(*row, mission->option))
        context->Prize = ResourceContext(prize->Id, prize->Amount).Name.Get() + " " + std::to_string(prize->Amount);
    return true;
}

// Runs from Initialize and then once a second from TimerRoutine. Without a profile, a mission or a
// paying row the last text stays.
void SelectRaceTypeButtonController::UpdateTimer() {
    auto* profile = GlobalData::Profile();
    if (!profile) return;
    const auto* mission = SponsoredMissions::FindMission(*profile, UserProfileExtensions::MissionRaceType(type));
    if (!mission || !SponsoredMissions::PayingRow(*mission)) return;
    const auto left = SponsoredMissions::TimeLeft(*mission, GameDateTime::UtcNow());
    // Three cases: time left is shown as text, an expired mission short of its goal asks for new
    // missions, and an expired but finished one stays at zero without asking.
    if (left.Ticks > 0) {
        context->TimerMissionsSponsored = SponsoredMissions::TimerText(left);
    } else if (mission->maxProgress > mission->progress) {
        SponsoredMissions::UpdateMissionsSponsoredData(*profile);
        Fill();
        // The mission is looked up again because the update may have changed the profile's
        // missions; the pointer taken above is not used after it. Text is written only if the new
        // mission has time left.
        if (const auto* fresh = SponsoredMissions::FindMission(*profile, UserProfileExtensions::MissionRaceType(type));
            fresh && SponsoredMissions::TimeLeft(*fresh, GameDateTime::UtcNow()).Ticks > 0)
            context->TimerMissionsSponsored =
                SponsoredMissions::TimerText(SponsoredMissions::TimeLeft(*fresh, GameDateTime::UtcNow()));
    } else {
        context->TimerMissionsSponsored = std::string("00:00:00");
    }
}

void SelectRaceTypeButtonController::UpdateMarker() {
    auto* profile = GlobalData::Profile();
    const auto& user = GlobalData::UserProfile;
    // A prize that is ready is enough for the marker; the loop below can only add reasons to show
    // it.
    bool show = context->IsUnlockedPrize.Get();
    if (profile && user) {
        const auto* level = ConfigurationsExtensions::GetLevelCurrent(*user);
        // Without a level the index is 0, so only kinds with an unlock constant of 0 or less can
        // count as new.
        const int index = level ? level->index : 0;
        // CrowdRaces is not in the table, so it never raises the marker as a new kind.
        const std::pair<const char*, const char*> kinds[] = {{"GhostRaces", "ghostrun_unlockLevel"},
                                                             {"TimeTrials", "timestrial_unlockLevel"},
                                                             {"DragRacers", "drag_unlockLevel"},
                                                             {"DragNRace", "dragnrace_unlockLevel"}};
        const auto& shown = profile->ShownRaceOrigin;
        // With level index 5 and drag_unlockLevel 4, the marker shows until "DragRacers" is in
        // ShownRaceOrigin.
        for (const auto& [name, constant] : kinds)
            if (ConfigurationsExtensions::GetConstantInt(constant) <= index &&
                std::find(shown.begin(), shown.end(), name) == shown.end())
                show = true;
    }
    context->IsShowMarker = show;
}

void SelectRaceTypeButtonController::OnClickSelectRaceType() {
    // The pick itself comes back through ACTIVE_RACE_MODE_CHANGED, which fills the button anew.
    UserProfileExtensions::ShowDialog(DialogNameConstants::SELECT_RACE_ONLY);
    UpdateMarker();
}

engine::Routine SelectRaceTypeButtonController::TimerRoutine() {
    for (;;) {
        // Updating before the wait gives the right text as soon as the button is enabled. The loop
        // has no end of its own; OnDisable stops it.
        UpdateTimer();
        co_yield engine::WaitForSeconds{1};
    }
}

SelectRaceTypeButtonController& SelectRaceTypeButtonController::AddTo(engine::GameObject& parent) {
    engine::GameObject& root = ui::AddPanel(parent, "RaceType");
    // The data context goes on before the controller, because Awake looks for it on the same
    // object. A controller that found none would write to a context that these labels are not
    // bound to.
    root.AddComponent<ui::DataContext>(std::make_shared<SelectRaceTypeButtonContext>());
    auto& controller = root.AddComponent<SelectRaceTypeButtonController>();
    const auto self = controller.GetHandle<SelectRaceTypeButtonController>();
    ui::AddButton(root, "Race type", "Race type").onClick.AddListener([self] {
        if (self) self->OnClickSelectRaceType();
    });
    ui::Text& marker = ui::AddLabel(root, "Marker", "!");
    sb::ShowWhile(root, marker.gameObject(), "IsShowMarker");
    sb::BoundLabel(root, "Kind", "Title");
    sb::BoundLabel(root, "Mission", "TitleMissionsSponsored");
    sb::BoundLabel(root, "Counter", "Counter");
    sb::BoundBar(root, "Progress", "Progress");
    sb::BoundLabel(root, "Timer", "TimerMissionsSponsored");
    sb::BoundLabel(root, "Prize", "Prize");
    return controller;
}
