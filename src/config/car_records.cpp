/** @file car_records.cpp Field tables and computed members of the car records. */
#include "config/car_records.h"

#include <array>

#include "config/text_parse.h"
#include "core/console.h"

using ConfigJson::F;
using DataModel::Constants::CarSkillIdConstants;

namespace {

// Ties the five JSON keys to the members of `CarWheelInfo`. The entries sit in a tuple because
// pointers to members of different types are themselves different types, which an array could not
// hold. The compiler checks the member pointer but not the key text, so renaming a member forces
// an edit here, while a misspelt key still compiles.
constexpr auto kWheelInfoFields = std::tuple{
    F("diskId", &CarWheelInfo::diskId), F("innerColor", &CarWheelInfo::innerColor),
    F("spokeColor", &CarWheelInfo::spokeColor), F("stanceId", &CarWheelInfo::stanceId),
    F("wheelSize", &CarWheelInfo::wheelSize)};

// Covers each data member of `CarConfig` once, in the order of the struct. A new member needs its
// own entry here, since nothing else in this file links a key to it. Several keys differ by little
// and belong to separate members: `gearbox` and `gearboxTime`, `nitroPower` and `maxNitroPower`,
// `nitroTimeMax` and `maxNitroTime`.
constexpr auto kCarFields = std::tuple{
    F("n", &CarConfig::n), F("id", &CarConfig::id), F("carClass", &CarConfig::carClass),
    F("active", &CarConfig::active), F("block", &CarConfig::block), F("resource", &CarConfig::resource),
    F("size", &CarConfig::size), F("health", &CarConfig::health), F("fuel", &CarConfig::fuel),
    F("soundIdle", &CarConfig::soundIdle), F("soundLaunch", &CarConfig::soundLaunch),
    F("soundGear", &CarConfig::soundGear), F("leagueLock", &CarConfig::leagueLock),
    F("cupsLock", &CarConfig::cupsLock), F("baseStyle", &CarConfig::baseStyle),
    F("enginePower", &CarConfig::enginePower), F("nitroPower", &CarConfig::nitroPower),
    F("mass", &CarConfig::mass), F("traction", &CarConfig::traction), F("gearbox", &CarConfig::gearbox),
    F("control", &CarConfig::control), F("maxSpeed", &CarConfig::maxSpeed),
    F("nitroTimeMax", &CarConfig::nitroTimeMax), F("nitroGeneration", &CarConfig::nitroGeneration),
    F("collision", &CarConfig::collision), F("maxNitroTime", &CarConfig::maxNitroTime),
    F("nitroRestoreSpeed", &CarConfig::nitroRestoreSpeed), F("power", &CarConfig::power),
    F("maxNitroPower", &CarConfig::maxNitroPower), F("weight", &CarConfig::weight),
    F("gearboxTime", &CarConfig::gearboxTime), F("grip", &CarConfig::grip), F("mainGear", &CarConfig::mainGear),
    F("gear1", &CarConfig::gear1), F("gear2", &CarConfig::gear2), F("gear3", &CarConfig::gear3),
    F("gear4", &CarConfig::gear4), F("gear5", &CarConfig::gear5), F("gear6", &CarConfig::gear6),
    F("gear7", &CarConfig::gear7), F("maxSteering", &CarConfig::maxSteering),
    F("maxBreaking", &CarConfig::maxBreaking), F("stepBreaking", &CarConfig::stepBreaking),
    F("wheelRadius", &CarConfig::wheelRadius), F("wheelRadiusMultipler", &CarConfig::wheelRadiusMultipler),
    F("wheelWidthMultiplerF", &CarConfig::wheelWidthMultiplerF),
    F("wheelWidthMultiplerR", &CarConfig::wheelWidthMultiplerR), F("wheels", &CarConfig::wheels),
    F("paints", &CarConfig::paints), F("bodyPaints", &CarConfig::bodyPaints),
    F("blueprintId", &CarConfig::blueprintId), F("skillsMultPerStar", &CarConfig::skillsMultPerStar),
    F("blueprintsPerStar", &CarConfig::blueprintsPerStar), F("costOfStar", &CarConfig::costOfStar),
    F("starsDefault", &CarConfig::starsDefault), F("starsMax", &CarConfig::starsMax),
    F("xpPerStar", &CarConfig::xpPerStar), F("cogUpgradePrizes", &CarConfig::cogUpgradePrizes),
    F("unclaimedSkin", &CarConfig::unclaimedSkin), F("tourPrizes", &CarConfig::tourPrizes),
    F("slotsUnlockPrice", &CarConfig::slotsUnlockPrice)};

// The collision keys are written with underscores, unlike the camel-case keys of the other tables
// here, and have to keep that spelling to match the data.
constexpr auto kCarClassFields = std::tuple{
    F("id", &CarClassConfig::id), F("name", &CarClassConfig::name), F("type", &CarClassConfig::type),
    F("icon", &CarClassConfig::icon), F("collision_opponent_to_me", &CarClassConfig::collision_opponent_to_me),
    F("collision_me_to_opponent", &CarClassConfig::collision_me_to_opponent),
    F("collision_trash_1", &CarClassConfig::collision_trash_1),
    F("collision_trash_2", &CarClassConfig::collision_trash_2),
    F("collision_trash_3", &CarClassConfig::collision_trash_3)};

// The item keys are the same six names as in the table of `CarUpgradeStagesConfig`, but here each
// leads to a list of floats that `GetParameter` indexes, and there to a single text.
constexpr auto kCarUpgradeFields = std::tuple{
    F("stage", &CarUpgradeConfig::stage), F("powerOnStage", &CarUpgradeConfig::powerOnStage),
    F("item1", &CarUpgradeConfig::item1), F("item2", &CarUpgradeConfig::item2),
    F("item3", &CarUpgradeConfig::item3), F("item4", &CarUpgradeConfig::item4),
    F("item5", &CarUpgradeConfig::item5), F("item6", &CarUpgradeConfig::item6)};

// All six items are mapped whatever `amount` says. The cut to the first `amount` items happens
// later, in `GetItems`, so a row may carry text in items that the getter leaves out.
constexpr auto kCarUpgradeStagesFields = std::tuple{
    F("stage", &CarUpgradeStagesConfig::stage), F("amount", &CarUpgradeStagesConfig::amount),
    F("carId", &CarUpgradeStagesConfig::carId), F("item1", &CarUpgradeStagesConfig::item1),
    F("item2", &CarUpgradeStagesConfig::item2), F("item3", &CarUpgradeStagesConfig::item3),
    F("item4", &CarUpgradeStagesConfig::item4), F("item5", &CarUpgradeStagesConfig::item5),
    F("item6", &CarUpgradeStagesConfig::item6)};

// Of these keys, `type` has to hold one of the names in `kSlotTypes` for `GetSlotIndex` to find
// its slot.
constexpr auto kCarUpgradeCardsFields = std::tuple{
    F("id", &CarUpgradeCardsConfig::id), F("brand", &CarUpgradeCardsConfig::brand),
    F("type", &CarUpgradeCardsConfig::type), F("rarity", &CarUpgradeCardsConfig::rarity),
    F("cardsPerLevel", &CarUpgradeCardsConfig::cardsPerLevel),
    F("multPerLevel", &CarUpgradeCardsConfig::multPerLevel),
    F("pricePerLevel", &CarUpgradeCardsConfig::pricePerLevel),
    F("xpPerLevel", &CarUpgradeCardsConfig::xpPerLevel), F("power", &CarUpgradeCardsConfig::power),
    F("nitroPower", &CarUpgradeCardsConfig::nitroPower), F("weight", &CarUpgradeCardsConfig::weight),
    F("grip", &CarUpgradeCardsConfig::grip), F("gearboxTime", &CarUpgradeCardsConfig::gearboxTime),
    F("control", &CarUpgradeCardsConfig::control), F("maxSpeed", &CarUpgradeCardsConfig::maxSpeed),
    F("maxNitroTime", &CarUpgradeCardsConfig::maxNitroTime),
    F("nitroRestoreSpeed", &CarUpgradeCardsConfig::nitroRestoreSpeed),
    F("collision", &CarUpgradeCardsConfig::collision), F("name", &CarUpgradeCardsConfig::name),
    F("imgObject", &CarUpgradeCardsConfig::imgObject), F("imgBrand", &CarUpgradeCardsConfig::imgBrand),
    F("imgFeature", &CarUpgradeCardsConfig::imgFeature)};

constexpr auto kCarUpgradeComboFields = std::tuple{
    F("model", &CarUpgradeComboConfig::model), F("stars", &CarUpgradeComboConfig::stars),
    F("effect", &CarUpgradeComboConfig::effect), F("parameters", &CarUpgradeComboConfig::parameters),
    F("combo", &CarUpgradeComboConfig::combo)};

constexpr auto kCarTechLevelsFields = std::tuple{
    F("index", &CarTechLevelsConfig::index), F("cogMin", &CarTechLevelsConfig::cogMin),
    F("racingPointsPerWin", &CarTechLevelsConfig::racingPointsPerWin), F("cogImg", &CarTechLevelsConfig::cogImg),
    F("color1", &CarTechLevelsConfig::color1), F("color2", &CarTechLevelsConfig::color2)};

constexpr auto kCarTuningRewardsFields = std::tuple{
    F("index", &CarTuningRewardsConfig::index), F("tuningPointsMin", &CarTuningRewardsConfig::tuningPointsMin),
    F("prizeVip", &CarTuningRewardsConfig::prizeVip)};

constexpr auto kCarRacingRewardsFields = std::tuple{
    F("index", &CarRacingRewardsConfig::index), F("racingPointsMin", &CarRacingRewardsConfig::racingPointsMin),
    F("prizeVip", &CarRacingRewardsConfig::prizeVip)};

constexpr auto kBrandsFields = std::tuple{
    F("id", &BrandsConfig::id), F("imgBrand", &BrandsConfig::imgBrand), F("sortIndex", &BrandsConfig::sortIndex)};

// The position in this array is the slot index, and both lookups below rest on it: index 3 is
// "tyre" and "tyre" is index 3. Reordering the names moves each affected card type to another
// slot. A new type needs the array size raised as well, or the extra initialiser does not compile.
constexpr std::array<std::string_view, 6> kSlotTypes{"engine", "nitro", "gearbox", "tyre", "steering", "special"};

}  // namespace

