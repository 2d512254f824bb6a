/** @file tournament_car_slot_item.h One card slot of a tournament car item: the card's picture, or nothing. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

/// The picture holder carries the card's name as well, for the terminal.
class TournamentCarSlotItem : public engine::Component {
public:
    engine::Handle<engine::GameObject> cardGo;
    engine::Handle<engine::ui::Image> cardImage;
    engine::Handle<engine::ui::Text> cardName;

    /// Null or empty: no card.
    void Initialize(const std::string& cardId);
};
