/** @file ads_quest_dialog_controller.h "AdsQuest": the daily ladder of rewards for rewarded videos. */
#pragma once

#include <string>
#include <vector>

#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

class AdsQuestItem;

/// The n-th completed video of the day pays the n-th step; after the last step it closes.
class AdsQuestDialogController : public DialogController {
public:
    static constexpr const char* kName = "AdsQuest";
    static constexpr const char* kTemplatePath = "Ui/Dialogs/AdsQuestDialog/AdsQuest";
    static constexpr const char* kItemTemplate = "Ui/Items/AdsQuestItem";

    engine::Handle<engine::GameObject> itemsContent;
    engine::Handle<engine::ui::Text> timerLabel;
    engine::Handle<engine::ui::Button> watchAdsButton;
    std::vector<std::string> rewards;
    std::vector<engine::Handle<AdsQuestItem>> items;

    /// The ladder's entries that have a resource row whose price reads; the others are logged.
    static std::vector<std::string> ReadLadder();
    /// Whether the watch-video button of the map opens the dialog: steps are left today.
    static bool HasStepsLeft();
    static AdsQuestDialogController* Open();

    int MaxRewards() const { return static_cast<int>(rewards.size()); }
    void CreateUI();
    void RefreshUI();
    void OnShowRewardVideoBtnHandler();
    void UpdateTimer();

    static void RegisterTemplates();

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnAdsCallback(Events::Event& e);
    engine::Routine RewardRoutine();
    bool listening_ = false;
};
