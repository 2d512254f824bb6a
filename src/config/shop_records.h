/** @file shop_records.h Configuration records of the bank, special offers and bonus codes. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/json_fields.h"

// Holds the data of the shop: bank items, special offers and bonus codes, plus two item ids that
// code refers to by name. The records are plain values with defaults for each number and flag,
// filled through the JSON functions declared at the end.
struct BankItemConstants {
    static constexpr std::string_view SUBSCRIPTION = "vip_subscription";
    static constexpr std::string_view DISABLE_ADS = "bankitem_pack_1";
};

struct BankConfig {
    bool isOneTimeOffer = false;
    std::string id;
    std::string priceDefault;
    std::string mainPrize;
    std::vector<std::string> otherPrizes;
    bool isPack = false;
    bool isActive = false;
    std::string desc;
    std::string image;
    std::string background;
};

struct OfferConfig {
    int id = 0;
    std::string bankID;
    // A number, unlike the bool BankConfig::isActive, so the two are not the same JSON type.
    int active = 0;
    std::string title;
    std::string backgroundDialog;
    std::string backgroundMarket;
    std::string backgroundPrize;
    std::string carRarity;
    std::vector<std::string> item1;
    std::vector<std::string> item2;
    std::vector<std::string> item3;
    std::string price;
    std::vector<std::string> prize;
    int expirable = 0;
    int timeLimit = 0;
    std::vector<std::string> condition;  ///< resource id, ">" or "<", number
};

struct CodesConfig {
    int id = 0;
    int code = 0;
    std::vector<std::string> prize;
    std::string expireDate;
};

// The declarations follow the structs because they name them as complete types.
CONFIG_JSON_DECLARE(BankConfig);
CONFIG_JSON_DECLARE(OfferConfig);
CONFIG_JSON_DECLARE(CodesConfig);
