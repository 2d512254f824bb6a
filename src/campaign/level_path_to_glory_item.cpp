/** @file level_path_to_glory_item.cpp A level step's bar, prizes, claims and the tutorial claim. */
#include "campaign/level_path_to_glory_item.h"

#include <string>

#include "campaign/path_to_glory_controller.h"
#include "campaign/path_to_glory_rules.h"
#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/event_manager.h"
#include "economy/crates_utils.h"
#include "profile/league_utils.h"
#include "profile/profile_data.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "tutorial/tutorial_extensions.h"

namespace {

// Shows one level step: a bar towards the next level and up to two prizes, main and VIP, each with
// its own claim list in the profile. Initialize sets the level and its successor, FillInfo fills
// the fixed parts, and UpdateStatus redraws whatever depends on experience and claims. It runs
// again on every "xp" change and after a claim. Both click handlers check the same conditions
// against their own prize and list, then share one claim routine that grants first and records
// afterwards.
void Show(const engine::Handle<engine::GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}

}  // namespace

void LevelPathToGloryItem::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID, Events::EventHandler::Bind(this, &LevelPathToGloryItem::OnResourcesChanged));
    EventManager::AddEventListener("TUTORIAL_PATH_TO_GLORY_PLAYER_GET_PRIZE",
                                   Events::EventHandler::Bind(this, &LevelPathToGloryItem::OnTutorialGetPrize));
}

void LevelPathToGloryItem::OnDisable() {
    // The bindings must match those of OnEnable for the removal to find them.
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &LevelPathToGloryItem::OnResourcesChanged));
    EventManager::RemoveEventListener("TUTORIAL_PATH_TO_GLORY_PLAYER_GET_PRIZE",
                                      Events::EventHandler::Bind(this, &LevelPathToGloryItem::OnTutorialGetPrize));
}

void LevelPathToGloryItem::OnResourcesChanged(Events::Event& e) {
    if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e); change && change->ResourceId() == "xp") UpdateStatus();
}

void LevelPathToGloryItem::OnTutorialGetPrize(Events::Event&) {
    // Steps with index 1 or lower also try to claim. This goes through the normal click handler,
    // so an unreached, empty or already claimed prize is still refused.
    if (configCurr.index <= 1) OnClaimClick();
    // Every step hears the event; the first of them moves the tutorial on, later ones see it moved.
    DataModel::ProfileData* p = GlobalData::Profile();
    if (p && p->TutorialProgress == TutorialStage::PATH_TO_GLORY_PLAYER) {
        p->TutorialProgress = TutorialExtensions::GetNext(TutorialStage::PATH_TO_GLORY_PLAYER);
        EventManager::DispatchEvent("SAVE_GAME");
    }
}

void LevelPathToGloryItem::Initialize(const PlayerLevelConfig& config) {
    configCurr = config;
    // A successor with the same index as the level itself means there is no next level; the code
    // below tests for exactly that.
    configNext = PathToGloryRules::NextLevel(PathToGloryShared::Levels(), config);
    UpdateProgress();
}

void LevelPathToGloryItem::FillInfo() {
    if (auto* text = number.Get()) text->text = std::to_string(configCurr.index);
    // Without a next level there is nothing to progress towards, so the bar is hidden.
    if (configCurr.index == configNext.index)
        if (auto* bar = progress.Get()) bar->gameObject().SetActive(false);
    // An empty prize text is never parsed. UpdateStatus hides the prize's object in that case.
    if (!configCurr.prize.empty())
        if (auto* view = prize.Get()) view->UpdateWith(ConfigurationsUtils::ParseResource(configCurr.prize));
    if (!configCurr.prizeVip.empty())
        if (auto* view = prizeVip.Get()) view->UpdateWith(ConfigurationsUtils::ParseResource(configCurr.prizeVip));
    UpdateStatus();
}

// A step counts as reached at the next level's threshold, not at its own. If this level starts at
// 100 and the next at 300, 299 is not enough and 300 is.
bool LevelPathToGloryItem::Reached() const { return PathToGloryShared::Experience() >= configNext.minExp; }

