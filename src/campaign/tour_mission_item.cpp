/** @file tour_mission_item.cpp A mission's status with its one-time animations, and its drawing. */
#include "campaign/tour_mission_item.h"

#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/resource_container.h"
#include "engine/game_object.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/ui_controller.h"

// Compares one mission's chapter and number with the saved progress and shows the panel that fits.
// Initialize stores the record and runs UpdateStatus, which picks a status; SetStatus keeps it,
// and ApplyStatus refills the views from config. An animation starts only while the profile's
// record for it is below the mission's number, and the raised record is saved at once. OpenShown
// sends an item still Locked through the same rules again, so a change to the branches affects
// both paths.
void TourMissionItem::Initialize(const TourConfig& mission) {
    config = mission;
    UpdateStatus();
}

void TourMissionItem::SetStatus(TourMissionItemStatusEnum value) {
    status_ = value;
    ApplyStatus();
}

void TourMissionItem::UpdateStatus() {
    auto* p = GlobalData::Profile();
    if (!config || !p) return;
    engine::Animator* anim = animator.Get();
    if (anim) anim->SetEnabled(false);
    const int c = config->chapter;
    const int n = config->number;
    const int last = TourStatusUtils::Sane(p->TourLastChapter);
    const int won = TourStatusUtils::Sane(p->TourLastMission);
    // A mission of a finished chapter is Completed whatever its number, and neither animation
    // starts for it.
    if (last >= c) {
        SetStatus(TourMissionItemStatusEnum::Completed);
    } else if (won < n && n != won + 1) {
        // With won = 3, mission 5 ends here, mission 4 takes the next branch, and missions 1 to 3
        // fall through to the completed ones.
        SetStatus(TourMissionItemStatusEnum::Locked);
    } else if (n == won + 1) {
        // Without an animator the mission goes straight to Opened and no number is recorded.
        if (anim && p->TourLastAnimationOpenMission < n) {
            // Stays Locked until the screen is built again.
            SetStatus(TourMissionItemStatusEnum::Locked);
            StartRoutine(StartAnimation(animationOpenedName));
            // Raising the record is what lets OpenShown finish the opening: its UpdateStatus finds
            // the record no longer below n and takes the Opened branch.
            p->TourLastAnimationOpenMission = std::max(n, p->TourLastAnimationOpenMission);
            EventManager::DispatchEvent("SAVE_GAME");
        } else {
            SetStatus(TourMissionItemStatusEnum::Opened);
        }
    } else if (anim && p->TourLastAnimationCompleteMission < n) {
        SetStatus(TourMissionItemStatusEnum::Completed);
        // The Completed panel is already active at this point, so the fader is set to 0 before the
        // routine is started.
        if (auto* fader = completeAlpha.Get()) fader->alpha = 0;
        StartRoutine(StartAnimation(animationCompletedName));
        p->TourLastAnimationCompleteMission = std::max(n, p->TourLastAnimationCompleteMission);
        EventManager::DispatchEvent("SAVE_GAME");
    } else {
        SetStatus(TourMissionItemStatusEnum::Completed);
    }
}

void TourMissionItem::OpenShown() {
    // A mission that is still out of reach comes out of UpdateStatus as Locked again, so the call
    // is harmless for it.
    if (status_ == TourMissionItemStatusEnum::Locked) UpdateStatus();
}

void TourMissionItem::OnClick() {
    if (status_ == TourMissionItemStatusEnum::Locked || !config) return;
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::TourDetails, *config, true);
}

void TourMissionItem::ApplyStatus() {
    if (!config) return;
    const std::string number = std::to_string(config->number);
    for (auto& text : numbers)
        if (auto* t = text.Get()) t->text = number;
    for (auto& image : typeImages)
        if (auto* i = image.Get()) i->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {config->raceTypeImg});
    for (auto& text : kinds)
        if (auto* t = text.Get()) t->text = LocalizationManager::Get(config->raceType);
    const std::string title = LocalizationManager::Get(config->title);
    for (auto& text : titles)
        if (auto* t = text.Get()) t->text = title;
    const auto item = TourStatusUtils::FirstTimePrize(*config);
    const ResourceConfig* prize = item ? ResourceContainer::FindResource(item->Id) : nullptr;
    for (auto& image : prizeFirstTimeImages)
        if (auto* i = image.Get()) i->sprite = prize ? ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {prize->image}) : nullptr;
    std::string prizeText;
    // A prize row is looked up only when item holds a value, so item->Amount needs no check of its
    // own here.
    if (prize) prizeText = LocalizationManager::Get(prize->id) + " " + std::to_string(item->Amount);
    for (auto& text : prizeFirstTimeTexts)
        if (auto* t = text.Get()) t->text = prizeText;
    const std::string silver = std::to_string(config->silver);
    for (auto& text : silvers)
        if (auto* t = text.Get()) t->text = silver;
    // All three panels are set on each call, so the one of the previous status is hidden when
    // another is shown.
    if (auto* panel = completedMission.Get()) panel->SetActive(status_ == TourMissionItemStatusEnum::Completed);
    if (auto* panel = openedMission.Get()) panel->SetActive(status_ == TourMissionItemStatusEnum::Opened);
    if (auto* panel = closedMission.Get()) panel->SetActive(status_ == TourMissionItemStatusEnum::Locked);
}
