/** @file claim_look.cpp Fuzz target: arbitrary wheel-set lists and vinyl pack texts to the first car's look readers. */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "car/look/car_claim_look.h"
#include "config/configurations.h"
#include "state/global_data.h"

namespace {

// A disk, two paints and a stance of one model, so entries can get past every check.
void Install() {
    auto config = std::make_shared<Configurations>();
    config->ExternalParts.push_back({"disk_001", "disk"});
    config->ExternalParts.push_back({"spoiler_001", "spoiler"});
    for (const char* id : {"Black", "Chrome"}) {
        PaintConfig paint;
        paint.id = id;
        config->Paints.push_back(paint);
    }
    StanceConfig stance;
    stance.modelId = "car_a";
    stance.id = "sport";
    stance.tyre = "tyre_001";
    config->Stance.push_back(stance);
    Configurations::Optimize(*config);
    GlobalData::Configurations = config;
}

DataModel::CarData Car() {
    DataModel::CarData car;
    car.Model = "car_a";
    car.ExternalParts = {{"disk_000", DataModel::ExternalPartType::disk}, {"tyre_000", DataModel::ExternalPartType::tyre}};
    car.Materials.push_back({DataModel::MaterialType::rim, DataModel::PaintType::Undefined, {}});
    return car;
}

}  // namespace

// The first line is a "tutorial_wheels" value, the rest a vinyl pack's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = (Install(), true);
    (void)installed;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view wheels = input.substr(0, newline);
    const std::string_view pack = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

    for (const std::string& entry : CarClaimLook::SplitList(wheels)) {
        if (entry.find_first_of(" \t\r\n,") != std::string::npos) __builtin_trap();
        const auto set = CarClaimLook::ParseWheelSet(entry, "car_a");
        if (!set) continue;
        // What reads names only what the configuration has, and a finite size.
        if (set->diskId != "disk_001" || set->stanceId != "sport" || set->tyreId != "tyre_001" || !std::isfinite(set->rimSize))
            __builtin_trap();
        DataModel::CarData car = Car();
        CarClaimLook::ApplyWheels(car, *set);
        const auto* rim = CarClaimLook::MaterialOf(car, DataModel::MaterialType::rim);
        if (!rim || rim->Paints.size() < 2 || rim->Paints[0] != set->rimPaint0 || rim->Paints[1] != set->rimPaint1)
            __builtin_trap();
        if (CarClaimLook::PartOf(car, DataModel::ExternalPartType::tyre)->PartId != set->tyreId) __builtin_trap();
    }

    if (const auto vinyls = CarClaimLook::ReadVinylPack(pack, "fuzz"))
        for (const auto& vinyl : *vinyls)
            if (vinyl.SideType != DataModel::VinylSideType::Full) __builtin_trap();
    return 0;
}
