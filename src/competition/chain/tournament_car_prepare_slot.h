/** @file tournament_car_prepare_slot.h A card slot of the championship and tournament preparations: the installed card, or the count of cards that fit. */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "config/event_records.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class CardPartContainer;

/// Only cards whose rarity and brand the event (championship form) or the tournament
/// (tournament form) admits are counted.
class TournamentCarPrepareSlot : public engine::Component {
public:
    ChampionshipConfig config;
    /// The tournament form's rules: the row of the run's tournament.
    std::optional<TournamentConfig> tournament;
    int slotIndex = 0;
    std::string cardId;
    int canInstallCards = 0;
    std::function<void(int)> clickHandler;

    engine::Handle<engine::GameObject> emptyMarker, canInstallMarker;
    engine::Handle<CardPartContainer> card;
    engine::Handle<engine::ui::Text> countText, slotText;

    void Initialize(const ChampionshipConfig& event, const std::string& id, int index);
    void UpdateChampionshipWith(const std::string& id);
    void Initialize(const TournamentConfig& rules, const std::string& id, int index);
    void UpdateWith(const std::string& id);
    void ClickHandler();

protected:
    void OnDestroy() override { clickHandler = nullptr; }
};

/// What both slot widgets show: the slot's type word, then the card's name and shown level, or
/// "empty" with the count.
namespace CarPrepareSlotView {

/// The level the player's card of that id shows; the row's first level for a card not held.
int ShownLevel(const std::string& cardId);

void Show(int slotIndex, const std::string& cardId, int count, engine::Handle<engine::GameObject>& emptyMarker,
          engine::Handle<engine::GameObject>& canInstallMarker, engine::Handle<CardPartContainer>& card,
          engine::Handle<engine::ui::Text>& countText, engine::Handle<engine::ui::Text>& slotText);

}  // namespace CarPrepareSlotView
