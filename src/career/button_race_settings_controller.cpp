/** @file button_race_settings_controller.cpp The next quick race's kind, level and cups, and the league points counting up. */
#include "career/button_race_settings_controller.h"

#include <algorithm>
#include <string>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/time.h"
#include "engine/ui/ui_builder.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/generation/race_generators.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

namespace ui = engine::ui;

/// The effect's own end: it shows for a second after it is switched on.
class HideAfterSecond : public engine::Component {
protected:
    // Runs at each switch-on, so an effect that has hidden itself gets a full second again the
    // next time.
    void OnEnable() override { StartRoutine(Hide()); }

private:
    engine::Routine Hide() {
        co_yield engine::WaitForSeconds(1);
        gameObject().SetActive(false);
    }
};

// The key functions answer "" for a kind or level without a label; that becomes blank text here,
// without a lookup.
std::string Localized(const char* key) { return *key ? LocalizationManager::Get(key) : std::string(); }

// An empty handle is skipped, so a refresh may run before AddTo has filled in the labels.
void SetText(const engine::Handle<ui::Text>& handle, std::string value) {
    if (auto* text = handle.Get()) text->text = std::move(value);
}

}  // namespace

const char* ButtonRaceSettingsController::RaceTypeKey(RaceOrigin origin) {
    switch (origin) {
        case RaceOrigin::auto_: return "raceTypeRandom";
        case RaceOrigin::TimeTrials: return "timetrials";
        case RaceOrigin::CrowdRaces: return "crowd_racers";
        case RaceOrigin::GhostRaces: return "ghost_run";
        case RaceOrigin::DragRacers: return "drag_racers";
        case RaceOrigin::DragNRace: return "drag_and_race";
        default: return "";
    }
}

const char* ButtonRaceSettingsController::ComplexityKey(ComplexityType complexity) {
    switch (complexity) {
        case ComplexityType::AUTO: return "raceComlexityAdaptive";
        case ComplexityType::VERY_EASY: return "easy";
        case ComplexityType::NORMAL: return "medium";
        case ComplexityType::HARD: return "hard";
        default: return "";
    }
}

// The first league update is not animated: it shows the points the previous button ended on, and a
// later rating event counts up from there.
void ButtonRaceSettingsController::OnEnable() {
    EventManager::AddEventListener("ACTIVE_RACE_MODE_CHANGED",
                                   Events::EventHandler::Bind(this, &ButtonRaceSettingsController::OnModeChanged));
    EventManager::AddEventListener("LEAGUE_RATING_UPDATED",
                                   Events::EventHandler::Bind(this, &ButtonRaceSettingsController::OnRatingUpdated));
    EventManager::AddEventListener("LOCALIZATION_CHANGED",
                                   Events::EventHandler::Bind(this, &ButtonRaceSettingsController::OnLocalizationChanged));
    UpdateRaceSettings();
    UpdateLeagueProgress(false);
}

// Mirrors OnEnable event by event; a listener added there needs its removal here, with the same
// method bound.
void ButtonRaceSettingsController::OnDisable() {
    EventManager::RemoveEventListener("ACTIVE_RACE_MODE_CHANGED",
                                      Events::EventHandler::Bind(this, &ButtonRaceSettingsController::OnModeChanged));
    EventManager::RemoveEventListener("LEAGUE_RATING_UPDATED",
                                      Events::EventHandler::Bind(this, &ButtonRaceSettingsController::OnRatingUpdated));
    EventManager::RemoveEventListener("LOCALIZATION_CHANGED",
                                      Events::EventHandler::Bind(this, &ButtonRaceSettingsController::OnLocalizationChanged));
}

void ButtonRaceSettingsController::OnModeChanged(Events::Event&) { UpdateRaceSettings(); }
void ButtonRaceSettingsController::OnRatingUpdated(Events::Event&) { UpdateLeagueProgress(true); }
void ButtonRaceSettingsController::OnLocalizationChanged(Events::Event&) {
    UpdateRaceSettings();
    // The league title is localised too. Redrawing from currRating changes the language without
    // disturbing a count in progress.
    ApplyProgress();
}

void ButtonRaceSettingsController::OnClick() {
    if (auto* ui = UiController::Instance()) ui->ShowDialog(DialogNameConstants::RACE_SETTINGS_DIALOG);
}

void ButtonRaceSettingsController::UpdateRaceSettings() {
    // Reset first, so that no profile, an empty setting or a name not found in kRaceOriginNames
    // all end as the automatic kind.
    type = RaceOrigin::auto_;
    const auto& user = GlobalData::UserProfile;
    if (user && user->UserProfileData) {
        // A reference, so the default assigned below lands in the profile itself.
        auto& stored = user->UserProfileData->SettingsRaceOrigin;
        if (stored.value_or("").empty()) {
            // Not saved: the next save writes it with whatever else changed.
            stored = ConvertUtils::ConvertToString(RaceOrigin::auto_);
        } else {
            for (const auto& [origin, name] : kRaceOriginNames)
                if (name == *stored) type = origin;
        }
    }
    if (const auto& config = GlobalData::Configurations) {
        // Race modes in the configuration are matched by the kind's text name. Without a match the
        // image keeps the sprite it had.
        const std::string id = ConvertUtils::ConvertToString(type);
        for (const auto& mode : config->RaceModes)
            if (mode.id == id) {
                if (auto* image = imageType.Get()) image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {mode.icon});
                break;
            }
    }
    SetText(raceTypeText, Localized(RaceTypeKey(type)));
    complex = RaceGenerators::GetNextComplexity();
    SetText(raceComplexityText, Localized(ComplexityKey(complex)));
    SetText(prizeCupText, std::to_string(RaceGenerators::GetPrizeCupForNextWin(true, ComplexityType::AUTO)));
}

