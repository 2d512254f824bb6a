/** @file card_generic_container.cpp Choosing, making and filling the card widget of a resource. */
#include "garage/cards/card_generic_container.h"

#include "config/resource_records.h"
#include "engine/engine.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_blueprint_container.h"
#include "garage/cards/card_booster_container.h"
#include "garage/cards/card_crate_container.h"
#include "garage/cards/card_currency_container.h"
#include "garage/cards/card_fields.h"
#include "garage/cards/card_info_panel.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_unknown_container.h"

namespace {

// Shows a resource by building the widget that suits its type and handing it the row or the id.
// Every update goes through Create, which replaces the previous widget, then fills the new one if
// the template holds the expected component, and finally applies the stored panel visibility. An
// id without a configuration row takes the same path with the unknown-card widget.
template <typename T>
T* Widget(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

engine::GameObject* CardGenericContainer::Create(const std::string& path) {
    if (auto* old = cardInstance.Get()) engine::Engine::Current().Destroy(*old);
    // The handle is emptied before the new widget is made, so a template that fails to load leaves
    // the holder empty rather than pointing at the destroyed widget.
    cardInstance = {};
    // Without an itemParent the widget goes directly under the holder's own object.
    engine::GameObject* parent = itemParent.Get() ? itemParent.Get() : &gameObject();
    engine::GameObject* widget = engine::ui::InstantiateTemplate(path, parent);
    if (widget) cardInstance = widget->GetHandle();
    return widget;
}

void CardGenericContainer::UpdateWith(const ResourceConfig& _resConfig) {
    // Only the address is kept, so the row must live as long as the holder refers to it.
    config = &_resConfig;
    const std::string& type = _resConfig.type;
    if (type == "ucard") {
        if (auto* card = Widget<CardPartContainer>(Create(partTemplate))) {
            card->UpdateWith(_resConfig.id);
            // The empty callback and the true flag put the panel in shop mode, where it builds its
            // own card record from the id instead of reading the player's.
            if (auto* panel = cardInfo.Get()) panel->Initialize({}, card, true, _resConfig.id);
        }
    } else if (type == "blueprint") {
        if (auto* card = Widget<CardBlueprintContainer>(Create(blueprintTemplate))) card->UpdateWith(_resConfig.id);
    } else if (type == "currency") {
        if (auto* card = Widget<CardCurrencyContainer>(Create(currencyTemplate))) card->UpdateWith(_resConfig);
    } else if (type == "booster") {
        if (auto* card = Widget<CardBoosterContainer>(Create(boosterTemplate))) card->UpdateWith(_resConfig);
    } else if (type == "crate") {
        if (auto* card = Widget<CardCrateContainer>(Create(crateTemplate))) {
            card->resourceConfig = &_resConfig;
            card->UpdatePropertiesStatic();
        }
    } else if (type == "card") {
        if (auto* card = Widget<CardUnknownContainer>(Create(cardUnknownTemplate))) card->UpdateWith(_resConfig);
    } else {
        // Any other type gets the part template just as it is, with no data filled in.
        Create(partTemplate);
    }
    // A new widget starts with its template's own panel states, so the stored flags have to be
    // applied after each creation.
    ApplyBands();
}

void CardGenericContainer::UpdateWith(const std::string& _resourceId) {
    if (const ResourceConfig* res = CardFields::Resource(_resourceId)) {
        UpdateWith(*res);
        return;
    }
    config = nullptr;
    if (auto* card = Widget<CardUnknownContainer>(Create(cardUnknownTemplate))) card->UpdateWith(_resourceId);
    ApplyBands();
}

void CardGenericContainer::ApplyBands() {
    ChangeBottomPanelVisibility(bottomPanelVisible);
    ChangeTopPanelVisibility(topPanelVisible);
}

// Acts on the current widget only and does not touch topPanelVisible: with that flag true, a top
// panel hidden here is shown again by the next UpdateWith. A widget without the interface is
// skipped.
void CardGenericContainer::ChangeTopPanelVisibility(bool _state) {
    engine::GameObject* widget = cardInstance.Get();
    if (!widget) return;
    if (auto* top = widget->GetComponent<ICardTopPanel>()) top->ChangeTopPanelVisibility(_state);
}

void CardGenericContainer::ChangeBottomPanelVisibility(bool _state) {
    engine::GameObject* widget = cardInstance.Get();
    if (!widget) return;
    if (auto* bottom = widget->GetComponent<ICardBottonPanel>()) bottom->ChangeBottomPanelVisibility(_state);
}
