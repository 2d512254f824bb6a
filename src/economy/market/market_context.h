/** @file market_context.h The market's tab bar and header marks, written by the template's controls. */
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"

namespace engine::ui {
class Text;
}

/// Write-only: each flag shows or hides its object, each currency writes its amount in the
/// resource's colour. An unbound object or label is left alone.
class MarketContext : public engine::Component {
public:
    engine::Handle<engine::GameObject> cardsCurrent, cardsMarker, packsCurrent, partsCurrent, partsMarker,
        blueprintsCurrent, blueprintsMarker, convertGoldCurrent, goldCurrent;
    engine::Handle<engine::ui::Text> silverCurrency, goldCurrency;

    void CardsCurrent(bool value) { Show(cardsCurrent, value); }
    void CardsMarker(bool value) { Show(cardsMarker, value); }
    void PacksCurrent(bool value) { Show(packsCurrent, value); }
    void PartsCurrent(bool value) { Show(partsCurrent, value); }
    void PartsMarker(bool value) { Show(partsMarker, value); }
    void BlueprintsCurrent(bool value) { Show(blueprintsCurrent, value); }
    void BlueprintsMarker(bool value) { Show(blueprintsMarker, value); }
    void ConvertGoldCurrent(bool value) { Show(convertGoldCurrent, value); }
    void GoldCurrent(bool value) { Show(goldCurrent, value); }
    void SilverCurrency(int amount) { Write(silverCurrency, "silver", amount); }
    void GoldCurrency(int amount) { Write(goldCurrency, "gold", amount); }

private:
    static void Show(const engine::Handle<engine::GameObject>& object, bool shown);
    /// Left as it is when the configuration has no such resource.
    static void Write(const engine::Handle<engine::ui::Text>& label, std::string_view resourceId, int amount);
};
