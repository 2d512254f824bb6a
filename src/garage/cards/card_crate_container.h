/** @file card_crate_container.h The crate card: its picture, title and league. */
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "garage/cards/card_panels.h"

struct ResourceConfig;

class CardCrateContainer : public engine::Component, public ICardBottonPanel, public ICardTopPanel {
public:
    engine::Handle<engine::GameObject> BottomPanelField, TopPanelField;
    engine::Handle<engine::ui::Image> ImageIconField, ImageBackgroundField, ImageTypeField;
    engine::Handle<engine::ui::Text> TitleField, LeagueField;
    const ResourceConfig* resourceConfig = nullptr;

    void UpdateWith(const ResourceConfig& _resConfig);
    /// A crate row found under neither id leaves the league text as it is.
    void UpdatePropertiesStatic();

    void ChangeBottomPanelVisibility(bool _state) override;
    void ChangeTopPanelVisibility(bool _state) override;
};
