/** @file shop_records.cpp Field tables of the shop records. */
#include "config/shop_records.h"

using ConfigJson::F;

namespace {
// Lists the JSON keys of the bank, offer and bonus code records, each with the member it stands
// for. The macros at the end join each table with its record type to define the JSON functions
// that the header declares. The tables are private to this source, and a new member needs an entry
// in its table.
constexpr auto kBankFields = std::tuple{
    F("isOneTimeOffer", &BankConfig::isOneTimeOffer), F("id", &BankConfig::id),
    F("priceDefault", &BankConfig::priceDefault), F("mainPrize", &BankConfig::mainPrize),
    F("otherPrizes", &BankConfig::otherPrizes), F("isPack", &BankConfig::isPack),
    F("isActive", &BankConfig::isActive), F("desc", &BankConfig::desc), F("image", &BankConfig::image),
    F("background", &BankConfig::background)};

// Keys are spelled exactly like the members, capitals included: "bankID" here, but plain "id" for
// the offer itself.
constexpr auto kOfferFields = std::tuple{
    F("id", &OfferConfig::id), F("bankID", &OfferConfig::bankID), F("active", &OfferConfig::active),
    F("title", &OfferConfig::title), F("backgroundDialog", &OfferConfig::backgroundDialog),
    F("backgroundMarket", &OfferConfig::backgroundMarket), F("backgroundPrize", &OfferConfig::backgroundPrize),
    F("carRarity", &OfferConfig::carRarity), F("item1", &OfferConfig::item1), F("item2", &OfferConfig::item2),
    F("item3", &OfferConfig::item3), F("price", &OfferConfig::price), F("prize", &OfferConfig::prize),
    F("expirable", &OfferConfig::expirable), F("timeLimit", &OfferConfig::timeLimit),
    F("condition", &OfferConfig::condition)};

// The expiry date is handled as plain text, without any parsing or check at this point.
constexpr auto kCodesFields = std::tuple{F("id", &CodesConfig::id), F("code", &CodesConfig::code),
                                         F("prize", &CodesConfig::prize), F("expireDate", &CodesConfig::expireDate)};
}  // namespace

CONFIG_JSON_DEFINE(BankConfig, kBankFields)
CONFIG_JSON_DEFINE(OfferConfig, kOfferFields)
CONFIG_JSON_DEFINE(CodesConfig, kCodesFields)
