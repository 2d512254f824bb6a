/** @file car_claim_look.cpp Reading wheel sets and vinyl packs, and writing them into a car record. */
#include "car/look/car_claim_look.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "profile/external_part_data_extensions.h"
#include "profile/serialize_extensions.h"
#include "state/global_data.h"

namespace CarClaimLook {

namespace {

// Turns configuration texts and vinyl packs into typed values and writes them into a car record.
// Wheels go from ReadList through ParseWheelSet to ApplyWheels; vinyls go from ReadList through
// LoadVinylPack and ReadVinylPack into the car's list. Each parser returns an empty optional on
// bad input, so the record is touched only with a value that read completely. ParseWheelSet looks
// ids up in GlobalData::Configurations, which must be loaded before it can give a set.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        // After a trailing separator start equals the text's size, which find and substr both
        // accept: "a," gives "a" and "", and an empty text gives one empty field, so the result is
        // never empty.
        start = end + 1;
    }
}

void Warn(const std::string& text) { Console::Warning("[CarClaimLook] " + text); }

bool PaintKnown(const Configurations& config, const std::string& id) {
    return std::any_of(config.Paints.begin(), config.Paints.end(), [&](const PaintConfig& p) { return p.id == id; });
}

std::optional<float> ParseSize(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Comparing ptr with end refuses trailing text such as "18in", and isfinite refuses "inf" and
    // "nan", which from_chars accepts as numbers.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> ReadList(std::string_view constant) {
    const auto text = ConfigurationsExtensions::GetConstantConfiguration(constant);
    // A missing constant gives an empty list, but a present and blank one gives a list of one
    // empty string; callers have to tell the two apart.
    if (!text) return {};
    return SplitList(*text);
}

std::vector<std::string> SplitList(std::string_view text) {
    std::string compact;
    // Blanks go from inside an entry too: "a b, c" becomes "ab" and "c".
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
    return Split(compact, ',');
}

std::optional<WheelSet> ParseWheelSet(std::string_view entry, const std::string& model) {
    const auto* config = GlobalData::Configurations.get();
    const std::string name(entry);
    // Every dash separates, so no id in an entry can hold one, and a size of "-1" splits into an
    // empty fifth field that ParseSize refuses. Fields after the fifth are ignored.
    const auto fields = Split(entry, '-');
    if (fields.size() < 5) {
        Warn("wheel set \"" + name + "\" has fewer than five fields (disk-paint-paint-stance-size)");
        return std::nullopt;
    }
    // The one exit without a warning: with no configuration loaded the entry cannot be judged.
    if (!config) return std::nullopt;
    WheelSet wheels{fields[0], fields[1], fields[2], fields[3], 0, {}};
    // The id alone is not enough: a part of another type with the same id does not count as a
    // disk.
    const bool diskKnown = std::any_of(config->ExternalParts.begin(), config->ExternalParts.end(),
                                       [&](const ExternalPartConfig& p) { return p.id == wheels.diskId && p.typeId == "disk"; });
    if (!diskKnown) {
        Warn("wheel set \"" + name + "\" names an unknown disk: " + wheels.diskId);
        return std::nullopt;
    }
    for (const std::string* paint : {&wheels.rimPaint0, &wheels.rimPaint1}) {
        if (!PaintKnown(*config, *paint)) {
            Warn("wheel set \"" + name + "\" names an unknown paint: " + *paint);
            return std::nullopt;
        }
    }
    // Stance ids repeat from model to model: the row is the one of this car's model.
    auto stance = std::find_if(config->Stance.begin(), config->Stance.end(), [&](const StanceConfig& s) {
        return s.modelId == model && s.id == wheels.stanceId;
    });
    if (stance == config->Stance.end()) {
        Warn("wheel set \"" + name + "\" names a stance that car " + model + " lacks: " + wheels.stanceId);
        return std::nullopt;
    }
    // The entry does not name the tyre; it follows from the stance row, so the tyre changes
    // together with the stance.
    wheels.tyreId = stance->tyre;
    const auto size = ParseSize(fields[4]);
    if (!size) {
        Warn("wheel set \"" + name + "\" has a rim size that is no number: " + fields[4]);
        return std::nullopt;
    }
    wheels.rimSize = *size;
    return wheels;
}

