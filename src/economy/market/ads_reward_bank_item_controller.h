/** @file ads_reward_bank_item_controller.h The bank tile that gives gold for a rewarded video, three times a day. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/resource_item.h"

class ResourceContainer;

class AdsRewardBankItemController : public engine::Component {
public:
    /// Videos of the day after which the tile goes; fixed, unlike the other video offers.
    inline static constexpr int kShownUpTo = 2;

    engine::Handle<ResourceContainer> reward;
    DataModel::Constants::ResourceItem prize;

    void WatchAdsForReward();
    void UpdateAvailability();
    void GetResourcesForAdvertisement();

protected:
    void Start() override;

private:
    engine::Routine Watch();
};
