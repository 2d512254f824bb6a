/** @file resource_records.cpp Field tables of the resource records. */
#include "config/resource_records.h"

using ConfigJson::F;

namespace {
// Ties each JSON key of the resource records to the struct member it belongs to. Every table is a
// tuple of key and member pointer pairs, which the macros at the end combine with the record type
// to define the JSON functions declared in the header. Every member has an entry, so a new member
// needs one too.
constexpr auto kResourceFields = std::tuple{
    F("id", &ResourceConfig::id), F("type", &ResourceConfig::type), F("canUseLevel", &ResourceConfig::canUseLevel),
    F("chance", &ResourceConfig::chance), F("rarity", &ResourceConfig::rarity), F("price", &ResourceConfig::price),
    F("image", &ResourceConfig::image), F("imageType", &ResourceConfig::imageType),
    F("imageBack", &ResourceConfig::imageBack), F("imageBackground", &ResourceConfig::imageBackground),
    F("fontColor", &ResourceConfig::fontColor)};

// The members have different types, a string list and a flag among them, which a tuple can hold
// and an array could not.
constexpr auto kRechargeFields = std::tuple{
    F("resource", &ResourceRechargeConfig::resource), F("regen", &ResourceRechargeConfig::regen),
    F("cooldown", &ResourceRechargeConfig::cooldown), F("restore", &ResourceRechargeConfig::restore),
    F("firstTimeRestore", &ResourceRechargeConfig::firstTimeRestore),
    F("maxAmount", &ResourceRechargeConfig::maxAmount)};

constexpr auto kDefaultFields = std::tuple{F("id", &ResourceDefaultConfig::id),
                                           F("amount", &ResourceDefaultConfig::amount)};

constexpr auto kBoosterFields = std::tuple{
    F("id", &BoosterConfig::id), F("duration", &BoosterConfig::duration), F("value", &BoosterConfig::value),
    F("valueToDay", &BoosterConfig::valueToDay), F("desc", &BoosterConfig::desc)};
}  // namespace

// Each type must be paired with its own table, since the member pointers belong to that struct.
CONFIG_JSON_DEFINE(ResourceConfig, kResourceFields)
CONFIG_JSON_DEFINE(ResourceRechargeConfig, kRechargeFields)
CONFIG_JSON_DEFINE(ResourceDefaultConfig, kDefaultFields)
CONFIG_JSON_DEFINE(BoosterConfig, kBoosterFields)
