/** @file style_material_utils.cpp Materials, paints and parts of a styled car, grown where a record lacks them. */
#include "styling/style_material_utils.h"

#include <algorithm>
#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_paints.h"
#include "core/console.h"
#include "core/utils/color_utils.h"
#include "core/utils/string_utils.h"
#include "engine/ui/color_utility.h"
#include "state/global_data.h"

namespace StyleMaterialUtils {
namespace {

// Looks up materials, parts and paint presets, and fills the gaps of car records so that callers
// can index what they asked for. The `Find` functions return null on a miss, while the `Ensure`
// and `Grow` functions append to the record itself. Defaults come from the stock configuration of
// the car's model. Returned pointers lead into the vectors of the record or of the configuration,
// so they hold only until that vector changes.
std::string ModelOf(const DataModel::CarData& car) { return car.Model.value_or(std::string()); }

// Empty both when the model has no stock configuration and when that configuration lacks the type.
std::optional<DataModel::MaterialData> Default(const DataModel::CarData& car, DataModel::MaterialType type) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    return stock ? ConfigurationsExtensions::GetDefaultMaterialData(*stock, type) : std::nullopt;
}

}  // namespace

DataModel::MaterialData* Find(DataModel::CarData& car, DataModel::MaterialType type) {
    auto it = std::find_if(car.Materials.begin(), car.Materials.end(),
                           [type](const DataModel::MaterialData& m) { return m.Type == type; });
    return it == car.Materials.end() ? nullptr : &*it;
}

DataModel::MaterialData* Ensure(DataModel::CarData& car, DataModel::MaterialType type) {
    if (auto* found = Find(car, type)) return found;
    auto material = Default(car, type);
    if (!material) return nullptr;
    Console::Warning("[StyleMaterialUtils] the car \"" + ModelOf(car) + "\" had no material " +
                     std::to_string(static_cast<int>(type)) + ": the model's default is added");
    // The append may reallocate the list, so pointers to this car's other materials taken earlier
    // must not be used afterwards.
    car.Materials.push_back(std::move(*material));
    return &car.Materials.back();
}

void GrowColors(DataModel::MaterialData& material, std::size_t count) {
    // A copy, not a reference, because `push_back` may move the very entry it would refer to. One
    // red entry grown to 3 gives three reds; an empty list gives three opaque blacks. A list that
    // is already long enough is not cut.
    const engine::Color32 fill = material.PaintColors.empty() ? engine::Color32{0, 0, 0, 255} : material.PaintColors[0];
    while (material.PaintColors.size() < count) material.PaintColors.push_back(fill);
}

void GrowPaints(const DataModel::CarData& car, DataModel::MaterialData& material, std::size_t count) {
    // Spares the configuration lookup when nothing has to be added.
    if (material.Paints.size() >= count) return;
    const auto defaults = Default(car, material.Type);
    while (material.Paints.size() < count) {
        const std::size_t at = material.Paints.size();
        std::string id;
        // Places past the end of the defaults repeat the last default id. With defaults [a, b] and
        // one paint present, growing to 4 keeps that paint and adds b, b, b. Without defaults the
        // new ids are empty strings.
        if (defaults && !defaults->Paints.empty()) id = defaults->Paints[std::min(at, defaults->Paints.size() - 1)];
        material.Paints.push_back(id);
    }
}

DataModel::ExternalPartData* FindPart(DataModel::CarData& car, DataModel::ExternalPartType type) {
    auto it = std::find_if(car.ExternalParts.begin(), car.ExternalParts.end(),
                           [type](const DataModel::ExternalPartData& p) { return p.PartType == type; });
    return it == car.ExternalParts.end() ? nullptr : &*it;
}

// Unlike `Ensure`, this never returns null, since an empty part needs no configuration. The append
// can invalidate earlier pointers to this car's parts.
DataModel::ExternalPartData* EnsurePart(DataModel::CarData& car, DataModel::ExternalPartType type) {
    if (auto* found = FindPart(car, type)) return found;
    Console::Warning("[StyleMaterialUtils] the car \"" + ModelOf(car) + "\" had no part " +
                     std::to_string(static_cast<int>(type)) + ": an empty one is added");
    // No part id means that nothing is chosen for this place yet.
    car.ExternalParts.emplace_back(std::nullopt, type);
    return &car.ExternalParts.back();
}

const PaintConfig* FindPaint(std::string_view id) {
    // Before the configurations are loaded, each id counts as unknown.
    if (!GlobalData::Configurations) return nullptr;
    const auto& paints = GlobalData::Configurations->Paints;
    auto it = std::find_if(paints.begin(), paints.end(), [id](const PaintConfig& p) { return p.id == id; });
    return it == paints.end() ? nullptr : &*it;
}

std::vector<PaintConfig> BodyPresets(DataModel::PaintType type) {
    std::vector<PaintConfig> presets;
    if (!GlobalData::Configurations) return presets;
    for (const PaintConfig& paint : GlobalData::Configurations->Paints) {
        // The flags are independent, so a paint with two of them set is offered under both types.
        const bool offered = (type == DataModel::PaintType::Metallic && paint.type_metall) ||
                             (type == DataModel::PaintType::Matted && paint.type_mat) ||
                             (type == DataModel::PaintType::Chrome && paint.type_chrome);
        if (offered) presets.push_back(paint);
    }
    return presets;
}

engine::Color32 PresetColor(std::string_view text) {
    return engine::ui::ToColor32(Utils::ColorUtils::HexToColorRGB(text));
}

// Callers can tell an unreadable text from a real black by its alpha of 0, which `PresetColor`
// does not allow.
engine::Color32 PresetColorOrClear(std::string_view text) {
    auto parsed = engine::ui::TryParseHtmlString(StringUtils::Prefixed("#", text));
    return parsed ? engine::ui::ToColor32(*parsed) : engine::Color32{0, 0, 0, 0};
}

DataModel::MaterialData* MaterialRef::Get() const {
    // The lock lasts only for this call. The caller needs its own hold on the car for as long as
    // it uses the returned pointer.
    auto owner = car.lock();
    return owner ? Find(*owner, type) : nullptr;
}

}  // namespace StyleMaterialUtils
