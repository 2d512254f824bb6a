/** @file league_panel_controller.cpp The league panel's points, their count and its two buttons. */
#include "competition/leagues/league_panel_controller.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "competition/leagues/leagues_info_dialog_controller.h"
#include "config/configurations.h"
#include "config/league_records.h"
#include "config/resource_constants.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/league_utils.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/game_social_account_utils.h"
#include "services/user_profile_controller.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {

// Keeps the league panel's count, bar and labels in step with the profile's league points. Both
// event listeners and `UpdateContext` end in `UpdateLeagueRatingPoints`, which writes the count at
// once or starts `RatingAnimation` to move it over several frames. Either way
// `UpdateLeagueProgress` follows each write, because it derives the league, title, bar and rating
// text from the count held in the context, not from the profile. The listeners are held only
// between `OnEnable` and `OnDisable`. `Panel` builds the tree whose labels bind to that context by
// property name.
constexpr std::string_view kPoints = DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS;

int ProfilePoints() {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, kPoints) : 0;
}

// Where `value` lies between `a` and `b`: 150 between 100 and 200 gives 0.5. Equal ends give 0
// instead of a division by zero, and the clamp holds values outside the span at 0 or 1.
float InverseLerp(float a, float b, float value) {
    if (a == b) return 0;
    return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

void Panel(engine::GameObject& root) {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<LeaguePanelContext>());
    auto& panel = root.AddComponent<LeaguePanelController>();
    // The buttons capture a handle and test it on each click, so a click that outlives the
    // controller does nothing.
    const auto self = panel.GetHandle<LeaguePanelController>();
    sb::BoundLabel(root, "Cups", "CurrentLeagueRatingPoints", "Cups {0}");
    sb::BoundLabel(root, "League", "LeagueTitle");
    sb::BoundLabel(root, "Rating", "Rating");
    sb::BoundBar(root, "Progress", "CurrentProgress");
    sb::Button(root, "Settings", "league_panel_settings", [self] {
        if (self) self->OnClickSettings(0);
    });
    sb::Button(root, "League info", "league_panel_info", [self] {
        if (self) self->OnClickLeagueInfo();
    });
}

}  // namespace

void LeaguePanelController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<LeaguePanelContext>();
    // The other methods use `context` without a null check, so a tree without a matching view
    // model gets one of its own here.
    if (!context) context = std::make_shared<LeaguePanelContext>();
}

void LeaguePanelController::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &LeaguePanelController::OnResourcesUpdated));
    EventManager::AddEventListener("LEAGUE_RATING_UPDATED",
                                   Events::EventHandler::Bind(this, &LeaguePanelController::OnLeagueRatingUpdated));
    // Events sent while the panel was disabled were missed, so it catches up at once, without a
    // count.
    UpdateContext(false);
}

void LeaguePanelController::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &LeaguePanelController::OnResourcesUpdated));
    EventManager::RemoveEventListener("LEAGUE_RATING_UPDATED",
                                      Events::EventHandler::Bind(this, &LeaguePanelController::OnLeagueRatingUpdated));
    // The routine ends with the disabled object.
    RatingAni.reset();
}

void LeaguePanelController::OnResourcesUpdated(Events::Event& e) {
    // The flag silences this listener only; "LEAGUE_RATING_UPDATED" still starts a count, so
    // whoever clears the flag can time the refresh with that event.
    if (!usingOnResourcesUpdated) return;
    auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e);
    if (!change || change->ResourceId() != kPoints) return;
    UpdateLeagueRatingPoints(ProfilePoints(), true);
}

void LeaguePanelController::OnLeagueRatingUpdated(Events::Event&) { UpdateLeagueRatingPoints(ProfilePoints(), true); }

void LeaguePanelController::UpdateContext(bool _withAni) { UpdateLeagueRatingPoints(ProfilePoints(), _withAni); }

void LeaguePanelController::UpdateLeagueRatingPoints(int _rating, bool _withAni) {
    if (_rating < 0) _rating = ProfilePoints();
    if (!_withAni) {
        // The points must be written first: `UpdateLeagueProgress` reads them back from the
        // context.
        context->CurrentLeagueRatingPoints = _rating;
        UpdateLeagueProgress();
        return;
    }
    if (RatingAni) StopRoutine(*RatingAni);
    RatingAni.reset();
    const int start = context->CurrentLeagueRatingPoints;
    // Numbered before the start, because the routine reads `countsStarted_` as its own number. If
    // it finishes inside `StartRoutine`, `countsEnded_` already equals this number and the id is
    // not stored; otherwise `RatingAni` would name a routine that has ended.
    const int generation = ++countsStarted_;
    const engine::RoutineId id = StartRoutine(RatingAnimation(start, _rating));
    // A count of no time ends inside its start.
    if (countsEnded_ != generation) RatingAni = id;
}

