/** @file championship_path_to_glory_item.cpp A track step's status and its two claims. */
#include "competition/championship_path_to_glory_item.h"

#include <string>

#include "competition/championship_path_to_glory_rules.h"
#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/event_manager.h"
#include "economy/crates_utils.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace Rules = ChampionshipPathToGloryRules;

namespace {

// Runs one step of the championship points track: it draws the step's bar, threshold and prizes,
// and pays out its main and second prize. Initialize copies the step and the league, then
// UpdateStatus redraws from the profile, again after a claim and when the tournament points change
// while the row is enabled. Both claim buttons end in Claim, which checks, pays, records the index
// and then redraws and saves. The row keeps no claim state of its own: the profile's two claimed
// lists hold it.
const std::vector<PathToGloryConfig>& Steps() {
    static const std::vector<PathToGloryConfig> none;
    const auto& config = GlobalData::Configurations;
    return config ? config->ChampionshipPathToGlory : none;
}

// Points into the live profile, so an index pushed through it changes the profile itself. Null
// without a user or profile data, which callers check first.
DataModel::PathToGloryData* Progress() {
    const auto& user = GlobalData::UserProfile;
    return user && user->UserProfileData ? &user->UserProfileData->ChampionshipPathToGlory : nullptr;
}

void Show(const engine::Handle<engine::GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}

}  // namespace

void ChampionshipPathToGloryItem::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ChampionshipPathToGloryItem::OnResourcesChanged));
}

void ChampionshipPathToGloryItem::OnDisable() {
    // The object and method bound here have to stay the same as in OnEnable, since they tie the
    // removal to that listener.
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ChampionshipPathToGloryItem::OnResourcesChanged));
}

void ChampionshipPathToGloryItem::OnResourcesChanged(Events::Event& e) {
    if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e); change && change->ResourceId() == "tournament_points")
        UpdateStatus();
}

void ChampionshipPathToGloryItem::Initialize(int index, const PathToGloryConfig& config, const LeagueConfig* league) {
    indexCurr = index;
    configCurr = config;
    // The league may be null. The copy lets Claim use it later without relying on the caller's
    // object.
    leagueConfig = league ? std::optional(*league) : std::nullopt;
    if (auto* view = prize.Get()) view->UpdateWith(ConfigurationsUtils::ParseResource(config.prize));
    if (!config.prizeVip.empty())
        if (auto* view = prizeVip.Get()) view->UpdateWith(ConfigurationsUtils::ParseResource(config.prizeVip));
    // Comes last because it reads the index and the step stored above.
    UpdateStatus();
}

void ChampionshipPathToGloryItem::UpdateStatus() {
    const DataModel::PathToGloryData* progressData = Progress();
    if (!progressData) return;
    const int points = Rules::Points();
    const bool main = Rules::Claimed(progressData->MainPrizeClaimed, indexCurr);
    // Exactly the threshold is enough: a step of 300 is reached at 300, not at 299.
    const bool reached = points >= configCurr.points;
    if (auto* bar = progress.Get()) bar->SetFillAmount(Rules::Fill(Steps(), indexCurr, points));
    if (auto* text = this->points.Get()) text->text = std::to_string(configCurr.points);
    Show(canClaimGO, !main && reached);
    Show(claimedGO, main);
    const bool hasSecond = !configCurr.prizeVip.empty();
    Show(prize2WholeObject, hasSecond);
    // Without a second prize the whole block is hidden above, so its claim button and mark need no
    // update.
    if (hasSecond) {
        const bool second = Rules::Claimed(progressData->VipPrizeClaimed, indexCurr);
        Show(canClaim2GO, reached && !second);
        Show(claimed2GO, second);
    }
}

void ChampionshipPathToGloryItem::OnClaimClick() { Claim(false); }
void ChampionshipPathToGloryItem::OnClaimVipClick() { Claim(true); }

void ChampionshipPathToGloryItem::Claim(bool second) {
    // Debug mode skips the sign-in; otherwise the player gets the log-in alert and nothing is paid
    // or recorded.
    if (!GlobalData::IsDebug && !GameSocialAccountUtils::IsAuthenticated()) {
        if (auto* ui = UiController::Instance()) ui->ShowDialog(DialogNameConstants::ALERT_SOCIAL_LOG_IN);
        return;
    }
    DataModel::PathToGloryData* progressData = Progress();
    if (!progressData) return;
    // A reference, not a copy: the push_back below has to land in the profile's own list.
    std::vector<int>& claimed = second ? progressData->VipPrizeClaimed : progressData->MainPrizeClaimed;
    // The step as the table has it now: a configuration from the server may have replaced it.
    if (!Rules::CanClaim(Steps(), indexCurr, Rules::Points(), claimed)) return;
    const std::string& prizeText = second ? configCurr.prizeVip : configCurr.prize;
    if (prizeText.empty()) return;
    // A prize that does not read pays nothing, so the step keeps it.
    if (CratesUtils::GenerateCratePrizeAndShowDialog(prizeText, leagueConfig ? &*leagueConfig : nullptr,
                                                     "pathToGloryPlayer", "free", std::nullopt)
            .empty())
        return;
    // Recorded only after the payout, and before the redraw and the save: UpdateStatus would
    // otherwise offer the prize again, and the save would be asked for without the claim.
    claimed.push_back(indexCurr);
    UpdateStatus();
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("CUPS_RATING_UPDATED");
}
