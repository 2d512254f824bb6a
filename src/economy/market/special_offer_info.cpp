/** @file special_offer_info.cpp Showing an offer's display items. */
#include "economy/market/special_offer_info.h"

#include "config/configurations_utils.h"
#include "economy/resource_container.h"
#include "engine/game_object.h"

// Keeps a copy of the offer's config and derives the panel from it: the derived class picks the
// backgrounds, the base fills up to three items. The copy must be stored first, because both steps
// return at once without it.
void SpecialOfferInfoBase::Initialize(const OfferConfig& config) {
    config_ = config;
    ApplyBackground();
    ApplyInfo();
}

void SpecialOfferInfoBase::ApplyInfo() {
    if (!config_) return;
    const std::array<const std::vector<std::string>*, 3> shown{&config_->item1, &config_->item2, &config_->item3};
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An unbound view is skipped without shifting the others, since views and config fields
        // are matched by index.
        auto* view = items[i].Get();
        if (!view) continue;
        // [sprite, resource string]; an item without its string is left out.
        const bool present = shown[i]->size() >= 2 && !(*shown[i])[1].empty();
        // Set both ways, so a view hidden for one offer comes back for the next.
        view->gameObject().SetActive(present);
        if (present) view->UpdateWith(ConfigurationsUtils::ParseResource((*shown[i])[1]));
    }
}

void SpecialOfferInfoDialog::ApplyBackground() {
    if (!config_) return;
    background = "Sprites/" + config_->backgroundDialog;
    prizeBackground = "Sprites/" + config_->backgroundPrize;
}

void SpecialOfferInfoMarket::ApplyBackground() {
    if (!config_) return;
    background = "Sprites/" + config_->backgroundMarket;
    prizeBackground = "Sprites/" + config_->backgroundPrize;
}
