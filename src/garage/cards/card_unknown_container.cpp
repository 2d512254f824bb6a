/** @file card_unknown_container.cpp Filling the unnamed card prize. */
#include "garage/cards/card_unknown_container.h"

#include "config/resource_records.h"
#include "garage/cards/card_fields.h"
#include "state/localization_manager.h"

using namespace CardFields;

// Fills a prize card from its resource row: three pictures and a localized title. The id overload
// finds the row and passes it to the record overload; without a row it sets only the title and
// leaves the pictures and the stored row as they were.
void CardUnknownContainer::UpdateWith(const std::string& _cardId) {
    if (const ResourceConfig* res = Resource(_cardId)) {
        UpdateWith(*res);
        return;
    }
    // An id nobody configured still names itself.
    SetText(TitleField, LocalizationManager::Get(_cardId));
}

void CardUnknownContainer::UpdateWith(const ResourceConfig& _resConfig) {
    // Keeps the address and not a copy, so the row must outlive the card.
    resourceConfig = &_resConfig;
    SetSprite(ImageBackgroundField, _resConfig.imageBackground);
    SetSprite(ImageIconField, _resConfig.image);
    SetSprite(ImageTypeField, _resConfig.imageType);
    SetText(TitleField, LocalizationManager::Get(_resConfig.id));
}

std::string CardUnknownContainer::Title() const { return GetText(TitleField); }
