/** @file bank_key_for_gold_controller.h A bank tile selling a resource for gold. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

class ResourceContainer;

class BankKeyForGoldController : public engine::Component {
public:
    std::string idResource = "key_for_crate";
    unsigned resAmount = 1;
    std::string idPrice = "gold";
    unsigned priceAmount = 15;
    engine::Handle<ResourceContainer> mainItem;

    void UpdateInfo();
    /// Too little of the price does nothing at all; else grants, then charges.
    void OnClick();

protected:
    void Start() override { UpdateInfo(); }
};
