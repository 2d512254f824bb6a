/** @file market_boosters.cpp Booster offers, made anew each time the list is created. */
#include "economy/market/market_boosters.h"

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "economy/market/market_card_item.h"
#include "engine/engine.h"
#include "engine/ui/ui_templates.h"
#include "state/global_data.h"

// Replaces the children of tileParent with one tile per booster that has a priced resource row.
// Each such booster is turned into a MarketItem and given to the MarketCardItem of a new tile.
// Without a parent or configuration it returns before removing anything.
void MarketBoosters::Start() {
    auto* parent = tileParent.Get();
    const auto& config = GlobalData::Configurations;
    if (!parent || !config) return;
    for (engine::GameObject* tile : parent->children()) engine::Engine::Current().DestroyImmediate(*tile);
    for (const auto& booster : config->Boosters) {
        const auto row = config->Resources_dic.find(booster.id);
        // The missing row is tested before its price is read. A booster without a price is logged
        // and skipped, and the rest are still offered.
        if (row == config->Resources_dic.end() || row->second->price.empty()) {
            Console::Error("[MarketBoosters] booster " + booster.id + " has no priced resource row; not offered");
            continue;
        }
        // A price of "gold: 50" gives the item the PriceId "gold" and the PriceAmount 50.
        const auto price = ConfigurationsUtils::ParseResource(row->second->price);
        DataModel::MarketItem item;
        item.MarketType = "boosters";
        item.ResourceId = booster.id;
        item.ResourceAmount = 1;
        item.PriceId = price.Id;
        item.PriceAmount = price.Amount;
        engine::GameObject* tile = engine::ui::InstantiateTemplate(MarketCardItem::kTemplate, parent);
        // No record function is passed, so the tile has only its own copy of the item to take the
        // sold state from.
        if (auto* view = tile ? tile->GetComponent<MarketCardItem>() : nullptr) view->Init(item);
    }
}
