/** @file level_up_rewards_controller.h The dialog "LevelUpRewards": what a new player level makes available. */
#pragma once

#include <string>
#include <vector>

#include "config/level_records.h"
#include "core/event.h"
#include "engine/animator.h"
#include "engine/handle.h"
#include "ui/dialog_controller.h"

/// Lists the prizes; they are claimed on the player's path to glory, never here.
class LevelUpRewardsController : public DialogController {
public:
    std::string itemTemplate;
    engine::Handle<engine::GameObject> allItemsParent;
    engine::Handle<engine::GameObject> vipItemsParent;
    std::vector<engine::Handle<engine::GameObject>> vipActive;
    std::vector<engine::Handle<engine::GameObject>> vipUnactive;
    engine::Handle<engine::Animator> animator;

    /// The row's `prize`, then the unclaimed VIP prizes of that row and every row before it.
    void Initialize(const PlayerLevelConfig& level);
    void OnClickToClose();
    void OnClose() { Close(true); }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCloseAllDialogs(Events::Event&);
};
