/** @file styling_records.cpp Field tables of the styling records. */
#include "config/styling_records.h"

using ConfigJson::F;

namespace {
// Connects the JSON keys of body parts, paints, vinyls, stances and avatars with their struct
// members, and turns the name of a vinyl source into its enum value. The macros at the end pair
// each table with its record type to define the JSON functions declared in the header.
constexpr auto kExternalPartFields = std::tuple{F("id", &ExternalPartConfig::id),
                                                F("typeId", &ExternalPartConfig::typeId)};

// The "type_" keys are separate flags, not one choice, so the format lets several be set together.
constexpr auto kPaintFields = std::tuple{
    F("id", &PaintConfig::id), F("color", &PaintConfig::color), F("specColor", &PaintConfig::specColor),
    F("type_metall", &PaintConfig::type_metall), F("type_chrome", &PaintConfig::type_chrome),
    F("type_mat", &PaintConfig::type_mat), F("type_add", &PaintConfig::type_add),
    F("type_disk", &PaintConfig::type_disk), F("type_glass", &PaintConfig::type_glass)};

// `type` is an enum, the only such member in these tables; EnumFromName below supplies its names.
constexpr auto kVinylFields = std::tuple{
    F("id", &VinylConfig::id), F("category", &VinylConfig::category), F("wrap", &VinylConfig::wrap),
    F("textureName", &VinylConfig::textureName), F("price", &VinylConfig::price), F("style", &VinylConfig::style),
    F("active", &VinylConfig::active), F("positionDefault", &VinylConfig::positionDefault),
    F("scaleDefault", &VinylConfig::scaleDefault), F("type", &VinylConfig::type), F("vip", &VinylConfig::vip)};

// Offset, angle, width and drop come in F and R pairs; wheelSteeringDrop is single. Mixing up a
// pair would still compile, as these members are all floats.
constexpr auto kStanceFields = std::tuple{
    F("modelId", &StanceConfig::modelId), F("id", &StanceConfig::id), F("tyre", &StanceConfig::tyre),
    F("clearance", &StanceConfig::clearance), F("wheelOffsetF", &StanceConfig::wheelOffsetF),
    F("wheelAngleF", &StanceConfig::wheelAngleF), F("wheelWidthF", &StanceConfig::wheelWidthF),
    F("wheelDropF", &StanceConfig::wheelDropF), F("wheelSteeringDrop", &StanceConfig::wheelSteeringDrop),
    F("wheelOffsetR", &StanceConfig::wheelOffsetR), F("wheelAngleR", &StanceConfig::wheelAngleR),
    F("wheelWidthR", &StanceConfig::wheelWidthR), F("wheelDropR", &StanceConfig::wheelDropR)};

constexpr auto kAvatarFields = std::tuple{F("name", &AvatarConfig::name), F("group", &AvatarConfig::group),
                                          F("parameters", &AvatarConfig::parameters)};
}  // namespace

// Accepts the exact upper-case names only. For another name it returns false and leaves `out` as
// it was, so a caller's default survives.
bool EnumFromName(std::string_view name, VinylSourceType& out) {
    if (name == "TEXTURE") out = VinylSourceType::TEXTURE;
    else if (name == "SVG") out = VinylSourceType::SVG;
    else return false;
    return true;
}

CONFIG_JSON_DEFINE(ExternalPartConfig, kExternalPartFields)
CONFIG_JSON_DEFINE(PaintConfig, kPaintFields)
CONFIG_JSON_DEFINE(VinylConfig, kVinylFields)
CONFIG_JSON_DEFINE(StanceConfig, kStanceFields)
CONFIG_JSON_DEFINE(AvatarConfig, kAvatarFields)
