/** @file map_arena_path_to_glory.cpp The level widget's redraw, its count-up and its way to the level track. */
#include "campaign/map_arena_path_to_glory.h"

#include <string>

#include "campaign/path_to_glory_rules.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_utils.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "engine/time.h"
#include "profile/profile_data.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Draws a level progress widget from the profile's "xp" amount and the configured level
// thresholds, and can count the points up over a short time. Start, a repeated enable, the
// resource and claim events and the count-up all end in UpdateItems, which redraws from the points
// it is given and stores them in currentPoints. CountUp later takes that field as its starting
// value, so the last redraw decides where the next animation begins. A click goes its own way
// through OpenTrack.
int Experience() {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, "xp") : 0;
}

void Show(const engine::Handle<engine::GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}

// The splash is waited for before the dialog is requested. The UI controller is looked up only
// after that wait, and a missing controller skips just its own step.
engine::Routine OpenTrack() {
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::LEVEL_PATH_TO_GLORY);
}

}  // namespace

void MapArenaPathToGlory::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID, Events::EventHandler::Bind(this, &MapArenaPathToGlory::OnResourcesChanged));
    EventManager::AddEventListener("PLAYER_EXP_PATH_TO_GLORY_UPDATED", Events::EventHandler::Bind(this, &MapArenaPathToGlory::OnClaimed));
    EventManager::AddEventListener("PLAYER_EXP_UPDATED_FOR_ANIMATION", Events::EventHandler::Bind(this, &MapArenaPathToGlory::OnAnimation));
    // Until Start has run, the first draw is left to it. A later enable redraws because events
    // were missed while the listeners were off; with usingEventResourceChange off, the old number
    // stays for CountUp to start from.
    if (started_ && usingEventResourceChange) UpdateItems(Experience());
}

void MapArenaPathToGlory::OnDisable() {
    // Each removal names the same event, object and method as its partner in OnEnable, so the two
    // lists must change together.
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &MapArenaPathToGlory::OnResourcesChanged));
    EventManager::RemoveEventListener("PLAYER_EXP_PATH_TO_GLORY_UPDATED", Events::EventHandler::Bind(this, &MapArenaPathToGlory::OnClaimed));
    EventManager::RemoveEventListener("PLAYER_EXP_UPDATED_FOR_ANIMATION", Events::EventHandler::Bind(this, &MapArenaPathToGlory::OnAnimation));
}

void MapArenaPathToGlory::Start() {
    started_ = true;
    UpdateItems(Experience());
}

void MapArenaPathToGlory::OnResourcesChanged(Events::Event& e) {
    if (!usingEventResourceChange) return;
    if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e); change && change->ResourceId() == "xp") UpdateItems(Experience());
}

void MapArenaPathToGlory::OnClaimed(Events::Event&) { UpdateItems(Experience()); }

void MapArenaPathToGlory::OnAnimation(Events::Event&) { StartRoutine(CountUp()); }

void MapArenaPathToGlory::OnClick() { RoutineUtils::Start(OpenTrack(), this); }

void MapArenaPathToGlory::UpdateItems(int points) {
    currentPoints = points;
    const auto& config = GlobalData::Configurations;
    if (!config) return;
    const auto& levels = config->Levels;
    const PlayerLevelConfig* next = ConfigurationsExtensions::GetNextConfiguration(levels, points);
    const PlayerLevelConfig* current = ConfigurationsExtensions::GetLevelCurrent(levels, points);
    // Without a current level the range starts at 0. Without a next level upper falls back to
    // lower: with the last threshold at 500 and 620 points, the text reads "620/500".
    const int lower = current ? current->minExp : 0;
    const int upper = next ? next->minExp : lower;
    if (auto* bar = progressBar.Get())
        bar->SetFillAmount(PathToGloryRules::InverseLerp(static_cast<float>(lower), static_cast<float>(upper), static_cast<float>(points)));
    if (auto* text = pointsNum.Get()) text->text = std::to_string(points) + "/" + std::to_string(upper);
    if (auto* text = currentPointsNum.Get()) text->text = std::to_string(points);
    // Stays empty when there is no next level, no prize or no matching resource, so an old prize
    // name is cleared.
    std::string prizeName;
    if (next && !next->prize.empty()) {
        const auto item = ConfigurationsUtils::ParseResource(next->prize);
        if (const ResourceConfig* resource = ConfigurationsExtensions::GetConfiguration(item)) {
            if (auto* image = prizeImage.Get()) image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {resource->image});
            prizeName = LocalizationManager::Get(resource->id) + " " + std::to_string(item.Amount);
        }
    }
    if (auto* text = prizeText.Get()) text->text = prizeName;
    // Counted from the profile's own level and not from the points argument, so the marker does
    // not step along with a count-up. Without a user or profile it stays 0 and the unactive object
    // shows.
    int waiting = 0;
    const auto& user = GlobalData::UserProfile;
    const DataModel::ProfileData* p = GlobalData::Profile();
    if (user && p)
        if (const PlayerLevelConfig* level = ConfigurationsExtensions::GetLevelCurrent(*user))
            waiting = PathToGloryRules::WaitingPrizes(levels, level->index, p->UserLevelPathToGlory);
    Show(active, waiting > 0);
    Show(unactive, waiting <= 0);
    if (auto* text = markerCounter.Get()) text->text = std::to_string(waiting);
}

engine::Routine MapArenaPathToGlory::CountUp() {
    Show(expSplashAnimator, true);
    co_yield nullptr;
    // Copied because each UpdateItems call overwrites currentPoints; reading the field inside the
    // loop would add the growth on top of itself.
    const int start = currentPoints;
    const int end = Experience();
    float t = 0;
    for (;;) {
        const float T = PathToGloryRules::InverseLerp(0, kCountSeconds, t);
        // From 100 to 180 points, a quarter second into the half second gives T = 0.5 and shows
        // 140. The draw comes before the exit test, so the step at T = 1 is drawn too.
        UpdateItems(start + static_cast<int>(static_cast<float>(end - start) * T));
        if (T >= 1) break;
        co_yield nullptr;
        t += engine::Time::DeltaTime();
    }
    // Draws the exact integer, since the float arithmetic above can round large amounts.
    UpdateItems(end);
}
