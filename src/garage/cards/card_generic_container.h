/** @file card_generic_container.h The holder that shows any resource as the card widget of its type. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "garage/cards/card_panels.h"

struct ResourceConfig;
class CardInfoPanel;

/// Holds at most one widget, made anew from the template of the resource's type at each update.
class CardGenericContainer : public engine::Component, public ICardBottonPanel, public ICardTopPanel {
public:
    /// Previews an upgrade card this holder shows, in shop mode; may be unset.
    engine::Handle<CardInfoPanel> cardInfo;
    /// Template paths of the six widgets.
    std::string partTemplate, blueprintTemplate, currencyTemplate, boosterTemplate, cardUnknownTemplate, crateTemplate;
    engine::Handle<engine::GameObject> itemParent;
    bool topPanelVisible = true;
    bool bottomPanelVisible = true;
    engine::Handle<engine::GameObject> cardInstance;
    const ResourceConfig* config = nullptr;

    void UpdateWith(const ResourceConfig& _resConfig);
    /// An id the configuration does not know shows the unnamed card widget with that id.
    void UpdateWith(const std::string& _resourceId);

    /// Passed on to the widget; the stored wishes stay for the next update.
    void ChangeTopPanelVisibility(bool _state) override;
    void ChangeBottomPanelVisibility(bool _state) override;

private:
    engine::GameObject* Create(const std::string& path);
    void ApplyBands();
};
