/** @file resource_price_container.h A price view: the currency's picture and name and the amount asked, without a sign. */
#pragma once

#include "economy/resource_container.h"

class ResourcePriceContainer : public ResourceContainer {
public:
    void UpdateWith(const DataModel::Constants::ResourceItem& item);
};
