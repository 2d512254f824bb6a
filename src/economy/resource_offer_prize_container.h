/** @file resource_offer_prize_container.h One good of an offer: picture, description and "x" amount. */
#pragma once

#include <optional>
#include <string>

#include "economy/resource_container.h"

/// `title` is the description label.
class ResourceOfferPrizeContainer : public ResourceContainer {
public:
    std::optional<std::string> Description() const;
    void SetDescription(const std::string& text);
    std::optional<std::string> Amount() const;
    void SetAmount(const std::string& text);

    /// A car blueprint good: the rarity's tint and name, no amount; the stored item stays.
    void UpdateCarResource(const std::string& rarity);

protected:
    void Refresh() override;
};
