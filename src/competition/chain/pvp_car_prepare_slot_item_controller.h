/** @file pvp_car_prepare_slot_item_controller.h A card slot of the PvP preparation: the installed card, or the count of the player's cards of its type. */
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class CardPartContainer;

class PvpCarPrepareSlotItemController : public engine::Component {
public:
    std::string cardId;
    int slotIndex = 0;
    std::function<void(int)> clickHandler;
    int canInstallCards = 0;

    engine::Handle<engine::GameObject> emptyMarker, canInstallMarker;
    engine::Handle<CardPartContainer> card;
    engine::Handle<engine::ui::Text> countText, slotText;

    void UpdateWith(const std::string& id);
    /// Opens the card selection only when some card fits.
    void ClickHandler();

protected:
    void OnDestroy() override { clickHandler = nullptr; }
};