// Each line joins a record to its field table and matches a `CONFIG_JSON_DECLARE` in the header.
// The lines stand outside the unnamed namespace because the records are global types, yet in the
// same file as the tables, which have internal linkage and cannot be named from another source
// file.
CONFIG_JSON_DEFINE(CarWheelInfo, kWheelInfoFields)
CONFIG_JSON_DEFINE(CarConfig, kCarFields)
CONFIG_JSON_DEFINE(CarClassConfig, kCarClassFields)
CONFIG_JSON_DEFINE(CarUpgradeConfig, kCarUpgradeFields)
CONFIG_JSON_DEFINE(CarUpgradeStagesConfig, kCarUpgradeStagesFields)
CONFIG_JSON_DEFINE(CarUpgradeCardsConfig, kCarUpgradeCardsFields)
CONFIG_JSON_DEFINE(CarUpgradeComboConfig, kCarUpgradeComboFields)
CONFIG_JSON_DEFINE(CarTechLevelsConfig, kCarTechLevelsFields)
CONFIG_JSON_DEFINE(CarTuningRewardsConfig, kCarTuningRewardsFields)
CONFIG_JSON_DEFINE(CarRacingRewardsConfig, kCarRacingRewardsFields)
CONFIG_JSON_DEFINE(BrandsConfig, kBrandsFields)

