/** @file tour_detail_money_prize_item.h One place's silver on the mission detail screen. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "profile/resource_item.h"

class ResourceContainer;

class TourDetailMoneyPrizeItem : public engine::Component {
public:
    engine::Handle<engine::ui::Text> title;
    engine::Handle<ResourceContainer> prize;

    void UpdateWith(int place, const DataModel::Constants::ResourceItem& item);
};
