/** @file car_utils_rivals.cpp The random look of rival cars and the autorace outcome. */
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/random.h"
#include "garage/rules/car_utils.h"
#include "profile/external_part_data_extensions.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace CarUtils {

namespace {

// The name serves the log only; the two rim entries become the paints of the rim material, and
// decor the paint type of the decor material.
struct WheelColours {
    const char* name;
    const char* rim[2];
    DataModel::PaintType decor;
};

// The index of a row is cast to WheelsColorType, so the rows must stay in the order of that enum's
// values. Their number is also written out as 4 in the draw and the wrap-around of
// RandomizeCarView.
constexpr WheelColours kWheels[] = {
    {"WHITE_WHITE", {"Grey200", "Grey200"}, DataModel::PaintType::Chrome},
    {"BLACK_BLACK", {"Grey1200", "Grey1200"}, DataModel::PaintType::Matted},
    {"WHITE_BLACK", {"Grey200", "Grey1200"}, DataModel::PaintType::Chrome},
    {"BLACK_WHITE", {"Grey1200", "Grey200"}, DataModel::PaintType::Chrome},
};

const std::vector<std::string> kContrastRims = {"rim_003", "rim_004", "rim_005", "rim_020", "rim_022"};
// Each step is turned into inches as 17 + 4 * step, which gives 17, 18, 19, 20 and 21. The count
// of five is repeated in the draw.
constexpr float kRimSizes[] = {0, 0.25f, 0.5f, 0.75f, 1};

// The pointer leads into the car's own part list and holds only until that list is changed; null
// means the car has no part of the type.
DataModel::ExternalPartData* PartOf(DataModel::CarData& car, DataModel::ExternalPartType type) {
    for (auto& part : car.ExternalParts)
        if (part.PartType == type) return &part;
    return nullptr;
}

// A missing material is appended, which may move the whole list. A reference from an earlier call
// must therefore not be used after another call.
DataModel::MaterialData& MaterialOf(DataModel::CarData& car, DataModel::MaterialType type) {
    for (auto& material : car.Materials)
        if (material.Type == type) return material;
    car.Materials.emplace_back(type, DataModel::PaintType::Undefined, std::vector<std::string>{});
    return car.Materials.back();
}

// The whole text has to be a number: "7x", " 7" and "+7" fail, as does a value too large for int.
// The output may have been written even when the result is false.
bool ParseInt(const std::string& text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

void ApplyRandomRim(DataModel::CarData& car, const std::vector<std::string>& rims) {
    DataModel::ExternalPartData* disk = PartOf(car, DataModel::ExternalPartType::disk);
    if (!disk || rims.empty()) return;
    if (disk->PartId && std::find(rims.begin(), rims.end(), *disk->PartId) != rims.end()) return;
    disk->PartId = rims[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rims.size())))];
}