void LevelPathToGloryItem::UpdateProgress() {
    const int experience = PathToGloryShared::Experience();
    // The bar runs from this level's threshold to the next one's, for example from 100 to 300.
    // Without a next level both would be the same number, so the lower end becomes 0.
    const int lower = configCurr.index == configNext.index ? 0 : configCurr.minExp;
    if (auto* bar = progress.Get())
        bar->SetFillAmount(PathToGloryRules::InverseLerp(static_cast<float>(lower), static_cast<float>(configNext.minExp),
                                                         static_cast<float>(experience)));
    if (auto* text = points.Get()) text->text = std::to_string(configNext.minExp);
}

void LevelPathToGloryItem::UpdateStatus() {
    // The bar is refreshed before the profile check, so it follows the experience even when the
    // prize part is skipped.
    UpdateProgress();
    const DataModel::ProfileData* p = GlobalData::Profile();
    if (!p) return;
    const auto& record = p->UserLevelPathToGlory;
    const int experience = PathToGloryShared::Experience();
    // The claimed marks stay hidden throughout. A claimed prize is shown by hiding its whole
    // object further down.
    Show(claimedGO, false);
    Show(claimed2GO, false);
    const bool hasMain = !configCurr.prize.empty();
    Show(prize1WholeObject, hasMain);
    if (hasMain) {
        const bool claimed = PathToGloryRules::Claimed(record.MainPrizeClaimed, configCurr.index);
        // The claim button needs both conditions, the same ones OnClaimClick checks again before
        // granting.
        Show(canClaimGO, !claimed && Reached());
        // This overrides the earlier Show, so a step with a claimed main prize no longer displays
        // it.
        if (claimed) Show(prize1WholeObject, false);
    }
    const bool hasSecond = !configCurr.prizeVip.empty();
    Show(prize2WholeObject, hasSecond);
    if (hasSecond) {
        // The VIP prize has a separate list, so claiming one prize of a step leaves the other
        // claimable.
        const bool claimed = PathToGloryRules::Claimed(record.VipPrizeClaimed, configCurr.index);
        Show(canClaim2GO, !claimed && Reached());
        if (claimed) Show(prize2WholeObject, false);
        Show(prizeVipBg, !claimed && experience > configNext.minExp);
    } else {
        Show(prizeVipBg, false);
    }
}

void LevelPathToGloryItem::OnClaimClick() {
    const DataModel::ProfileData* p = GlobalData::Profile();
    // The conditions are checked again at the click because the tutorial event calls this method
    // directly, whatever the button shows. The claim list stops a second grant for the same level.
    if (!p || configCurr.prize.empty() || !Reached() || PathToGloryRules::Claimed(p->UserLevelPathToGlory.MainPrizeClaimed, configCurr.index))
        return;
    OnClaim(configCurr, false);
}

void LevelPathToGloryItem::OnClaimVipClick() {
    const DataModel::ProfileData* p = GlobalData::Profile();
    // The empty test matters here because a level may have a main prize but no VIP prize.
    if (!p || configCurr.prizeVip.empty() || !Reached() ||
        PathToGloryRules::Claimed(p->UserLevelPathToGlory.VipPrizeClaimed, configCurr.index))
        return;
    OnClaim(configCurr, true);
}

void LevelPathToGloryItem::OnClaim(const PlayerLevelConfig& gloryConfig, bool isVip) {
    // A prize that granted nothing leaves the step to be claimed.
    if (CratesUtils::GenerateCratePrizeAndShowDialog(isVip ? gloryConfig.prizeVip : gloryConfig.prize,
                                                     LeagueUtils::GetCurrentLeague(), "pathToGloryPlayer", "free", std::nullopt)
            .empty())
        return;
    // The level's index is recorded only after a grant, and Claimed looks for that index from then
    // on.
    if (DataModel::ProfileData* p = GlobalData::Profile())
        (isVip ? p->UserLevelPathToGlory.VipPrizeClaimed : p->UserLevelPathToGlory.MainPrizeClaimed).push_back(gloryConfig.index);
    // The redraw has to follow the recording, or the prize just taken would still appear
    // claimable. The save request comes after it too, so the profile already holds the claim.
    UpdateStatus();
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("PLAYER_EXP_PATH_TO_GLORY_UPDATED");
}
