/** @file path_to_glory_item.cpp A league track step's status, its claims and the tutorial claim. */
#include "campaign/path_to_glory_item.h"

#include <string>

#include "campaign/path_to_glory_controller.h"
#include "campaign/path_to_glory_rules.h"
#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "config/resource_constants.h"
#include "core/event_manager.h"
#include "economy/crates_utils.h"
#include "profile/profile_data.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "tutorial/tutorial_extensions.h"

namespace {

// Draws one step of the league prize track from the player's profile and pays out its two prizes.
// Initialize stores the step's row, position and league and parses the prize texts; after that
// UpdateStatus derives the view from the profile's claimed lists and league points, so no claim is
// remembered in the widget. A click passes the checks in OnClaimClick or OnClaimVipClick and
// reaches OnClaim, which grants the prize, records the index and requests a save. While enabled,
// the step redraws when league points change, and the track's first step answers the tutorial's
// prize event.
const std::string kPoints(DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS);


void Show(const engine::Handle<engine::GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}

/// The parser reports a text it cannot read and yields nothing for it.
DataModel::Constants::ResourceItem Parse(const std::string& text, bool& readable) {
    // An empty list after the call marks the text as unreadable. The item is returned either way,
    // so callers must look at the flag before offering a claim.
    std::vector<DataModel::Constants::ResourceItem> items;
    auto item = ConfigurationsUtils::ParseResource(text, &items);
    readable = !items.empty();
    return item;
}

}  // namespace

void PathToGloryItem::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID, Events::EventHandler::Bind(this, &PathToGloryItem::OnResourcesUpdated));
    EventManager::AddEventListener("TUTORIAL_PATH_TO_GLORY_PLAYER_GET_PRIZE",
                                   Events::EventHandler::Bind(this, &PathToGloryItem::OnTutorialGetPrize));
}

// Each removal mirrors an addition in OnEnable, with the same event, object and method; a listener
// added there needs its counterpart here.
void PathToGloryItem::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &PathToGloryItem::OnResourcesUpdated));
    EventManager::RemoveEventListener("TUTORIAL_PATH_TO_GLORY_PLAYER_GET_PRIZE",
                                      Events::EventHandler::Bind(this, &PathToGloryItem::OnTutorialGetPrize));
}

void PathToGloryItem::OnResourcesUpdated(Events::Event& e) {
    if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e); change && change->ResourceId() == kPoints) UpdateStatus();
}

void PathToGloryItem::OnTutorialGetPrize(Events::Event&) {
    engine::GameObject* track = gameObject().parent();
    if (!track) return;
    engine::GameObject* first = nullptr;
    // Every enabled step hears the event, so each one looks for the first sibling that carries
    // this component and stops unless it is that one. Otherwise all reached steps would be claimed
    // at once.
    for (engine::GameObject* child : track->children())
        if (child->GetComponent<PathToGloryItem>()) {
            first = child;
            break;
        }
    if (first != &gameObject()) return;
    OnClaimClick();
    DataModel::ProfileData* p = GlobalData::Profile();
    // The stage advances only while it is still this one, so a repeated event cannot skip a later
    // stage.
    if (p && p->TutorialProgress == TutorialStage::PATH_TO_GLORY_PLAYER) {
        p->TutorialProgress = TutorialExtensions::GetNext(TutorialStage::PATH_TO_GLORY_PLAYER);
        EventManager::DispatchEvent("SAVE_GAME");
    }
}

void PathToGloryItem::Initialize(int index, const PathToGloryConfig& config, const LeagueConfig* league) {
    indexCurr = index;
    configCurr = config;
    leagueConfig = league ? std::optional(*league) : std::nullopt;
    const auto main = Parse(config.prize, mainReadable_);
    if (auto* view = prize.Get()) view->UpdateWith(main);
    // Cleared first because a step without a second prize skips the parse and would otherwise keep
    // the initial true or the result of an earlier Initialize.
    vipReadable_ = false;
    if (!config.prizeVip.empty()) {
        const auto second = Parse(config.prizeVip, vipReadable_);
        if (auto* view = prizeVip.Get()) view->UpdateWith(second);
    }
    UpdateStatus();
}

// Meeting the threshold exactly counts: a step at 100 is reached with 100 points, not with 99.
bool PathToGloryItem::Reached() const { return PathToGloryShared::LeaguePoints() >= configCurr.points; }

void PathToGloryItem::UpdateStatus() {
    const DataModel::ProfileData* p = GlobalData::Profile();
    if (!p) return;
    const DataModel::PathToGloryData& record = p->SeriesPathToGlory;
    const int current = PathToGloryShared::LeaguePoints();
    // The bar covers only the stretch from the previous step: with steps at 100 and 300 and 150
    // points, the second one shows (150 - 100) / (300 - 100) = 0.25.
    if (auto* bar = progress.Get()) bar->SetFillAmount(PathToGloryRules::Fill(PathToGloryShared::LeagueSteps(), indexCurr, current));
    if (auto* text = points.Get()) text->text = std::to_string(configCurr.points);
    const bool main = PathToGloryRules::Claimed(record.MainPrizeClaimed, indexCurr);
    Show(canClaimGO, !main && Reached() && mainReadable_);
    Show(claimedGO, main);
    const bool hasSecond = !configCurr.prizeVip.empty();
    Show(prize2WholeObject, hasSecond);
    // The second prize's claim and claimed objects keep their state here; in the league template
    // they sit inside the object just hidden.
    if (!hasSecond) return;
    const bool second = PathToGloryRules::Claimed(record.VipPrizeClaimed, indexCurr);
    Show(canClaim2GO, Reached() && !second && vipReadable_);
    Show(claimed2GO, second);
}

void PathToGloryItem::OnClaimClick() {
    const DataModel::ProfileData* p = GlobalData::Profile();
    // Repeats the conditions of the claim button, because the tutorial event also calls this
    // without a click.
    if (!p || !mainReadable_ || !Reached() || PathToGloryRules::Claimed(p->SeriesPathToGlory.MainPrizeClaimed, indexCurr)) return;
    OnClaim(configCurr, indexCurr, false);
}

void PathToGloryItem::OnClaimVipClick() {
    const DataModel::ProfileData* p = GlobalData::Profile();
    if (!p || configCurr.prizeVip.empty() || !vipReadable_ || !Reached() ||
        PathToGloryRules::Claimed(p->SeriesPathToGlory.VipPrizeClaimed, indexCurr))
        return;
    OnClaim(configCurr, indexCurr, true);
}

// Checks neither the points nor an earlier claim; both click methods do so before calling.
void PathToGloryItem::OnClaim(const PathToGloryConfig& gloryConfig, int index, bool isVip) {
    // A prize that granted nothing leaves the step to be claimed.
    if (CratesUtils::GenerateCratePrizeAndShowDialog(isVip ? gloryConfig.prizeVip : gloryConfig.prize,
                                                     leagueConfig ? &*leagueConfig : nullptr, "pathToGloryPlayer", "free",
                                                     std::nullopt)
            .empty())
        return;
    if (DataModel::ProfileData* p = GlobalData::Profile())
        (isVip ? p->SeriesPathToGlory.VipPrizeClaimed : p->SeriesPathToGlory.MainPrizeClaimed).push_back(index);
    // Must follow the recording of the index, or the claim button would be drawn again for a prize
    // already taken.
    UpdateStatus();
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("LEAGUE_RATING_UPDATED");
}
