/** @file resource_price_container.h A price view: the currency's picture and name and the amount asked. */
#pragma once

#include <string>

#include "economy/resource_container.h"

class ResourcePriceContainer : public ResourceContainer {
public:
    /// The amount label's text; writes without a label do nothing.
    std::string Amount() const;
    void SetAmount(const std::string& text);

protected:
    void Refresh() override;
};
