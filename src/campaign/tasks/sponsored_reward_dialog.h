/** @file sponsored_reward_dialog.h The dialog "CarSponsoredReward": the silver each car's sponsors paid since the last payment. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "ui/dialog_controller.h"

/// One car's share.
struct SponsoredRewardDialogItem {
    std::string model;
    std::shared_ptr<engine::Texture2D> image;
    int tier = 0;
    int reward = 0;
};

class SponsoredRewardDialog : public DialogController {
public:
    static constexpr int kMaxHours = 12;

    engine::Handle<engine::GameObject> itemsParent;
    engine::Handle<engine::GameObject> tmpTimeText, prizeText;
    std::vector<SponsoredRewardDialogItem> items;
    int total = 0;

    /// The tier of a car by its racing points: the last row reached; 0 below every row.
    static int TierOf(int racingPoints);
    /// Pays, lists the cars best paid first and moves the timer by the whole hours.
    void Pay();
    void ReceivePrize() { Close(true); }

protected:
    void Start() override;
    void Update() override;
};