// Reads the points from the profile, 0 without one, then either starts a count from the number on
// screen or sets the bar at once.
void ButtonRaceSettingsController::UpdateLeagueProgress(bool animated) {
    const auto& user = GlobalData::UserProfile;
    const int points = user ? UserProfileExtensions::GetResource(*user, "league_rating_points") : 0;
    // Stopped in both cases, so that two counts never write currRating in turn. An interrupted
    // count leaves it part-way, and the next one goes on from that number.
    StopRoutine(animation_);
    if (animated) {
        animation_ = StartRoutine(Animate(currRating, points));
        return;
    }
    // The shared value wins over the profile: if the last button showed 120 and the profile now
    // holds 150, this shows 120, leaving the step to 150 for the animated update. The profile's
    // points are used directly only while prevRating is still negative.
    currRating = prevRating >= 0 ? prevRating : points;
    ApplyProgress();
}

// Draws currRating and records it in the shared prevRating at each step, so a button created in
// the middle of a count starts from the number last seen.
void ButtonRaceSettingsController::ApplyProgress() {
    prevRating = currRating;
    const LeagueConfig* league = LeagueUtils::GetLeague(currRating);
    const LeagueConfig* next = LeagueUtils::GetNextLeague(currRating);
    // Stays full when there is no higher league or its minimum is already reached.
    float fill = 1;
    if (next && currRating < next->ratingMin) {
        const int low = league ? league->ratingMin : 0;
        // The share of the way between the two minimums: with leagues starting at 100 and 300, 150
        // points give 50 / 200 = 0.25. Below the first league the way starts at 0. The test keeps
        // the divisor above zero if the minimums are equal or out of order.
        fill = next->ratingMin > low ? static_cast<float>(currRating - low) / static_cast<float>(next->ratingMin - low) : 1;
    }
    if (auto* bar = arenaProgress.Get()) bar->SetFillAmount(fill);
    SetText(progressText, std::to_string(currRating) + "/" + std::to_string(next ? next->ratingMin : 0));
    SetText(leagueTitleText, league ? LocalizationManager::Get(league->name) : std::string());
}

// Moves currRating from start to end in a straight line over animationTime seconds, one step a
// frame, drawing through ApplyProgress. It also runs downwards when points were lost; the splash
// is for gains alone.
engine::Routine ButtonRaceSettingsController::Animate(int start, int end) {
    if (start < end)
        if (auto* effect = expSplashAnimator.Get()) effect->SetActive(true);
    // Gives way for a frame before counting. elapsed is still 0 afterwards, so the first number
    // drawn is start.
    co_yield nullptr;
    float elapsed = 0;
    for (;;) {
        // A duration of zero or less jumps to the end and avoids the division. The clamp stops a
        // long last frame from overshooting. From 120 to 150 over 0.5 seconds, 0.25 seconds gives
        // t = 0.5 and 135 points.
        const float t = animationTime > 0 ? std::clamp(elapsed / animationTime, 0.0f, 1.0f) : 1.0f;
        currRating = static_cast<int>(static_cast<float>(start) + static_cast<float>(end - start) * t);
        ApplyProgress();
        // Tested after drawing, so the end value is on screen before the routine finishes.
        if (t >= 1) break;
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
    }
}

ButtonRaceSettingsController& ButtonRaceSettingsController::AddTo(engine::GameObject& parent) {
    engine::GameObject& root = ui::AddPanel(parent, "RaceSettings");
    auto& button = root.AddComponent<ButtonRaceSettingsController>();
    const auto self = button.GetHandle<ButtonRaceSettingsController>();
    ui::AddButton(root, "Race settings", "Race settings").onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    button.imageType = ui::AddImage(root, "RaceMode", false).GetHandle<ui::Image>();
    button.raceTypeText = ui::AddLabel(root, "RaceType").GetHandle<ui::Text>();
    button.raceComplexityText = ui::AddLabel(root, "Complexity").GetHandle<ui::Text>();
    button.prizeCupText = ui::AddLabel(root, "PrizeCups").GetHandle<ui::Text>();
    button.leagueTitleText = ui::AddLabel(root, "League").GetHandle<ui::Text>();
    button.progressText = ui::AddLabel(root, "Points").GetHandle<ui::Text>();
    button.arenaProgress = ui::AddFilledImage(root, "LeagueProgress").GetHandle<ui::Image>();
    engine::GameObject& effect = ui::AddLabel(root, "PointsUp", "League points up").gameObject();
    effect.AddComponent<HideAfterSecond>();
    // Starts switched off; the first gain in Animate switches it on, which starts its one-second
    // timer.
    effect.SetActive(false);
    button.expSplashAnimator = effect.GetHandle();
    return button;
}
