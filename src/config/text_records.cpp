/** @file text_records.cpp Field tables of the text records. */
#include "config/text_records.h"

using ConfigJson::F;

namespace {
// Pairs the JSON keys of the text records with their members and passes each table to
// CONFIG_JSON_DEFINE with its record type; keys are matched to members by these literals, so a new
// member needs its own entry.
constexpr auto kLocalizationFields = std::tuple{F("id", &LocalizationConfig::id), F("rus", &LocalizationConfig::rus),
                                                F("eng", &LocalizationConfig::eng)};
constexpr auto kConstantFields = std::tuple{F("id", &ConstantConfig::id), F("value", &ConstantConfig::value)};
constexpr auto kInterviewFields = std::tuple{F("Id", &InterviewConfig::Id), F("Active", &InterviewConfig::Active),
                                             F("LocalizationKey", &InterviewConfig::LocalizationKey)};
}  // namespace

CONFIG_JSON_DEFINE(LocalizationConfig, kLocalizationFields)
CONFIG_JSON_DEFINE(ConstantConfig, kConstantFields)
CONFIG_JSON_DEFINE(InterviewConfig, kInterviewFields)
