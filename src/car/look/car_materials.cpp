/** @file car_materials.cpp Paint colours and finishes of the car material family. */
#include "car/look/car_materials.h"

#include "config/configurations.h"
#include "config/configurations_extensions_paints.h"
#include "core/console.h"
#include "core/shader_constants.h"
#include "state/global_data.h"

namespace CarMaterials {
namespace {

using DataModel::MaterialType;
using DataModel::PaintType;

// Builds a car's materials from the paints in its record. Create picks the shader by type, lays
// down white, then lets ApplyColor put the record's colours over it and, for body and decor, sets
// the finish. Paint ids are resolved against the loaded configuration; an id that is not found, or
// a configuration that is not loaded, ends in white. The Apply functions also work on a material
// that already exists.
const PaintConfig* FindPaint(const std::string& id) {
    if (!GlobalData::Configurations) return nullptr;
    for (const auto& p : GlobalData::Configurations->Paints)
        if (p.id == id) return &p;
    return nullptr;
}

void SetFinish(engine::Material& m, const char* keyword, float matted, PaintType type) {
    // All three are cleared first, because a material that changes finish would otherwise keep its
    // old keyword beside the new one.
    for (const char* k : {kMetallicKeyword, kMattedKeyword, kChromeKeyword}) m.DisableKeyword(k);
    if (keyword) m.EnableKeyword(keyword);
    m.SetFloat(ShaderConstants::IS_MATTED_PROP_ID, matted);
    m.SetFloat(ShaderConstants::PAINT_TYPE_PROP_ID, static_cast<float>(type));
}

}  // namespace

std::string ShaderName(MaterialType type) {
    switch (type) {
        case MaterialType::body: return "Car/Body";
        case MaterialType::brakes: return "Car/Brakes";
        case MaterialType::decor: return "Car/Decor";
        case MaterialType::exhaust: return "Car/Exhaust";
        case MaterialType::glass: return "Car/Glass";
        case MaterialType::interior: return "Car/Interior";
        case MaterialType::lights: return "Car/Lights";
        case MaterialType::lights_glass: return "Car/LightsGlass";
        case MaterialType::number: return "Car/Number";
        case MaterialType::rim: return "Car/Rim";
    }
    // Each listed type has returned above, so only a number outside the enum gets here and is
    // drawn as body.
    return "Car/Body";
}

engine::Color PaintColor(const DataModel::MaterialData& data, std::size_t index, const std::string& owner) {
    // The choice is made per index: with one entry in PaintColors and two in Paints, colour 0 is
    // the record's own and colour 1 comes from the second paint's row.
    if (index < data.PaintColors.size()) return engine::Color::FromColor32(data.PaintColors[index]);
    if (index < data.Paints.size()) {
        if (const PaintConfig* paint = FindPaint(data.Paints[index])) {
            if (auto color = ConfigurationsExtensions::GetColor(*paint)) return engine::Color::FromColor32(*color);
            Console::Warning("[CarMaterials] " + owner + ": paint \"" + paint->id + "\" has no colour; white");
        } else {
            Console::Warning("[CarMaterials] " + owner + ": no paint \"" + data.Paints[index] + "\"; white");
        }
    }
    // Also reached without a warning when neither list is long enough for the index.
    return engine::Color::White();
}

void ApplyColor(engine::Material& material, const DataModel::MaterialData& data, const std::string& owner) {
    material.SetColor(ShaderConstants::COLOR_PROP_ID, PaintColor(data, 0, owner));
    // With fewer than two entries in both lists the second colour is left as the material has it.
    if (data.PaintColors.size() > 1 || data.Paints.size() > 1)
        material.SetColor(ShaderConstants::SECOND_COLOR_PROP_ID, PaintColor(data, 1, owner));
    // The specular colour follows the first paint id even where colour 0 came from PaintColors;
    // without a row or a specular colour the property stays untouched.
    if (!data.Paints.empty())
        if (const PaintConfig* paint = FindPaint(data.Paints.front()))
            if (auto specular = ConfigurationsExtensions::GetSpecColor(*paint))
                material.SetColor(ShaderConstants::SPEC_COLOR_PROP_ID, engine::Color::FromColor32(*specular));
}

void ApplyBodyPaintType(engine::Material& material, PaintType type) {
    // Matted is given to the shader twice, as keyword and as 1 in the matted property. The last
    // branch also takes Undefined, and the original type is still written, so the shader gets the
    // metallic keyword with the Undefined number.
    if (type == PaintType::Matted) SetFinish(material, kMattedKeyword, 1, type);
    else if (type == PaintType::Chrome) SetFinish(material, kChromeKeyword, 0, type);
    else SetFinish(material, kMetallicKeyword, 0, type);
}

void ApplyDecorPaintType(engine::Material& material, PaintType type) {
    // Chrome and metallic have no keyword on decor: they only clear the old ones, though their
    // type number is still written.
    SetFinish(material, type == PaintType::Matted ? kMattedKeyword : nullptr, type == PaintType::Matted ? 1 : 0, type);
}

std::shared_ptr<engine::Material> Create(MaterialType type, const DataModel::MaterialData* data, const std::string& owner) {
    auto material = std::make_shared<engine::Material>(ShaderName(type));
    material->name = std::string(ShaderName(type));
    material->SetColor(ShaderConstants::COLOR_PROP_ID, engine::Color::White());
    // Without a record Undefined stands in, which gives a metallic body and plain decor.
    const PaintType paintType = data ? data->PaintType : PaintType::Undefined;
    if (data) ApplyColor(*material, *data, owner);
    if (type == MaterialType::body) ApplyBodyPaintType(*material, paintType);
    else if (type == MaterialType::decor) ApplyDecorPaintType(*material, paintType);
    return material;
}

}  // namespace CarMaterials
