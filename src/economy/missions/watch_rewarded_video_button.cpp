/** @file watch_rewarded_video_button.cpp Opening the daily video ladder from the map. */
#include "economy/missions/watch_rewarded_video_button.h"

#include "economy/missions/ads_quest_dialog_controller.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "ui/shell_builder.h"

void WatchRewardedVideoButton::StartWatching() {
    if (AdsQuestDialogController::HasStepsLeft()) AdsQuestDialogController::Open();
}

WatchRewardedVideoButton& WatchRewardedVideoButton::AddTo(engine::GameObject& parent) {
    engine::GameObject& root = engine::ui::AddPanel(parent, "WatchVideo");
    auto& button = root.AddComponent<WatchRewardedVideoButton>();
    const auto self = button.GetHandle<WatchRewardedVideoButton>();
    ShellBuilder::Button(root, "WatchVideo", "hub_watch_video", [self] {
        if (self) self->StartWatching();
    });
    return button;
}
