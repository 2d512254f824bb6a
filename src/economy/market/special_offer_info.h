/** @file special_offer_info.h The information panel of an offer, in its pop-up and its market form. */
#pragma once

#include <array>
#include <optional>
#include <string>

#include "config/shop_records.h"
#include "engine/component.h"
#include "engine/handle.h"

class ResourceContainer;

class ISpecialOfferInfo {
public:
    virtual ~ISpecialOfferInfo() = default;
    virtual void Initialize(const OfferConfig& config) = 0;
    virtual void ApplyBackground() = 0;
    virtual void ApplyInfo() = 0;
};

/// Both forms show up to three display items; they differ in the background they pick.
class SpecialOfferInfoBase : public engine::Component, public ISpecialOfferInfo {
public:
    std::array<engine::Handle<ResourceContainer>, 3> items;
    std::string background, prizeBackground;  ///< sprite paths; the terminal draws none

    void Initialize(const OfferConfig& config) override;
    void ApplyInfo() override;

protected:
    std::optional<OfferConfig> config_;
};

class SpecialOfferInfoDialog : public SpecialOfferInfoBase {
public:
    void ApplyBackground() override;
};

class SpecialOfferInfoMarket : public SpecialOfferInfoBase {
public:
    void ApplyBackground() override;
};
