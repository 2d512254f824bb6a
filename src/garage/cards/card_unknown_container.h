/** @file card_unknown_container.h The card of an unnamed card prize: picture and title, no bands. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

struct ResourceConfig;

class CardUnknownContainer : public engine::Component {
public:
    engine::Handle<engine::ui::Image> ImageIconField, ImageBackgroundField, ImageTypeField;
    engine::Handle<engine::ui::Text> TitleField;
    const ResourceConfig* resourceConfig = nullptr;

    void UpdateWith(const std::string& _cardId);
    void UpdateWith(const ResourceConfig& _resConfig);
    std::string Title() const;
};