std::vector<float> CarConfig::GetSkillInfo(std::string_view skillId) const {
    // The match is on the exact text of the id, and the chosen list is returned as a copy, so
    // changing the result leaves the record alone. The skill lists are `power`, `weight`, `grip`,
    // `maxNitroPower` and `gearboxTime`; the similarly named `enginePower`, `nitroPower` and
    // `gearbox` are not reachable through this method.
    if (skillId == CarSkillIdConstants::POWER) return power;
    if (skillId == CarSkillIdConstants::WEIGHT) return weight;
    if (skillId == CarSkillIdConstants::GRIP) return grip;
    // The nitro skill reads the float list `maxNitroPower`, not the int list `nitroPower`.
    if (skillId == CarSkillIdConstants::NITRO) return maxNitroPower;
    if (skillId == CarSkillIdConstants::GEARBOX_TIME) return gearboxTime;
    // An unknown id is not logged, and it looks the same to the caller as a known skill whose list
    // is empty. Check the size before indexing the result.
    return {};
}

CarWheelInfo CarConfig::GetWheelInfo() const {
    CarWheelInfo info;
    // This guard makes the fixed indexes 0 to 4 below valid. Items past the fifth are ignored
    // without an error entry.
    if (wheels.size() < 5) {
        Console::Error("[CarConfig] car \"" + id + "\" has " + std::to_string(wheels.size()) +
                       " wheel items, five are needed (disk, inner colour, spoke colour, stance, size)");
        // `info` is still untouched here, so the caller gets empty texts and size 0, never a
        // half-filled record.
        return info;
    }
    // The list is read by position, so the order of the items in the data is fixed. For example
    // {"d1", "red", "blue", "s2", "1.5"} gives disk "d1", inner colour "red", spoke colour "blue",
    // stance "s2" and size 1.5.
    info.diskId = wheels[0];
    info.innerColor = wheels[1];
    info.spokeColor = wheels[2];
    info.stanceId = wheels[3];
    // The size is the one item that is converted from text. If it does not parse, it becomes 0
    // while the four texts before it are kept, and this method writes no error entry for it.
    info.wheelSize = ConfigText::ParseFloat(wheels[4]).value_or(0.f);
    return info;
}