// Each pass shows one step and then waits a frame, so the first pass shows `_start` and time is
// added only after the wait. From 100 to 200 with an `animationTime` of 1, 0.25 seconds in shows
// 125.
engine::Routine LeaguePanelController::RatingAnimation(int _start, int _end) {
    const int generation = countsStarted_;
    float t = 0;
    float T = 0;
    do {
        // An `animationTime` of 0 or less goes straight to 1, which shows `_end` on the first pass
        // and ends without a wait. The clamp in `InverseLerp` keeps a long frame from carrying the
        // count past `_end`.
        T = animationTime > 0 ? InverseLerp(0, animationTime, t) : 1;
        const float blend = static_cast<float>(_start) + static_cast<float>(_end - _start) * T;
        // Fractions are cut, not rounded: halfway from 100 to 103 is 101.5 and shows 101.
        context->CurrentLeagueRatingPoints = static_cast<int>(std::trunc(blend));
        UpdateLeagueProgress();
        if (T >= 1) break;
        co_yield nullptr;
        t += engine::Time::DeltaTime();
    } while (T < 1);
    countsEnded_ = generation;
    // Only the newest count may clear the id, so an older one can't wipe the id of its successor.
    if (generation == countsStarted_) RatingAni.reset();
}

// Runs on each step of a count, so the league, title and bar can change midway when the shown
// points cross a threshold.
void LeaguePanelController::UpdateLeagueProgress() {
    const int points = context->CurrentLeagueRatingPoints;
    const auto& configs = GlobalData::Configurations;
    config = LeagueUtils::GetLeague(points);
    nextConfig = LeagueUtils::GetNextLeague(points);
    // Below every league the first one shows, not yet begun.
    if (!config && configs && !configs->League.empty()) config = &configs->League.front();
    context->CanClaimPrizeForPathToGlory = false;
    // Without both a league and a next one there is no span to measure: the bar is full, the title
    // is empty and the rating is the bare points.
    if (!config || !nextConfig) {
        context->LeagueIndex = 0;
        context->LeagueTitle = std::string();
        context->NextLeagueRatingPoints = 0;
        context->CurrentProgress = 1.0f;
        context->Rating = std::to_string(points);
        return;
    }
    context->LeagueIndex = config->index;
    context->LeagueTitle = LocalizationManager::Get(config->name);
    context->NextLeagueRatingPoints = nextConfig->ratingMin;
    if (points < nextConfig->ratingMin) {
        // With thresholds of 100 and 300, 150 points fill 0.25 of the bar and read "150/300".
        // Points below the first league's threshold clamp to an empty bar.
        context->CurrentProgress = InverseLerp(static_cast<float>(config->ratingMin),
                                               static_cast<float>(nextConfig->ratingMin), static_cast<float>(points));
        context->Rating = std::to_string(points) + "/" + std::to_string(nextConfig->ratingMin);
    } else {
        context->CurrentProgress = 1.0f;
        context->Rating = std::to_string(points);
    }
}

void LeaguePanelController::OnClickSettings(int /*_tab*/) {
    auto* ui = UiController::InstanceIfAny();
    if (!ui) return;
    if (auto* profile = ui->ShowDialog<UserProfileController>(DialogNameConstants::USER_PROFILE))
        profile->OnSettingsTabHandler();
}

void LeaguePanelController::OnClickLeagueInfo() {
    auto* ui = UiController::InstanceIfAny();
    if (!ui) return;
    // Outside debug the leagues dialog needs a signed-in player; others get the sign-in alert
    // instead.
    if (!GlobalData::IsDebug && !GameSocialAccountUtils::IsAuthenticated()) {
        ui->ShowDialog(DialogNameConstants::ALERT_SOCIAL_LOG_IN);
        return;
    }
    // Initialising here spares the dialog from doing it itself on its first open frame.
    if (auto* leagues = ui->ShowDialog<LeaguesInfoDialogController>(DialogNameConstants::LEAGUES_INFO_DIALOG))
        leagues->Initialize();
}

void LeaguePanelController::RegisterTemplate() { engine::ui::RegisterTemplate(kTemplatePath, Panel); }
