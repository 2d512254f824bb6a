/** @file rewards_controller.h The dialog "Rewards": the items just granted, one row each. */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"

/// Shows what was granted; granting itself is the opener's business. Its Close button ends it.
class RewardsController : public DialogController {
public:
    inline static constexpr const char* kItemTemplate = "Ui/Items/Reward";

    /// Where the rows go; the dialog itself when unset.
    engine::Handle<engine::GameObject> content;
    std::string itemPref = kItemTemplate;

    /// One row of localised title and amount for each item.
    void Initialize(const std::vector<DataModel::Constants::ResourceItem>& items);
    const std::vector<DataModel::Constants::ResourceItem>& Items() const { return items_; }

    /// Closing leads on to the claim screen when the prizes completed a car's blueprints.
    using DialogController::Close;
    void Close(const std::any& result) override;
    /// The garage's check of the granted resources for a car to claim, run on closing.
    static inline std::function<engine::Routine(std::vector<std::string> resourceIds)> CheckBlueprintsForClaimCars;

    /// Registers "Rewards" and its row, in place of the stand-in.
    static void RegisterTemplates();

private:
    std::vector<DataModel::Constants::ResourceItem> items_;
};
