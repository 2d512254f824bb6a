/** @file card_crate_dialog_item.cpp Filling one crate contents line. */
#include "garage/cards/card_crate_dialog_item.h"

#include "config/configurations_extensions_queries.h"
#include "config/resource_records.h"
#include "garage/cards/card_fields.h"
#include "garage/cards/card_generic_container.h"

void CardCrateDialogItem::Amount(const std::string& value) {
    if (value == amount_) return;
    amount_ = value;
    for (const auto& field : AmountFields) CardFields::SetText(field, value);
}

void CardCrateDialogItem::UpdateWith(const DataModel::Constants::ResourceItem& _resourceItem, bool _forInfo) {
    const std::string id(_resourceItem.Id);
    if (auto* holder = resContainer.Get()) holder->UpdateWith(id);
    CardFields::Show(counterForInfo, _forInfo);
    CardFields::Show(counterForList, !_forInfo);
    const ResourceConfig* res = CardFields::Resource(id);
    const int count = static_cast<int>(_resourceItem.Amount);
    Amount("X" + (res ? ConfigurationsExtensions::GetColorAmount(*res, count) : std::to_string(count)));
}
