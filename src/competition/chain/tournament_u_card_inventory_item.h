/** @file tournament_u_card_inventory_item.h One card of a card selection: the card, the cog it adds in its slot, and the installed marker. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "profile/car_card_data.h"
#include "profile/car_data.h"

class CardPartContainer;

/// Holds the card by id and finds the player's record each time, so a record that moves or goes
/// never dangles. The button carries the card's name and shown level.
class TournamentUCardInventoryItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Elements/TournamentUCardInventoryItem";

    std::shared_ptr<DataModel::CarData> car;
    std::vector<std::optional<std::string>> currentCards;
    std::string cardId;
    bool locked = false;
    bool withProgress = true;
    /// The cog change of putting the card into its slot of the current ids; the sort key.
    int cogAddition = 0;
    std::function<void(TournamentUCardInventoryItem&)> clickHandler;
    /// One for all card items; empty once that item is gone.
    static inline engine::Handle<TournamentUCardInventoryItem> selectedCurrent;

    engine::Handle<CardPartContainer> card;
    engine::Handle<engine::ui::Text> nameText, rarityText, cogChangeText;
    engine::Handle<engine::GameObject> installedMarker, selectedMarker, lockedMarker;

    void Initialize(std::shared_ptr<DataModel::CarData> carData, const std::vector<std::optional<std::string>>& current,
                    const DataModel::CarCardData& cardData, bool isLocked, bool progress);
    void ReInitialize();
    void Select();
    void Deselect();
    void OnClick();
    /// The player's record of the card; null when it is gone.
    DataModel::CarCardData* cardData() const;
    /// "+N", "-N" or empty: the cog change of putting the card into its slot of the current ids.
    static int CogChange(const DataModel::CarData& car, const std::vector<std::optional<std::string>>& current,
                         const std::string& cardId);
    static std::string CogChangeText(const DataModel::CarData& car, const std::vector<std::optional<std::string>>& current,
                                     const std::string& cardId);

protected:
    void OnDestroy() override;
};
