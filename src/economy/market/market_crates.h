/** @file market_crates.h The crates of the player's league on the market, each opening its crate info. */
#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine::ui {
class Text;
}

class MarketCrates : public engine::Component {
public:
    /// Crate types of the four slots, in order.
    inline static const std::array<const char*, 4> kTypes{"giant", "market1", "market2", "market3"};

    std::array<engine::Handle<engine::ui::Text>, 4> titles, leagues, prices;

    void BuyFirstCrate() { Open(0); }
    void BuyGoldCrate() { Open(1); }
    void BuyMagicCrate() { Open(2); }
    void BuyGiantCrate() { Open(3); }

protected:
    void Start() override;

private:
    void Open(std::size_t slot);
};
