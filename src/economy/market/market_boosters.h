/** @file market_boosters.h The boosters list of the market: one tile per configured booster. */
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class MarketBoosters : public engine::Component {
public:
    engine::Handle<engine::GameObject> tileParent;

protected:
    void Start() override;
};
