/** @file styling_records.h Configuration records of body parts, paints, vinyls, stances and avatars. */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/json_fields.h"

// Describes the looks a car or profile can have: parts, paints, vinyls, stances and avatars. Each
// record is a plain value with zero, false or empty defaults, and the JSON functions declared at
// the end convert it. Static constants inside the records are fixed names for code and are not
// among the JSON fields.
struct ExternalPartConfig {
    std::string id;
    std::string typeId;
};

struct PaintConfig {
    std::string id;
    std::string color;      ///< six hexadecimal RGB digits, no number sign
    std::string specColor;  ///< same form
    bool type_metall = false;
    bool type_chrome = false;
    bool type_mat = false;
    bool type_add = false;
    bool type_disk = false;
    bool type_glass = false;
};

// Has to stay in step with EnumFromName, which lists the names one by one: a new value is not
// recognised until it is added there.
enum class VinylSourceType { TEXTURE = 0, SVG = 1 };
bool EnumFromName(std::string_view name, VinylSourceType& out);

struct VinylConfig {
    std::string id;
    std::string category;
    std::string wrap;
    std::string textureName;
    int price = 0;
    int style = 0;
    int active = 0;
    int positionDefault = 0;
    float scaleDefault = 0;
    // A new record counts as TEXTURE until another value is assigned.
    VinylSourceType type = VinylSourceType::TEXTURE;
    int vip = 0;
};

/// Copies are plain value copies of every field.
struct StanceConfig {
    static constexpr std::string_view DEFAULT_ID = "default";

    // A stance record carries both a model id and an id of its own.
    std::string modelId;
    std::string id;
    std::string tyre;
    float clearance = 0;
    float wheelOffsetF = 0;
    float wheelAngleF = 0;
    float wheelWidthF = 0;
    float wheelDropF = 0;
    float wheelSteeringDrop = 0;
    float wheelOffsetR = 0;
    float wheelAngleR = 0;
    float wheelWidthR = 0;
    float wheelDropR = 0;
};

struct AvatarConfig {
    static constexpr std::string_view FLAG_GROUP = "flag";
    static constexpr std::string_view AVATAR_GROUP = "avatar";
    // The count is part of the type, so adding a flag means raising the 9 too.
    static constexpr std::array<std::string_view, 9> ALLOWED_BOTS_FLAGS{"RU", "UA", "KZ", "BY", "AM",
                                                                        "AZ", "KG", "TM", "TR"};
    std::string name;
    std::string group;
    std::vector<int> parameters;
};

CONFIG_JSON_DECLARE(ExternalPartConfig);
CONFIG_JSON_DECLARE(PaintConfig);
CONFIG_JSON_DECLARE(VinylConfig);
CONFIG_JSON_DECLARE(StanceConfig);
CONFIG_JSON_DECLARE(AvatarConfig);
