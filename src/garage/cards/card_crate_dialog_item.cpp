/** @file card_crate_dialog_item.cpp Filling one crate contents line. */
#include "garage/cards/card_crate_dialog_item.h"

#include "config/configurations_extensions_queries.h"
#include "config/resource_records.h"
#include "core/utils/string_utils.h"
#include "garage/cards/card_fields.h"
#include "garage/cards/card_generic_container.h"
#include "garage/cards/card_part_container.h"
#include "state/localization_manager.h"

void CardCrateDialogItem::Amount(const std::string& value) {
    if (value == amount_) return;
    amount_ = value;
    for (const auto& field : AmountFields) CardFields::SetText(field, value);
}

void CardCrateDialogItem::UpdateWith(const DataModel::Constants::ResourceItem& _resourceItem, bool _forInfo) {
    const std::string id(_resourceItem.Id);
    if (auto* holder = resContainer.Get()) {
        holder->UpdateWith(id);
        // Two kits of one kind differ by their brand, a picture the terminal does not draw: the
        // card's own text names both.
        engine::GameObject* card = holder->cardInstance.Get();
        auto* part = card ? card->GetComponent<CardPartContainer>() : nullptr;
        if (const std::string title = LocalizationManager::Get(id); part && title != id) CardFields::SetText(part->TitleField, title);
    }
    CardFields::Show(counterForInfo, _forInfo);
    CardFields::Show(counterForList, !_forInfo);
    const ResourceConfig* res = CardFields::Resource(id);
    const int count = static_cast<int>(_resourceItem.Amount);
    Amount(StringUtils::Prefixed("X", res ? ConfigurationsExtensions::GetColorAmount(*res, count) : std::to_string(count)));
}
