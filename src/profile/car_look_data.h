/** @file car_look_data.h The saved look of a car: body parts, paints, vinyls, skills and inner parts. */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/color32.h"
#include "engine/texture_wrap_mode.h"
#include "profile/json_mapping.h"

namespace DataModel {

// Describes the look of a car as plain value records that are copied whole, compared field by
// field and mapped to JSON. Enumerators carry explicit numbers, with gaps among the part types, so
// adding one in between does not shift the others. The records do not refer to each other; parts,
// skills and vinyls are named by optional text ids. An id that was never set is null, which does
// not compare equal to an empty string.
enum class ExternalPartType {
    undefined = 0,
    pillar = 1,
    bumperF = 6,
    bumperR = 7,
    lightF = 14,
    lightR = 15,
    interior = 16,
    mirrors = 17,
    glass = 19,
    exhaust = 20,
    board = 22,
    disk = 23,
    tyre = 24,
    brakeF = 25,
    brakeR = 26,
    frame = 27,
    all = 999,
};

/// Used by name: the names are the keys of `ExternalPartData::AdditionalParams`.
enum class ExternalPartAddParamType { alpha = 0, rimSize = 1, rimInnerColor = 2, rimSpokeColor = 3 };
const char* ToString(ExternalPartAddParamType type);

// The numbers run without gaps from 0, so a value-initialised type is `body`; there is no
// undefined entry as in `PaintType`.
enum class MaterialType {
    body = 0,
    brakes = 1,
    decor = 2,
    exhaust = 3,
    glass = 4,
    interior = 5,
    lights = 6,
    lights_glass = 7,
    number = 8,
    rim = 9,
};

enum class PaintType { Undefined = 0, Metallic = 1, Matted = 2, Chrome = 3 };
enum class VinylSideType { Full = 0, Top = 1, Left = 2, Right = 3 };
enum class VinylTargetType { Body = 0, Glass = 1 };

struct CarSkillItem {
    std::optional<std::string> Id;
    // A skill starts at level 1, so an item built with only an id is already at the first level.
    int Level = 1;

    friend bool operator==(const CarSkillItem&, const CarSkillItem&) = default;
};

struct ExternalPartData {
    // Written out because the constructor below would otherwise suppress the default one.
    ExternalPartData() = default;
    // Takes the id by value and moves it in. `AdditionalParams` starts empty and is filled by the
    // caller.
    ExternalPartData(std::optional<std::string> partId, ExternalPartType partType)
        : PartId(std::move(partId)), PartType(partType) {}

    std::optional<std::string> PartId;
    ExternalPartType PartType = ExternalPartType::undefined;
    /// Keyed by the names of `ExternalPartAddParamType`; values in their text form.
    std::map<std::string, std::string> AdditionalParams;

    friend bool operator==(const ExternalPartData&, const ExternalPartData&) = default;
};

struct InternalPartData {
    InternalPartData() = default;
    // Explicit, so a bare id never turns into a part record silently; `Experience` starts at 0.
    explicit InternalPartData(std::optional<std::string> resourceId) : ResourceId(std::move(resourceId)) {}

    std::optional<std::string> ResourceId;
    int Experience = 0;

    friend bool operator==(const InternalPartData&, const InternalPartData&) = default;
};

struct MaterialData {
    MaterialData() = default;
    // Sets the paint ids only: `PaintColors` stays empty until someone fills it, and equality
    // takes it into account.
    MaterialData(MaterialType type, DataModel::PaintType paintType, std::vector<std::string> paints)
        : Type(type), PaintType(paintType), Paints(std::move(paints)) {}

    MaterialType Type = MaterialType::body;
    // The member has the enum's name and hides it inside this struct, so the type must be written
    // with `DataModel::`.
    DataModel::PaintType PaintType = DataModel::PaintType::Undefined;
    std::vector<std::string> Paints;
    std::vector<engine::Color32> PaintColors;

    /// Same type, paint type, paint ids and colours, in order.
    bool Equals(const MaterialData& other) const { return *this == other; }
    friend bool operator==(const MaterialData&, const MaterialData&) = default;
};

struct VinylItem {
    std::optional<std::string> Id;
    VinylSideType SideType = VinylSideType::Full;
    VinylTargetType TargetType = VinylTargetType::Body;
    float X = 0;
    float Y = 0;
    float Scale = 1;
    float Angle = 0;
    // Opaque white until a colour is chosen.
    engine::Color32 ColorPaint{255, 255, 255, 255};
    bool Locked = false;
    bool Flip = false;
    engine::TextureWrapMode WrapMode = engine::TextureWrapMode::Clamp;

    /// Takes every field of the other item.
    void Update(const VinylItem& other) { *this = other; }
    /// Every field equal, the colour channel by channel.
    bool Compare(const VinylItem& other) const { return *this == other; }
    // Floats are compared exactly, without a tolerance: two items whose `X` differs by one
    // rounding step are different, and a NaN makes an item unequal even to itself.
    friend bool operator==(const VinylItem&, const VinylItem&) = default;
};

// Each record named here has a `Fields` list and a NIGHTLANE_JSON_RECORD line in the source file,
// so a new record has to be added in both places.
NIGHTLANE_JSON_MAPPING(CarSkillItem);
NIGHTLANE_JSON_MAPPING(ExternalPartData);
NIGHTLANE_JSON_MAPPING(InternalPartData);
NIGHTLANE_JSON_MAPPING(MaterialData);
NIGHTLANE_JSON_MAPPING(VinylItem);

}  // namespace DataModel