float CarUpgradeConfig::GetParameter(int itemIndex, int paramIndex) const {
    // The array holds pointers, so choosing an item copies no list. `item6` is left out because it
    // serves as the fallback on the next line.
    const std::vector<float>* items[] = {&item1, &item2, &item3, &item4, &item5};
    // Indexes count from 0: 0 reads `item1`, 4 reads `item5`, and 5 reads `item6`. Any other
    // index, negative ones included, also ends at `item6`, so a wrong item index brings no error
    // entry by itself.
    const auto& list = itemIndex >= 0 && itemIndex < 5 ? *items[itemIndex] : item6;
    // The sign is tested before the cast, because a negative int turned into `std::size_t` becomes
    // a huge number. With a list of three values, parameters 0 to 2 pass and 3 is reported.
    if (paramIndex < 0 || static_cast<std::size_t>(paramIndex) >= list.size()) {
        Console::Error("[CarUpgradeConfig] stage " + std::to_string(stage) + " item " + std::to_string(itemIndex) +
                       " has no parameter " + std::to_string(paramIndex));
        // A stored value can be 0 too, so only the log tells a missing parameter from a real zero.
        return 0;
    }
    return list[static_cast<std::size_t>(paramIndex)];
}

std::vector<std::string> CarUpgradeStagesConfig::GetItems() const {
    // Both limits are valid: 0 gives an empty list without an error entry, and 6 gives all the
    // items. The check also keeps the loop below inside the six-element array.
    if (amount < 0 || amount > 6) {
        Console::Error("[CarUpgradeStagesConfig] stage " + std::to_string(stage) + " of car \"" + carId +
                       "\" has amount " + std::to_string(amount) + ", which must lie between 0 and 6");
        return {};
    }
    const std::string* items[] = {&item1, &item2, &item3, &item4, &item5, &item6};
    std::vector<std::string> result;
    // Items are taken from the front and not tested for content, so an empty text within the first
    // `amount` stays in the result and keeps the later ones in place. With amount 2 the result is
    // `item1`, `item2`, whatever the other four hold.
    for (int i = 0; i < amount; ++i) result.push_back(*items[i]);
    return result;
}

std::string CarUpgradeCardsConfig::GetSlotType(int slotIndex) {
    // The array size is cast to int so that the comparison is signed. An index outside 0 to 5
    // gives an empty text, which is none of the slot types.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(kSlotTypes.size())) return {};
    return std::string(kSlotTypes[static_cast<std::size_t>(slotIndex)]);
}

int CarUpgradeCardsConfig::GetSlotIndex(std::string_view cardType) {
    for (std::size_t i = 0; i < kSlotTypes.size(); ++i)
        if (kSlotTypes[i] == cardType) return static_cast<int>(i);
    // An unknown type gives 0, which is also the index of "engine". To tell the two apart, compare
    // `GetSlotType` of the result with the type that was asked for.
    return 0;
}
