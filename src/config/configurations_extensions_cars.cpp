/** @file configurations_extensions_cars.cpp New car records from models and bots, their defaults, and the car-bound lookups. */
#include "config/configurations_extensions_cars.h"

#include <algorithm>
#include <regex>
#include <string>

#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_extensions_schedule.h"
#include "config/constant_config_type.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "engine/log.h"
#include "profile/car_data_extensions_look.h"
#include "profile/external_part_data_extensions.h"
#include "profile/game_date_time.h"
#include "profile/serialize_extensions.h"
#include "profile/tuning_utils.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

using DataModel::CarData;
using DataModel::ExternalPartType;
using DataModel::MaterialData;
using DataModel::MaterialType;
using DataModel::PaintType;

namespace ConfigurationsExtensions {

namespace {

// Builds car records from model and bot rows and finds the configuration row behind a car, part,
// vinyl or level. ToCarData for a model is the base: the showcase and bot variants call it first,
// then copy a look onto the result from a built-in text resource. Lookups in the loaded tables go
// through this accessor, which gives a static empty configuration when none is loaded, so they
// find nothing and never dereference null. Row pointers such as those of GetBotConfiguration point
// into the loaded instance and must not be kept after a later load replaces it.
const Configurations& Current() {
    static const Configurations empty;
    return GlobalData::Configurations ? *GlobalData::Configurations : empty;
}

// Matched letter for letter against the text before the colon in a model's paint entries; an entry
// whose name is not listed here is skipped without a log.
constexpr std::pair<MaterialType, std::string_view> kMaterialNames[] = {
    {MaterialType::body, "body"},         {MaterialType::brakes, "brakes"},
    {MaterialType::decor, "decor"},       {MaterialType::exhaust, "exhaust"},
    {MaterialType::glass, "glass"},       {MaterialType::interior, "interior"},
    {MaterialType::lights, "lights"},     {MaterialType::lights_glass, "lights_glass"},
    {MaterialType::number, "number"},     {MaterialType::rim, "rim"},
};

constexpr std::pair<PaintType, std::string_view> kPaintTypeNames[] = {
    {PaintType::Undefined, "Undefined"}, {PaintType::Metallic, "Metallic"},
    {PaintType::Matted, "Matted"},       {PaintType::Chrome, "Chrome"},
};

// In ascending order, without `undefined` and `all`.
constexpr ExternalPartType kPartTypes[] = {
    ExternalPartType::pillar,   ExternalPartType::bumperF,  ExternalPartType::bumperR, ExternalPartType::lightF,
    ExternalPartType::lightR,   ExternalPartType::interior, ExternalPartType::mirrors, ExternalPartType::glass,
    ExternalPartType::exhaust,  ExternalPartType::board,    ExternalPartType::disk,    ExternalPartType::tyre,
    ExternalPartType::brakeF,   ExternalPartType::brakeR,   ExternalPartType::frame,
};

// Stands in when the model has no stance row with the wheel's stance id. It is returned by value
// and belongs to no table; ToCarData takes only its tyre and id.
StanceConfig DefaultStance(const std::string& model) {
    StanceConfig s;
    s.modelId = model;
    s.id = std::string(StanceConfig::DEFAULT_ID);
    s.tyre = "tyre_000";
    s.wheelAngleF = 1;
    s.wheelWidthF = 1;
    s.wheelAngleR = 1.5f;
    s.wheelWidthR = 1;
    return s;
}

// Gives the first part of the type. The pointer goes into the ExternalParts vector, so appending
// to or sorting that vector invalidates it; ToCarData finishes appending before it asks for a
// part.
DataModel::ExternalPartData* PartOf(CarData& car, ExternalPartType type) {
    for (auto& p : car.ExternalParts)
        if (p.PartType == type) return &p;
    return nullptr;
}

// The car record stored in a built-in text resource; none, with the reason logged, when it is
// missing or does not read as a car.
std::optional<CarData> ReadCarResource(std::string_view pattern, const std::string& name, bool missingIsError) {
    auto asset = ResourcesManager::Load<engine::TextAsset>(pattern, {name});
    if (!asset) {
        // A bot cannot be built without its file, so that caller asks for an error; a skin is
        // optional and its absence stays silent. A file that exists but does not parse is logged
        // for both.
        if (missingIsError) Console::Error("[ConfigurationsExtensions] no car file " + ResourcesManager::ToPath(pattern, {name}));
        return std::nullopt;
    }
    std::string error;
    auto car = SerializeExtensions::Deserialize<CarData>(asset->text, &error);
    if (!car)
        Console::Error("[ConfigurationsExtensions] the car file " + ResourcesManager::ToPath(pattern, {name}) +
                       " does not read as a car: " + error);
    return car;
}

std::chrono::system_clock::time_point ClockNow() { return GameDateTime::UtcNow().ToTimePoint(); }

const UserData& LoadedProfile() {
    static const UserData none(nullptr, {});
    return GlobalData::UserProfile ? *GlobalData::UserProfile : none;
}

}  // namespace

// Goes through the index that Configurations::Optimize rebuilds, so it knows only the cars present
// at that run. A car without a model gives null before the lookup, since the optional must not be
// read when empty.
const CarConfig* GetStockConfiguration(const CarData& car) {
    if (!car.Model) return nullptr;
    const auto& index = Current().Cars_dic;
    auto it = index.find(*car.Model);
    return it == index.end() ? nullptr : it->second;
}

const CarClassConfig* GetClassConfiguration(const CarData& car) {
    const auto* stock = GetStockConfiguration(car);
    return stock ? GetClassConfiguration(*stock) : nullptr;
}

// Without profile data or a model the points stay 0, and the step is still looked up for 0 points,
// so the result is not automatically null.
const CarTuningRewardsConfig* GetTuningLevelConfig(const UserData& profile, const CarData& car) {
    int points = 0;
    if (profile.UserProfileData && car.Model) points = TuningUtils::GetTuningPoints(*profile.UserProfileData, *car.Model);
    return GetTuningLevelConfig(points);
}

const CarTuningRewardsConfig* GetTuningLevelConfig(const CarData& car) {
    return GetTuningLevelConfig(LoadedProfile(), car);
}

// Works for cars made from a bot row, because that ToCarData overload writes the bot's id into the
// car's Id.
const BotConfig* GetBotConfiguration(const CarData& car) {
    for (const auto& b : Current().Bots)
        if (b.id == car.Id) return &b;
    return nullptr;
}

// Returns copies, so the rows stay valid after the configuration is replaced, but their addresses
// are not those of the table rows.
std::vector<BotConfig> RivalBots(const Configurations& config) {
    std::vector<BotConfig> rows;
    for (const auto& b : config.Bots)
        if (std::find(kCarPlaceSceneBotIds.begin(), kCarPlaceSceneBotIds.end(), b.id) == kCarPlaceSceneBotIds.end())
            rows.push_back(b);
    return rows;
}

// A slot with no part id gives null, which is how ToCarData first creates its missing parts;
// otherwise the table is scanned and the first row with the id wins.
const ExternalPartConfig* GetConfiguration(const DataModel::ExternalPartData& part) {
    if (!part.PartId) return nullptr;
    for (const auto& p : Current().ExternalParts)
        if (p.id == *part.PartId) return &p;
    return nullptr;
}

const VinylConfig* GetConfiguration(const DataModel::VinylItem& vinyl) {
    if (!vinyl.Id) return nullptr;
    for (const auto& v : Current().Vinyls)
        if (v.id == *vinyl.Id) return &v;
    return nullptr;
}

std::vector<MaterialData> GetAllDefaultMaterialData(const CarConfig& car) {
    // This list also decides what a model may override: "lights" is a known material name, yet it
    // has no entry here, so a "lights:..." text changes nothing.
    std::vector<MaterialData> materials{
        {MaterialType::body, PaintType::Metallic, {"White"}},     {MaterialType::decor, PaintType::Chrome, {"White"}},
        {MaterialType::interior, PaintType::Undefined, {"White"}}, {MaterialType::glass, PaintType::Undefined, {"Grey500"}},
        {MaterialType::brakes, PaintType::Undefined, {"White"}},   {MaterialType::rim, PaintType::Undefined, {"White"}},
    };
    // For "body:Red(Matted)" the groups are body, Red and Matted. The range A-z also spans the
    // underscore, which lets a name such as lights_glass match whole. Both patterns are static, so
    // they are compiled once.
    static const std::regex withType(R"(([A-z]*):([A-z0-9_]*)\(([A-z]*)\))");
    static const std::regex plain(R"(([A-z]*):([A-z0-9_]*))");
    for (const auto& text : car.paints) {
        std::smatch m;
        const bool typed = std::regex_search(text, m, withType);
        // The typed pattern must be tried first, because the plain one also matches typed text and
        // would lose the finish. The plain pattern has no third group, hence the later test of
        // typed before m[3].
        if (!typed && !std::regex_search(text, m, plain)) continue;
        const std::string type = m[1].str();
        auto name = std::find_if(std::begin(kMaterialNames), std::end(kMaterialNames),
                                 [&](const auto& n) { return n.second == type; });
        if (name == std::end(kMaterialNames)) continue;
        auto entry = std::find_if(materials.begin(), materials.end(),
                                  [&](const MaterialData& d) { return d.Type == name->first; });
        if (entry == materials.end()) continue;
        // An empty colour keeps the default: "body:(Matted)" stays White and changes only the
        // finish. A given colour replaces the list, so the last text for a material wins.
        if (m[2].length() > 0) entry->Paints = {m[2].str()};
        if (typed && m[3].length() > 0) {
            const std::string paintType = m[3].str();
            auto known = std::find_if(std::begin(kPaintTypeNames), std::end(kPaintTypeNames),
                                      [&](const auto& n) { return n.second == paintType; });
            if (known != std::end(kPaintTypeNames)) {
                entry->PaintType = known->first;
            } else {
                // The default or earlier finish stays in place here, while a colour from the same
                // text has already been applied.
                Console::Error("[ConfigurationsExtensions] car \"" + car.id + "\" names an unknown paint type: " + text);
            }
        }
    }
    // Runs after the overrides so that the wheel's colours win: a "rim:" text can still change the
    // rim's finish but not its colours.
    const auto wheel = car.GetWheelInfo();
    for (auto& d : materials)
        if (d.Type == MaterialType::rim) d.Paints = {wheel.innerColor, wheel.spokeColor};
    return materials;
}

// Builds the whole default list for each call and copies one entry out; a type outside the six
// defaults, such as exhaust, gives none.
std::optional<MaterialData> GetDefaultMaterialData(const CarConfig& car, MaterialType type) {
    for (auto& d : GetAllDefaultMaterialData(car))
        if (d.Type == type) return d;
    return std::nullopt;
}

std::shared_ptr<CarData> ToCarData(const CarConfig& config, std::chrono::system_clock::time_point nowUtc) {
    auto car = std::make_shared<CarData>();
    car->Model = config.id;
    car->Health = config.health;
    car->Fuel = config.fuel;
    car->LastFuelUpdate = DateTime::FromTimePoint(nowUtc);

    // Only absent types are added, so parts the CarData constructor may supply are kept and no
    // type is doubled. The new parts have no part id yet.
    for (ExternalPartType type : kPartTypes)
        if (!PartOf(*car, type)) car->ExternalParts.emplace_back(std::nullopt, type);
    for (auto& material : GetAllDefaultMaterialData(config)) {
        bool has = std::any_of(car->Materials.begin(), car->Materials.end(),
                               [&](const MaterialData& m) { return m.Type == material.Type; });
        if (!has) car->Materials.push_back(std::move(material));
    }

    const auto wheel = config.GetWheelInfo();
    const auto& stances = Current().Stance;
    // Both the model and the stance id must match, so another model's stance with the same id is
    // not picked up.
    auto found = std::find_if(stances.begin(), stances.end(), [&](const StanceConfig& s) {
        return s.modelId == config.id && s.id == wheel.stanceId;
    });
    const StanceConfig stance = found != stances.end() ? *found : DefaultStance(config.id);

    using DataModel::ExternalPartAddParamType;
    // The alpha follows the rules of GetConstantFloat: 1 when the constant is absent, 0 when its
    // text does not parse.
    if (auto* glass = PartOf(*car, ExternalPartType::glass))
        ExternalPartDataExtensions::SetAdditionalParameter(
            *glass, ExternalPartAddParamType::alpha,
            GetConstantFloat(DataModel::Constants::ConstantConfigType::glassAlphaDefault));
    // The wheel is put together from two sources: the tyre comes from the stance, the disk and rim
    // size from the model's wheel info.
    if (auto* tyre = PartOf(*car, ExternalPartType::tyre)) tyre->PartId = stance.tyre;
    if (auto* disk = PartOf(*car, ExternalPartType::disk)) {
        ExternalPartDataExtensions::SetAdditionalParameter(*disk, ExternalPartAddParamType::rimSize, wheel.wheelSize);
        disk->PartId = wheel.diskId;
    }
    // Parts added above sit behind existing ones, so the list is put back into type order. This
    // must follow the PartOf edits, whose pointers would afterwards refer to a different part.
    std::stable_sort(car->ExternalParts.begin(), car->ExternalParts.end(),
                     [](const auto& a, const auto& b) { return a.PartType < b.PartType; });
    car->StanceId = stance.id;

    using DataModel::Constants::CarSkillIdConstants;
    // Skills are appended without a check for existing ones, unlike parts and materials; only the
    // id is set, the rest keeps the defaults of CarSkillItem.
    for (std::string_view skill : {CarSkillIdConstants::POWER, CarSkillIdConstants::NITRO, CarSkillIdConstants::GRIP,
                                   CarSkillIdConstants::GEARBOX_TIME, CarSkillIdConstants::WEIGHT}) {
        DataModel::CarSkillItem item;
        item.Id = std::string(skill);
        car->Skills.push_back(item);
    }
    car->Stars = config.starsDefault;
    return car;
}

std::shared_ptr<CarData> ToCarData(const CarConfig& config) { return ToCarData(config, ClockNow()); }

std::shared_ptr<CarData> ToShowcaseCarData(const CarConfig& config) { return ToShowcaseCarData(config, ClockNow()); }

std::shared_ptr<CarData> ToCarData(const BotConfig& bot) { return ToCarData(bot, ClockNow()); }

// The model's own car is the fallback at each step: no skin named, skin file missing or skin file
// unreadable all return it with its default look.
std::shared_ptr<CarData> ToShowcaseCarData(const CarConfig& config, std::chrono::system_clock::time_point nowUtc) {
    auto car = ToCarData(config, nowUtc);
    if (config.unclaimedSkin.empty()) return car;
    if (auto skin = ReadCarResource("Configs/CarsUnclaimedSkins/{0}", config.unclaimedSkin, false))
        CarDataExtensions::CopyVisuals(*car, *skin);
    return car;
}

// The file is read first because the model is named in the stored car, not in the bot row. The
// result is then a fresh car of that model rather than the stored record, which contributes its
// look through CopyVisuals. Callers must handle null.
std::shared_ptr<CarData> ToCarData(const BotConfig& bot, std::chrono::system_clock::time_point nowUtc) {
    auto stored = ReadCarResource("Configs/Bots/{0}", bot.filename, true);
    if (!stored) return nullptr;
    const auto* model = GetStockConfiguration(*stored);
    if (!model) {
        Console::Error("[ConfigurationsExtensions] bot \"" + bot.id + "\" drives an unknown car model: " +
                       stored->Model.value_or(""));
        return nullptr;
    }
    auto car = ToCarData(*model, nowUtc);
    car->Id = bot.id;
    car->Nickname = bot.name;
    CarDataExtensions::FixNickname(*car);
    CarDataExtensions::CopyVisuals(*car, *stored);
    return car;
}

// Both lists are cleared before a car is sought, so they end empty when there is none.
void ClearRivalsTempData(UserData& profile, CarData* car) {
    profile.rivalCarColors.clear();
    profile.rivalWheelColors.clear();
    // Holds shared ownership of the active car while the raw pointer is in use below.
    std::shared_ptr<CarData> active;
    if (!car) {
        active = UserProfileExtensions::GetActiveCar(profile);
        car = active.get();
    }
    if (!car) return;
    std::string body;
    for (const auto& m : car->Materials)
        if (m.Type == MaterialType::body) {
            if (!m.Paints.empty()) body = m.Paints.front();
            break;
        }
    // Pushed even when no body paint was found, so with a car the list holds exactly one entry,
    // possibly an empty string.
    profile.rivalCarColors.push_back(body);
    engine::Log::Info("Player Car: " + car->Model.value_or("") + " || Body: " + body);
}

const PlayerLevelConfig* GetLevelCurrent(UserData& profile) {
    return GetLevelCurrent(UserProfileExtensions::GetResource(profile, DataModel::Constants::ResourceIdConstants::EXPERIENCE));
}

const PlayerLevelConfig* GetLevelNext(UserData& profile) {
    return GetLevelNext(UserProfileExtensions::GetResource(profile, DataModel::Constants::ResourceIdConstants::EXPERIENCE));
}

const CarLevelConfig* GetLevelCurrent(const CarData& car) { return GetLevelCurrent(Current().CarLevels, car.FinishCount); }

// The car itself plays no part in the result. A player at level index 7 gets the car level with
// index 7; if no row has it, or the player has no level, the last row in table order is used.
const CarLevelConfig* GetLevelMax(UserData& profile, const CarData&) {
    const auto& levels = Current().CarLevels;
    if (const auto* player = GetLevelCurrent(profile))
        for (const auto& level : levels)
            if (level.index == player->index) return &level;
    return levels.empty() ? nullptr : &levels.back();
}

// With a player at index 5, a next car level of 6 is replaced by level 5, while a next level of 4
// is returned unchanged. When there is no next level the result is null, even though a maximum
// exists.
const CarLevelConfig* GetLevelNext(UserData& profile, const CarData& car) {
    const auto* next = GetLevelNext(Current().CarLevels, car.FinishCount);
    const auto* max = GetLevelMax(profile, car);
    return max && next && max->index < next->index ? max : next;
}

// Null entries in the car list are skipped before IsActive is read, and the count selects the
// slots through the integer overload.
std::vector<std::string> GetSlots(const TimeSlotsTasksConfig& task, const UserData& profile) {
    const auto active = std::count_if(profile.Cars.begin(), profile.Cars.end(), [](const auto& c) { return c && c->IsActive; });
    return GetSlots(task, static_cast<int>(active));
}

std::vector<std::string> GetSlots(const TimeSlotsTasksConfig& task) { return GetSlots(task, LoadedProfile()); }

}  // namespace ConfigurationsExtensions
