/** @file watch_rewarded_video_button.cpp Opening the daily video ladder from the map, its lock and its timer. */
#include "economy/missions/watch_rewarded_video_button.h"

#include "core/utils/time_utils.h"
#include "economy/missions/ads_quest_dialog_controller.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_builder.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "ui/shell_builder.h"

namespace {

int Counter() {
    const DataModel::ProfileData* profile = GlobalData::Profile();
    return profile ? profile->AdsQuestCounter : 0;
}

}  // namespace

void WatchRewardedVideoButton::Start() {
    gameObject().transform().localScale = {0, 0, 0};
    rewards = AdsQuestDialogController::ReadLadder();
    Refresh();
    StartRoutine(Timer());
}

void WatchRewardedVideoButton::Refresh() {
    if (lockedLayout) lockedLayout->SetActive(Counter() >= MaxRewards());
}

engine::Routine WatchRewardedVideoButton::Timer() {
    for (;;) {
        if (timerLabel) timerLabel->text = Utils::TimeUtils::ToTimerString(GameDateTime::GetNextDayResetTimer(), Utils::TimerFormat::HMS);
        Refresh();
        co_yield engine::WaitForSeconds(kTimerSeconds);
    }
}

void WatchRewardedVideoButton::StartWatching() {
    if (Counter() < MaxRewards()) AdsQuestDialogController::Open();
}

WatchRewardedVideoButton& WatchRewardedVideoButton::AddTo(engine::GameObject& parent) {
    engine::GameObject& root = engine::ui::AddPanel(parent, "WatchVideo");
    auto& button = root.AddComponent<WatchRewardedVideoButton>();
    const auto self = button.GetHandle<WatchRewardedVideoButton>();
    ShellBuilder::Button(root, "WatchVideo", "hub_watch_video", [self] {
        if (self) self->StartWatching();
    });
    // The lock holds the time to the next reset, so an open ladder adds nothing to the hub.
    engine::GameObject& locked = engine::ui::AddPanel(root, "Locked");
    engine::GameObject& timer = engine::ui::AddPanel(locked, "Timer");
    button.timerLabel = engine::ui::AddLabel(timer, "TimerLabel").GetHandle<engine::ui::Text>();
    button.lockedLayout = locked.GetHandle();
    button.timerLayout = timer.GetHandle();
    return button;
}
