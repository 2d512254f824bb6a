/** @file season_rewards_dialog_controller.h The dialog "SeasonRewards": a finished top's place and result, and the prizes it grants. */
#pragma once

#include <functional>
#include <string>

#include "competition/season_complete_dialog_data.h"
#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

/// Grants once, on OK; closes with false on "CLOSE_ALL_DIALOGS" without granting.
class SeasonRewardsDialogController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/SeasonRewards";

    engine::Handle<engine::ui::Text> title, subTitle, place, result;
    engine::Handle<engine::ui::Image> resultImage;
    engine::Handle<engine::GameObject> prizesParent;
    std::string prizeTemplate;
    SeasonCompleteDialogData data;
    std::string resourceFor;

    /// `onGranted` runs after the prizes are credited and before the save, so that the caller's
    /// bookkeeping (a season leaving its list) is saved with them.
    void Initialize(const SeasonCompleteDialogData& record, const std::string& tag, std::function<void()> onGranted = {});
    void OnClickOk();
    bool Granted() const { return granted_; }

    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseAllDialogs(Events::Event& e);
    std::function<void()> onGranted_;
    bool granted_ = false;
};
