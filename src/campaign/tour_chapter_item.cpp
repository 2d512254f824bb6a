/** @file tour_chapter_item.cpp A chapter's status with its one-time animations, and its drawing. */
#include "campaign/tour_chapter_item.h"

#include <cmath>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/game_object.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/ui_controller.h"

// Turns the profile's tour progress into what one chapter shows, and plays its opening and
// completing animations once each. Initialize stores the row, then UpdateStatus picks the status
// and starts an animation if the profile's mark for it is still below this chapter, raising the
// mark as it does. Status changes go through SetStatus, which redraws with ApplyStatus. OpenShown
// makes the choice again after the opening, and OnClick goes by the status drawn.
void TourChapterItem::Initialize(const TourChapterConfig& chapter) {
    config = chapter;
    UpdateStatus();
}

void TourChapterItem::SetStatus(ChapterItemStatusEnum value) {
    status_ = value;
    ApplyStatus();
}

// The animator is switched off first and stays off unless StartAnimation enables it. With chapter
// 3 and an open mark of 2, 2 < 3 starts the opening and sets the mark to 3; the next call finds 3
// < 3 false and draws Opened at once. Without an animator the status is drawn directly and the
// marks stay as they are.
void TourChapterItem::UpdateStatus() {
    auto* p = GlobalData::Profile();
    if (!config || !p) return;
    engine::Animator* anim = animator.Get();
    if (anim) anim->SetEnabled(false);
    const int c = config->chapter;
    const int last = TourStatusUtils::Sane(p->TourLastChapter);
    switch (TourStatusUtils::ChapterStatus(c, last)) {
        case ChapterItemStatusEnum::Locked: SetStatus(ChapterItemStatusEnum::Locked); break;
        case ChapterItemStatusEnum::Opened:
            if (anim && p->TourLastAnimationOpenChapter < c) {
                // Stays Locked until the screen is built again.
                SetStatus(ChapterItemStatusEnum::Locked);
                StartRoutine(StartAnimation(animationOpenedName));
                p->TourLastAnimationOpenChapter = std::max(c, p->TourLastAnimationOpenChapter);
                EventManager::DispatchEvent("SAVE_GAME");
            } else {
                SetStatus(ChapterItemStatusEnum::Opened);
            }
            break;
        case ChapterItemStatusEnum::Completed:
            if (anim && p->TourLastAnimationCompleteChapter < c) {
                SetStatus(ChapterItemStatusEnum::Completed);
                // StartAnimation waits at least a frame, longer under a splash, so the group is
                // made transparent now and not when the clip begins.
                if (auto* fader = completeAlpha.Get()) fader->alpha = 0;
                StartRoutine(StartAnimation(animationCompletedName));
                p->TourLastAnimationCompleteChapter = std::max(c, p->TourLastAnimationCompleteChapter);
                p->TourLastAnimationCompleteMission = 0;
                p->TourLastAnimationOpenMission = 0;
                EventManager::DispatchEvent("SAVE_GAME");
            } else {
                SetStatus(ChapterItemStatusEnum::Completed);
            }
            break;
    }
}

// The mark was raised when the opening started, so this pass takes the branch without animation; a
// chapter the profile still has locked stays Locked.
void TourChapterItem::OpenShown() {
    if (status_ == ChapterItemStatusEnum::Locked) UpdateStatus();
}

void TourChapterItem::OnClick() {
    if (status_ == ChapterItemStatusEnum::Locked || !config) return;
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::TourMissionsScreen, *config, true);
}

void TourChapterItem::ApplyStatus() {
    if (!config) return;
    const std::string title = LocalizationManager::Get(config->title);
    for (auto& text : titles)
        if (auto* t = text.Get()) t->text = title;
    for (auto& image : mainImages)
        if (auto* i = image.Get()) i->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {config->mainImage});
    if (auto* panel = completedChapter.Get()) panel->SetActive(status_ == ChapterItemStatusEnum::Completed);
    if (auto* panel = openedChapter.Get()) panel->SetActive(status_ == ChapterItemStatusEnum::Opened);
    if (auto* panel = closedChapter.Get()) panel->SetActive(status_ == ChapterItemStatusEnum::Locked);
    const auto* p = GlobalData::Profile();
    const auto& configs = GlobalData::Configurations;
    const int count = configs ? TourStatusUtils::MissionCount(configs->Tour, config->chapter) : 0;
    // Taken from the profile and not from status_, so a chapter held Locked for its opening still
    // shows its own progress.
    const float fill = p ? TourStatusUtils::ChapterFill(config->chapter, p->TourLastChapter, p->TourLastMission, count) : 0;
    for (auto& bar : progressBars)
        if (auto* b = bar.Get()) b->SetFillAmount(fill);
    // Rounded to the nearest whole: a fill of 2/3 gives 66.67 and reads 67%.
    const std::string percent = std::to_string(static_cast<int>(std::lround(fill * 100))) + "%";
    for (auto& text : percents)
        if (auto* t = text.Get()) t->text = percent;
}
