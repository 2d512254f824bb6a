/** @file crate4keys_item.h One tile of the four-keys crates: its price and its open and info buttons. */
#pragma once

#include <optional>
#include <string>

#include "config/resource_records.h"
#include "engine/component.h"
#include "engine/handle.h"

class ResourceContainer;
struct LeagueCratesConfig;

class Crate4KeysItem : public engine::Component {
public:
    engine::Handle<ResourceContainer> priceRss;
    std::optional<ResourceConfig> resConfig;

    /// The first `LeagueCrates` row whose `resourceId` is the id; none (logged) without one.
    static const LeagueCratesConfig* CrateRow(const std::string& resourceId);

    void UpdateWith(const std::string& _rssId);
    /// Pays the tile's price in keys (or nothing for an empty or unreadable price), counts it in
    /// `KeysSpent` and opens the crate; one the player cannot pay opens "BuyCrateKeys".
    void OpenCrate();
    void InfoCrate();
};
