/** @file rewards_controller.h The dialog "Rewards": the items just granted, one row each. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"
#include "ui/rewards_list_dialog.h"

class RewardsController;

/// `Ok` closes with true, `Return` with false.
class RewardsContext : public engine::ui::ViewModel {
public:
    engine::ui::Command Ok{this, "Ok", [this] { Close(true); }};
    engine::ui::Command Return{this, "Return", [this] { Close(false); }};

    void Initialize(RewardsController& controller);

private:
    void Close(bool result);
    engine::Handle<RewardsController> controller_;
};

/// Shows what was granted; granting itself is the opener's business.
class RewardsController : public DialogController, public IRewardsListDialog {
public:
    inline static constexpr const char* kItemTemplate = "Ui/Items/Reward";

    std::shared_ptr<RewardsContext> context;
    /// Where the rows go; the dialog itself when unset.
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::Animator> animator;
    std::string itemPref = kItemTemplate;
    /// The ids of every item this dialog showed, in order.
    std::vector<std::string> prizesList;

    /// Replaces the rows with one prize view per item.
    void Initialize(const std::vector<DataModel::Constants::ResourceItem>& prizes);
    void ShowRewards(const std::vector<DataModel::Constants::ResourceItem>& items) override { Initialize(items); }
    const std::vector<DataModel::Constants::ResourceItem>& Items() const { return items_; }

    /// With an animator "Hide" and then `OnClose`; without one, closes with true at once.
    void OnClickToClose();
    void OnClose() { Close(true); }

    /// Closing leads on to the claim screen when the prizes completed a car's blueprints.
    using DialogController::Close;
    void Close(const std::any& result) override;
    /// The garage's check of the granted resources for a car to claim, run on closing.
    static inline std::function<engine::Routine(std::vector<std::string> resourceIds)> CheckBlueprintsForClaimCars;

    /// Registers "Rewards" and its row, in place of the stand-in.
    static void RegisterTemplates();

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<DataModel::Constants::ResourceItem> items_;
};
