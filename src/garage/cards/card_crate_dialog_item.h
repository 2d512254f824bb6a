/** @file card_crate_dialog_item.h One line of a crate's contents: a card holder and an amount. */
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "profile/resource_item.h"

class CardGenericContainer;

class CardCrateDialogItem : public engine::Component {
public:
    engine::Handle<CardGenericContainer> resContainer;
    engine::Handle<engine::GameObject> counterForInfo, counterForList;
    std::vector<engine::Handle<engine::ui::Text>> AmountFields;

    CardGenericContainer* ResContainer() const { return resContainer.Get(); }
    const std::string& Amount() const { return amount_; }
    /// Writes the texts only when the amount differs from the one shown.
    void Amount(const std::string& value);
    void UpdateWith(const DataModel::Constants::ResourceItem& _resourceItem, bool _forInfo);

private:
    std::string amount_;
};
