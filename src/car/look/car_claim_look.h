/** @file car_claim_look.h The first car's look from the configuration: wheel sets, vinyl packs and the rules that write them. */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/car_data.h"

/// Shared by the car claim (the first car's look) and the first-car claim screen (each choice).
/// Entries come from configuration texts: a bad one is left out with a warning naming it.
namespace CarClaimLook {

inline constexpr const char* kWheelsConstant = "tutorial_wheels";
inline constexpr const char* kVinylPacksConstant = "tutorial_vinyls_packs";
inline constexpr const char* kBodyColorsConstant = "tutorial_body_colors";
/// The packs' folder is part of the pattern: an argument may hold no separator.
inline constexpr const char* kVinylPackPath = "Configs/Vinyls/{0}";

/// One wheel set: "disk-rimPaint0-rimPaint1-stance-rimSize".
struct WheelSet {
    std::string diskId;
    std::string rimPaint0;
    std::string rimPaint1;
    std::string stanceId;
    float rimSize = 0;
    std::string tyreId;  ///< of the stance row of the car's model and `stanceId`
};

/// The named constant as `SplitList` reads it; empty (warned by the lookup) when the constant is
/// missing.
std::vector<std::string> ReadList(std::string_view constant);
/// The text with every blank removed, split at ",".
std::vector<std::string> SplitList(std::string_view text);

/// The set of the entry for a car of `model`; none, with a warning naming the entry, for fewer
/// than five fields, an unknown disk or paint, a stance the model lacks or a size that is no number.
std::optional<WheelSet> ParseWheelSet(std::string_view entry, const std::string& model);

/// The pack's vinyls, each on the whole body; none, with a warning, for an unsafe or missing pack
/// or a text that is not a list of vinyl items.
std::optional<std::vector<DataModel::VinylItem>> LoadVinylPack(const std::string& name);
/// A pack's text as `LoadVinylPack` reads it; `name` only for the warning.
std::optional<std::vector<DataModel::VinylItem>> ReadVinylPack(std::string_view text, const std::string& name);

/// Disk part, rim paints (the list grown to hold both), stance, tyre and rim size.
void ApplyWheels(DataModel::CarData& car, const WheelSet& wheels);

/// The first wheel set and the first pack of the configuration, as a new player's first car
/// wears them; what does not read is left as the car has it (vinyls: none).
void ApplyFirstCarLook(DataModel::CarData& car);

DataModel::ExternalPartData* PartOf(DataModel::CarData& car, DataModel::ExternalPartType type);
DataModel::MaterialData* MaterialOf(DataModel::CarData& car, DataModel::MaterialType type);

}  // namespace CarClaimLook