// The order of the draws is paint, wheel colours, contrast rim, stance, rim size. Moving or adding
// one changes the look that a given seed produces, and so do the rival colours already recorded in
// the profile.
void RandomizeCarView(DataModel::CarData& car, const CarConfig* config) {
    if (!config) return;
    car.Vinyls.clear();
    UserData* user = GlobalData::UserProfile.get();
    std::string paint;
    if (!config->bodyPaints.empty()) {
        const int n = static_cast<int>(config->bodyPaints.size());
        const int s = engine::Random::Range(0, n);
        paint = config->bodyPaints[static_cast<std::size_t>(s)];
        // The search starts at the drawn paint and wraps around: with three paints and a draw of 2
        // it tries 2, 0, 1. The first unused one is taken and recorded. If all are used, or there
        // is no profile, the drawn paint stays.
        for (int i = 0; i < n && user; ++i) {
            const std::string& candidate = config->bodyPaints[static_cast<std::size_t>((s + i) % n)];
            if (std::find(user->rivalCarColors.begin(), user->rivalCarColors.end(), candidate) == user->rivalCarColors.end()) {
                paint = candidate;
                user->rivalCarColors.push_back(candidate);
                break;
            }
        }
    }
    const int t = engine::Random::Range(0, 4);
    int wheel = t;
    // The same wrap-around search runs over the four wheel colour pairs, with its own list of
    // those already given out.
    for (int i = 0; i < 4 && user; ++i) {
        const auto candidate = static_cast<WheelsColorType>((t + i) % 4);
        if (std::find(user->rivalWheelColors.begin(), user->rivalWheelColors.end(), candidate) == user->rivalWheelColors.end()) {
            wheel = (t + i) % 4;
            user->rivalWheelColors.push_back(candidate);
            break;
        }
    }
    const WheelColours& colours = kWheels[wheel];
    MaterialOf(car, DataModel::MaterialType::decor).PaintType = colours.decor;
    if (static_cast<WheelsColorType>(wheel) == WheelsColorType::WHITE_BLACK) ApplyRandomRim(car, kContrastRims);
    auto& body = MaterialOf(car, DataModel::MaterialType::body);
    body.PaintType = DataModel::PaintType::Metallic;
    body.Paints = {paint};
    body.PaintColors.clear();
    // The body has to be finished by now, since fetching the rim material may append to the list
    // and leave the body reference dangling.
    auto& rim = MaterialOf(car, DataModel::MaterialType::rim);
    rim.Paints = {colours.rim[0], colours.rim[1]};
    rim.PaintColors.clear();
    std::vector<const StanceConfig*> stances;
    if (const auto& all = GlobalData::Configurations)
        for (const auto& stance : all->Stance)
            if (stance.modelId == config->id) stances.push_back(&stance);
    // The draw is made only when the model has a stance, as an empty list has no index to draw.
    // Without one the car keeps its stance and its tyre.
    const StanceConfig* stance =
        stances.empty() ? nullptr : stances[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(stances.size())))];
    if (stance) car.StanceId = stance->id;
    DataModel::ExternalPartData* disk = PartOf(car, DataModel::ExternalPartType::disk);
    const float size = kRimSizes[engine::Random::Range(0, 5)];
    // The car look reads the rim size in inches (10 to 30), so the drawn step is stored as one.
    if (disk) ExternalPartDataExtensions::SetAdditionalParameter(*disk, DataModel::ExternalPartAddParamType::rimSize, 17 + 4 * size);
    Console::Log("Car: " + config->id + " || Body: " + paint + " || Rim: " + (disk ? disk->PartId.value_or("") : std::string()) +
                 " || Color: " + colours.name + " || Disk color: " + colours.rim[1]);
    if (DataModel::ExternalPartData* tyre = PartOf(car, DataModel::ExternalPartType::tyre); tyre && stance)
        tyre->PartId = stance->tyre;
}

// The window works like a bag of a wins and b - a losses. With 7 and 10, the third loss makes
// every later result of the window a win, and the seventh win makes every later one a loss. With a
// = 0 every race is lost, with a = b every race is won.
bool GetAutoraceResult() {
    int a = 7, b = 10;
    const auto text = ConfigurationsExtensions::HasConstant("autorace_chances")
                          ? ConfigurationsExtensions::GetConstantConfiguration("autorace_chances")
                          : std::nullopt;
    if (!text || text->empty()) {
        Console::Warning("[GetAutoraceResult] Constant autorace_chances not found!");
    } else {
        const auto parts = ConfigurationsExtensions::GetConstantArray("autorace_chances");
        int first = 0, second = 0;
        // A broken value must not decide every race one way: the default ratio holds.
        if (parts.size() >= 2 && ParseInt(parts[0], first) && ParseInt(parts[1], second) && first >= 0 && second > 0) {
            a = first;
            b = second;
        } else if (parts.size() >= 2) {
            Console::Warning("[GetAutoraceResult] autorace_chances \"" + *text + "\" is not two whole numbers; 7,10 is used");
        }
    }
    const auto& user = GlobalData::UserProfile;
    // Without a profile there is no window to keep the ratio in, so the race counts as lost, with
    // nothing drawn or saved.
    if (!user || !user->UserProfileData) return false;
    auto& window = user->UserProfileData->SeriesAutoraceResults;
    // A full window is emptied before the counting, so fewer than b results are in it below.
    // Testing for at least b also covers a saved window that is longer because b was since
    // lowered.
    if (static_cast<int>(window.size()) >= b) window.clear();
    const int wins = static_cast<int>(std::count(window.begin(), window.end(), true));
    const int losses = static_cast<int>(window.size()) - wins;
    bool result = engine::Random::Range(0, b + 1) <= a;
    // Both quotas cannot be used up at once, since that would take b results and the window holds
    // fewer. Forcing one outcome therefore never breaks the other quota.
    if (!result && losses >= b - a) result = true;
    else if (result && wins >= a) result = false;
    // The result is added after the counting, so the wins and losses in the log are those before
    // this race.
    window.push_back(result);
    Console::Log("[GetAutoraceResult] Result: " + std::string(result ? "True" : "False") + ". Chance: " + std::to_string(a) + "/" +
                 std::to_string(b) + ". Prev values: wins " + std::to_string(wins) + " / looses " + std::to_string(losses));
    EventManager::DispatchEvent("SAVE_GAME");
    return result;
}

}  // namespace CarUtils
