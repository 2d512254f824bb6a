/** @file text_records.h Configuration records of texts, named constants and the interview. */
#pragma once

#include <string>

#include "config/json_fields.h"

struct LocalizationConfig {
    std::string id;
    std::string rus;
    std::string eng;
};

struct ConstantConfig {
    std::string id;
    std::string value;
};

/// Its keys begin with capitals, unlike the other tables.
struct InterviewConfig {
    std::string Id;
    int Active = 0;
    std::string LocalizationKey;
};

CONFIG_JSON_DECLARE(LocalizationConfig);
CONFIG_JSON_DECLARE(ConstantConfig);
CONFIG_JSON_DECLARE(InterviewConfig);
