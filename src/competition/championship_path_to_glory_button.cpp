/** @file championship_path_to_glory_button.cpp The points track button's contents and its dialog. */
#include "competition/championship_path_to_glory_button.h"

#include <string>

#include "competition/championship_path_to_glory_rules.h"
#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/ui/ui_builder.h"
#include "profile/league_utils.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace Rules = ChampionshipPathToGloryRules;

// Keeps the points track button in step with the profile. Enabling it refreshes the contents at
// once and then subscribes to rating and resource changes, which lead back to `UpdateItems`;
// disabling it removes the same two listeners. `UpdateItems` recomputes everything from the global
// configuration and profile, so no progress is stored in the button. `AddTo` builds the widgets
// and fills the handles that the refresh writes to.
void ChampionshipPathToGloryButton::OnEnable() {
    UpdateItems();
    EventManager::AddEventListener("CUPS_RATING_UPDATED",
                                   Events::EventHandler::Bind(this, &ChampionshipPathToGloryButton::OnCupsUpdated));
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ChampionshipPathToGloryButton::OnResourcesChanged));
}

void ChampionshipPathToGloryButton::OnDisable() {
    EventManager::RemoveEventListener("CUPS_RATING_UPDATED",
                                      Events::EventHandler::Bind(this, &ChampionshipPathToGloryButton::OnCupsUpdated));
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ChampionshipPathToGloryButton::OnResourcesChanged));
}

void ChampionshipPathToGloryButton::OnCupsUpdated(Events::Event&) { UpdateItems(); }

// Changes of other resources are ignored, since only "tournament_points" affects the track's
// progress.
void ChampionshipPathToGloryButton::OnResourcesChanged(Events::Event& e) {
    if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e); change && change->ResourceId() == "tournament_points")
        UpdateItems();
}

void ChampionshipPathToGloryButton::UpdateItems() {
    const auto& config = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    // Without configuration or profile data the button keeps its previous contents rather than
    // being cleared.
    if (!config || !user || !user->UserProfileData) return;
    const auto& steps = config->ChampionshipPathToGlory;
    const int points = Rules::Points();
    const int target = Rules::TargetIndex(steps, points);
    if (auto* text = leagueNum.Get()) {
        const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
        text->text = league ? std::to_string(league->index) : std::string();
    }
    if (auto* bar = progressBar.Get()) bar->SetFillAmount(Rules::Fill(steps, target, points));
    // A negative target means there is no step to index, so the goal reads as 0. With 30 points
    // and a target step at 50 the text is "30/50"; without a target it is "30/0".
    const int goal = target >= 0 ? steps[static_cast<size_t>(target)].points : 0;
    if (auto* text = pointsNum.Get()) text->text = std::to_string(points) + "/" + std::to_string(goal);
    if (auto* text = currentPointsNum.Get()) text->text = std::to_string(points);
    // The picture follows the target step's prize. It stays as it was when there is no target or
    // the prize text leads to no resource record.
    if (target >= 0)
        if (auto* image = prizeImage.Get()) {
            const ResourceConfig* record = ConfigurationsExtensions::GetConfiguration(
                ConfigurationsUtils::ParseResource(steps[static_cast<size_t>(target)].prize));
            if (record) image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {record->image});
        }
    const int counter = Rules::UnclaimedBeforeTarget(steps, points, user->UserProfileData->ChampionshipPathToGlory);
    if (auto* object = active.Get()) object->SetActive(counter > 0);
    // Exactly one of the two objects is meant to be on: a counter of 1 or more shows `active`, and
    // 0 shows `unactive`.
    if (auto* object = unactive.Get()) object->SetActive(counter <= 0);
    if (auto* text = markerCounter.Get()) text->text = std::to_string(counter);
}

void ChampionshipPathToGloryButton::OnClick() {
    if (auto* ui = UiController::Instance()) ui->ShowDialog(DialogNameConstants::CHAMPIONSHIP_PATH_TO_GLORY);
}

// Builds the button under `parent` and returns the component, which belongs to the new panel.
// `UpdateItems` tests each widget handle before use, so it can also run while these are still
// unset.
ChampionshipPathToGloryButton& ChampionshipPathToGloryButton::AddTo(engine::GameObject& parent) {
    namespace ui = engine::ui;
    engine::GameObject& root = ui::AddPanel(parent, "PointsTrack");
    auto& button = root.AddComponent<ChampionshipPathToGloryButton>();
    const auto self = button.GetHandle<ChampionshipPathToGloryButton>();
    ui::AddButton(root, "Points track", "Points track").onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    button.leagueNum = ui::AddLabel(root, "League").GetHandle<ui::Text>();
    button.currentPointsNum = ui::AddLabel(root, "Points").GetHandle<ui::Text>();
    button.pointsNum = ui::AddLabel(root, "ToNextStep").GetHandle<ui::Text>();
    button.progressBar = ui::AddFilledImage(root, "StepProgress").GetHandle<ui::Image>();
    button.prizeImage = ui::AddImage(root, "Prize", false).GetHandle<ui::Image>();
    engine::GameObject& waiting = ui::AddPanel(root, "Unclaimed");
    button.markerCounter = ui::AddLabel(waiting, "Count").GetHandle<ui::Text>();
    // The count label is a child of this panel, so the number and its frame are switched together.
    button.active = waiting.GetHandle();
    button.unactive = ui::AddPanel(root, "AllClaimed").GetHandle();
    return button;
}
