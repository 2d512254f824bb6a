/** @file card_part_inventory_container.h One card of the upgrade screen's inventory: installed and new markers, selection, rating change. */
#pragma once

#include <functional>

#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"
#include "profile/car_card_data.h"

// Ties a card widget to one slot of the active car and reports taps to whoever fills
// `OnClickAction`. The host calls `UpdateWith` first, and `UpdateProperties` for later refreshes
// against the stored slot and id.
class CardPartContainer;

class CardPartInventoryContainer : public engine::Component {
public:
    // May be unset: the card is then not drawn, but the comparison with the slot still runs.
    engine::Handle<CardPartContainer> card;
    engine::Handle<engine::GameObject> SelectedBorderField, IsInstalledField, IsMarkerNewPartField;
    engine::Handle<engine::ui::Text> CogAdditionalField, CogColorField;
    engine::ui::Color cogColorPositiv{0.3f, 0.8f, 0.2f, 1}, cogColorNegative{0.9f, 0.2f, 0.2f, 1};
    std::function<void(CardPartInventoryContainer&)> OnClickAction;
    bool isCanClick = true;
    // Zero-based index into the active car's `UpgradeCards`.
    int slotIndex = 0;

    // The record is not const because the inner widget marks its level as seen.
    void UpdateWith(DataModel::CarCardData& _cardData, int _slotIndex);
    void UpdateProperties(bool _withUpgradeAnimation);
    void OnClick();

    /// The id of the card shown; empty before `UpdateWith`.
    const std::string& CardId() const { return cardId_; }

    bool SelectedBorder() const;
    void SelectedBorder(bool v);
    bool IsInstalled() const;
    void IsInstalled(bool v);
    bool IsMarkerNewPart() const;
    void IsMarkerNewPart(bool v);
    std::string CogAdditional() const;
    void CogAdditional(const std::string& v);
    engine::ui::Color CogColor() const;
    void CogColor(const engine::ui::Color& v);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTutorialSelect(Events::Event&);
    // Held as a copy, so it stays valid when the profile's list changes.
    std::string cardId_;
};
