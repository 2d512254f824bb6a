/** @file skip_crate_missions_alert_controller.h "Alerts/SkipCrateMissionsAlert": skip a crate mission for a price or replace it by a video. */
#pragma once

#include <optional>

#include "config/task_records.h"
#include "core/event.h"
#include "engine/handle.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "profile/crate_data.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"

class ResourceContainer;

/// Closes with a `ResultTypes` value; the opener pays the price and changes the task.
class SkipCrateMissionsAlertController : public DialogController {
public:
    enum class ResultTypes { None = 0, Replacement = 1, Skipped = 2 };
    static constexpr const char* kTemplatePath = "Ui/Dialogs/Alerts/SkipCrateMissionsAlert";

    engine::Handle<engine::ui::Button> adsBtn;
    engine::Handle<ResourceContainer> priceContainer;
    engine::Handle<engine::ui::Text> replaceDescriptionLabel;
    engine::Handle<engine::ui::Text> skipDescriptionLabel;

    DataModel::CrateQuestData QuestData;
    QuestsConfig QuestConfig;
    /// None when the row's skip price does not read: the task cannot be skipped.
    std::optional<DataModel::Constants::ResourceItem> SkipPrice;

    /// The price falls with the progress already made: ceil(amount x (target - progress) / target).
    static std::optional<DataModel::Constants::ResourceItem> PriceFor(const DataModel::CrateQuestData& quest,
                                                                      const QuestsConfig& config);
    /// A closed alert's result; a close by any other way counts as `None`.
    static ResultTypes ResultOf(const std::any& result);

    void Init(const DataModel::CrateQuestData& quest, const QuestsConfig& config);
    void RefreshUI();
    void OnReplaceBtnClickHandler();
    void OnSkipBtnClickHandler();
    void OnCloseBtnClickHandler();

    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnAdsCallback(Events::Event& e);
    bool listening_ = false;
};
