/** @file card_currency_container.h The currency card: its picture, title and the amount the player holds. */
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "garage/cards/card_panels.h"

/* Declares a card widget that keeps no record of the currency it shows: UpdateWith writes
   everything into the template's controls, while the two panel overrides let a holder show or hide
   the bottom and top panels without knowing the widget's type. */
struct ResourceConfig;

class CardCurrencyContainer : public engine::Component, public ICardBottonPanel, public ICardTopPanel {
public:
    engine::Handle<engine::GameObject> BottomPanelField, TopPanelField;
    engine::Handle<engine::ui::Text> TitleField, TotalAmountField;
    engine::Handle<engine::ui::Image> ImageIconField, ImageBackgroundField, ImageTypeField, TotalAmountImageField;

    void UpdateWith(const ResourceConfig& resConfig);

    void ChangeBottomPanelVisibility(bool _state) override;
    void ChangeTopPanelVisibility(bool _state) override;
};