std::optional<std::vector<DataModel::VinylItem>> LoadVinylPack(const std::string& name) {
    // The name is put into the path pattern, so a separator or ".." could lead out of the packs'
    // folder, and an empty name would leave only the folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
        Warn("vinyl pack name \"" + name + "\" is not a plain name");
        return std::nullopt;
    }
    const auto asset = ResourcesManager::Load<engine::TextAsset>(kVinylPackPath, {name});
    if (!asset) {
        Warn("vinyl pack \"" + name + "\" is missing");
        return std::nullopt;
    }
    return ReadVinylPack(asset->text, name);
}

std::optional<std::vector<DataModel::VinylItem>> ReadVinylPack(std::string_view text, const std::string& name) {
    std::string error;
    auto vinyls = SerializeExtensions::Deserialize<std::vector<DataModel::VinylItem>>(text, &error);
    if (!vinyls) {
        Warn("vinyl pack \"" + name + "\" is not a list of vinyl items: " + error);
        return std::nullopt;
    }
    // Whatever side the pack's text gives, it is overwritten here.
    for (auto& vinyl : *vinyls) vinyl.SideType = DataModel::VinylSideType::Full;
    return vinyls;
}

// The pointer leads into the car's own list, so it holds only until ExternalParts grows or is
// replaced. With two parts of one type the first is returned.
DataModel::ExternalPartData* PartOf(DataModel::CarData& car, DataModel::ExternalPartType type) {
    for (auto& part : car.ExternalParts)
        if (part.PartType == type) return &part;
    return nullptr;
}

DataModel::MaterialData* MaterialOf(DataModel::CarData& car, DataModel::MaterialType type) {
    for (auto& material : car.Materials)
        if (material.Type == type) return &material;
    return nullptr;
}

void ApplyWheels(DataModel::CarData& car, const WheelSet& wheels) {
    using DataModel::ExternalPartType;
    auto* disk = PartOf(car, ExternalPartType::disk);
    if (disk) disk->PartId = wheels.diskId;
    if (auto* rim = MaterialOf(car, DataModel::MaterialType::rim)) {
        // Only ever grows the list, which makes both writes below valid; a longer list keeps its
        // further paints.
        if (rim->Paints.size() < 2) rim->Paints.resize(2);
        rim->Paints[1] = wheels.rimPaint1;
        rim->Paints[0] = wheels.rimPaint0;
    }
    car.StanceId = wheels.stanceId;
    if (auto* tyre = PartOf(car, ExternalPartType::tyre)) tyre->PartId = wheels.tyreId;
    // The disk pointer taken at the top still holds, since nothing in between resizes
    // ExternalParts. A car without a disk part gets no rim size but still gets its stance.
    if (disk)
        ExternalPartDataExtensions::SetAdditionalParameter(*disk, DataModel::ExternalPartAddParamType::rimSize,
                                                           wheels.rimSize);
}

void ApplyFirstCarLook(DataModel::CarData& car) {
    Console::Warning("ApplyFirstCarCustom");
    const auto wheelEntries = ReadList(kWheelsConstant);
    // Only the first entry is tried: if it does not parse, later ones are not used and the car
    // keeps its wheels.
    if (!wheelEntries.empty())
        if (auto wheels = ParseWheelSet(wheelEntries.front(), car.Model.value_or(""))) ApplyWheels(car, *wheels);
    const auto packs = ReadList(kVinylPacksConstant);
    std::vector<DataModel::VinylItem> vinyls;
    // The test of the front entry covers a blank constant, which would otherwise reach
    // LoadVinylPack as an empty name and be warned about.
    if (!packs.empty() && !packs.front().empty())
        if (auto pack = LoadVinylPack(packs.front())) vinyls = std::move(*pack);
    // Assigned in every case, so a missing or unreadable pack clears the car's earlier vinyls.
    car.Vinyls = std::move(vinyls);
}

}  // namespace CarClaimLook
