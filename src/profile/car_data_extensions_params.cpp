/** @file car_data_extensions_params.cpp Parameter values by range, card bonus, stars and combos; the rating formula. */
#include "profile/car_data_extensions_params.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <cmath>
#include <string>
#include <string_view>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace CarDataExtensions {

namespace {

using T = CarParameterType;

// An index outside the list reads as 0 instead of failing. The callers rely on this for star or
// card level 0, which arrives as index -1, and for configuration lists that are too short.
template <typename V>
float At(const std::vector<V>& values, int index) {
    if (index < 0 || index >= static_cast<int>(values.size())) return 0;
    return static_cast<float>(values[static_cast<std::size_t>(index)]);
}

// The gain is in percent of the way through the car's range, not in the parameter's own unit;
// CalculateCarParam divides it by 100.
float Gain(const CarUpgradeCardsConfig& card, CarParameterType type) {
    switch (type) {
        case T::ENGINE_POWER: return static_cast<float>(card.power);
        case T::NITRO_POWER: return static_cast<float>(card.nitroPower);
        case T::WEIGHT: return static_cast<float>(card.weight);
        case T::GRIP: return card.grip;
        case T::GEARBOX: return card.gearboxTime;
        case T::CONTROL: return card.control;
        case T::SPEED_MAX: return static_cast<float>(card.maxSpeed);
        case T::NITRO_MAX_TIME: return card.maxNitroTime;
        case T::NITRO_RESTORE: return card.nitroRestoreSpeed;
        case T::COLLISION: return card.collision;
    }
    return 0;
}

// The first entry is the value without cards and the second the value at full gain. The second may
// be the smaller one where less is better, as the interpolation works in both directions.
std::pair<float, float> Range(const CarConfig& car, CarParameterType type) {
    auto of = [](const auto& range) { return std::pair{At(range, 0), At(range, 1)}; };
    switch (type) {
        case T::ENGINE_POWER: return of(car.enginePower);
        case T::NITRO_POWER: return of(car.nitroPower);
        case T::WEIGHT: return of(car.mass);
        case T::GRIP: return of(car.traction);
        case T::GEARBOX: return of(car.gearbox);
        case T::CONTROL: return of(car.control);
        case T::SPEED_MAX: return of(car.maxSpeed);
        case T::NITRO_MAX_TIME: return of(car.nitroTimeMax);
        case T::NITRO_RESTORE: return of(car.nitroGeneration);
        case T::COLLISION: return of(car.collision);
    }
    return {0, 0};
}

// The list holds percentages, with the first star at index 0. An entry of 10 gives 1.1 for power
// but 0.9 for weight and gearbox, where a lower value raises the rating. Control, nitro restore
// and collision ignore stars.
float StarFactor(const CarConfig& car, int stars, CarParameterType type) {
    const float m = At(car.skillsMultPerStar, stars - 1);
    switch (type) {
        case T::ENGINE_POWER: case T::NITRO_POWER: case T::GRIP: case T::SPEED_MAX: case T::NITRO_MAX_TIME:
            return 1 + m / 100;
        case T::WEIGHT: case T::GEARBOX: return 1 - m / 100;
        default: return 1;
    }
}

// These names are matched against the `parameters` list of a combo row. Types that share the "-"
// fallback, weight among them, get no bonus from a row that lists real names.
std::string_view ComboId(CarParameterType type) {
    switch (type) {
        case T::ENGINE_POWER: return "enginePower";
        case T::NITRO_POWER: return "nitroPower";
        case T::GRIP: return "traction";
        case T::GEARBOX: return "gearbox";
        case T::SPEED_MAX: return "maxSpeed";
        default: return "-";
    }
}

const CarUpgradeCardsConfig* CardRow(const Configurations& config, const std::optional<std::string>& id) {
    if (!id) return nullptr;
    for (const auto& row : config.CarUpgradeCards)
        if (row.id == *id) return &row;
    return nullptr;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Gives the multiplier for one parameter: 1 unless the model has a row for exactly this number of
// stars, the row lists the parameter, and the installed cards meet all its entries.
float ComboFactor(const Configurations& config, const CarConfig& car, int stars,
                  const std::vector<const DataModel::CarCardData*>& cards, CarParameterType type) {
    const CarUpgradeComboConfig* combo = nullptr;
    for (const auto& row : config.CarUpgradeCardsCombo)
        if (row.model == car.id && row.stars == stars) {
            combo = &row;
            break;
        }
    // Checked before the entries are parsed, so a parameter the row does not list costs no parsing
    // and logs no warning.
    if (!combo || std::find(combo->parameters.begin(), combo->parameters.end(), ComboId(type)) == combo->parameters.end())
        return 1;
    for (const std::string& entry : combo->combo) {
        const std::string_view text = Trim(entry);
        const auto colon = text.find(':');
        int required = 0;
        // from_chars does not skip leading white space, so the count is trimmed first and "brand:
        // 3" is accepted. Comparing the end pointer refuses trailing text such as "3x".
        const std::string_view count = colon == std::string_view::npos ? std::string_view{} : Trim(text.substr(colon + 1));
        const auto parsed = std::from_chars(count.data(), count.data() + count.size(), required);
        // A row the server sent broken must not grant its bonus for nothing.
        if (colon == std::string_view::npos || count.empty() || parsed.ec != std::errc{} ||
            parsed.ptr != count.data() + count.size()) {
            Console::Warning("[CarDataExtensions] combo of " + combo->model + " at " + std::to_string(combo->stars) +
                             " stars: entry \"" + entry + "\" is not brand:count; the combo is unmet");
            return 1;
        }
        const std::string_view brand = Trim(text.substr(0, colon));
        int have = 0;
        // The entries are counted independently, so one card can serve two entries of the same
        // brand. Null cards and cards without a configuration row do not count.
        for (const auto* card : cards)
            if (card)
                if (const auto* row = CardRow(config, card->Id); row && row->brand == brand) ++have;
        if (have < required) return 1;
    }
    // The effect is a percentage: 15 gives 1.15.
    return 1 + static_cast<float>(combo->effect) / 100;
}

}  // namespace

// The cards' gains add up to a position in the car's range, and the value found there is scaled by
// the stars and the combo. `cards` may hold nulls. An inactive car gives 1 for any type, whatever
// its ranges, stars or cards.
float CalculateCarParam(const CarConfig& car, int stars, const std::vector<const DataModel::CarCardData*>& cards,
                        CarParameterType type) {
    if (car.active < 1) return 1.0f;
    const auto config = GlobalData::Configurations;
    float sum = 0;
    if (config)
        for (const auto* card : cards) {
            if (!card) continue;
            const auto* row = CardRow(*config, card->Id);
            if (!row) continue;
            // A gain of 20 at a level multiplier of 1.5 moves the value 0.3 of the way. Card level
            // 1 reads index 0; level 0 or one beyond the list adds nothing.
            sum += Gain(*row, type) / 100 * At(row->multPerLevel, card->Level - 1);
        }
    // The clamp keeps the value inside the range however many cards add up. At 0.3, a range of 200
    // to 300 gives 230 and one of 1500 to 1200 gives 1410.
    const float t = std::clamp(sum, 0.0f, 1.0f);
    const auto [low, high] = Range(car, type);
    const float base = low + (high - low) * t;
    const float k = config ? ComboFactor(*config, car, stars, cards, type) : 1;
    return StarFactor(car, stars, type) * base * k;
}

// Narrows the given cards to those installed on the car. The loop runs over the cards, not the
// slots, so an id found in two slots is still counted once per card record.
float CalculateCarParam(const DataModel::CarData& car, const std::vector<DataModel::CarCardData>& cards,
                        CarParameterType type) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    if (!stock) return 1.0f;
    // These pointers refer into the caller's `cards`, which must not change during the call.
    std::vector<const DataModel::CarCardData*> installed;
    for (const auto& card : cards)
        if (card.Id && std::find(car.UpgradeCards.begin(), car.UpgradeCards.end(), card.Id) != car.UpgradeCards.end())
            installed.push_back(&card);
    return CalculateCarParam(*stock, car.Stars, installed, type);
}

float CalculateCarParamPlayer(const DataModel::CarData& car, CarParameterType type) {
    // Gives the reference below something lasting to bind to when there is no profile; the car is
    // then rated as if it had no cards.
    static const std::vector<DataModel::CarCardData> kNone;
    const auto user = GlobalData::UserProfile;
    const auto& cards = user && user->UserProfileData ? user->UserProfileData->CarUpgradeCards : kNone;
    return CalculateCarParam(car, cards, type);
}

// Higher power, nitro and grip raise the rating; higher weight and gearbox values lower it. With
// power 300, nitro 100, weight 1500, grip 1.2 and gearbox 200, a is 1.18 and b about 14.31, which
// gives 169.
int CalculateCog(float power, float gearbox, float grip, float weight, float nitro) {
    const float a = grip + gearbox / -10000.0f;
    const float b = (power + nitro) * 53.667f / weight;
    const float rating = a * b * 10;
    // A row without ranges (weight 0) rates nothing rather than an undefined conversion.
    if (!std::isfinite(rating) || std::fabs(rating) > 2e9f) return 0;
    // The bound of 2e9 lies below the int maximum of 2147483647, so the cast is defined for
    // whatever passes the check.
    return static_cast<int>(std::nearbyint(rating));
}

int CalculateCog(const CarConfig& car, int stars, const std::vector<const DataModel::CarCardData*>& cards) {
    auto param = [&](CarParameterType type) { return CalculateCarParam(car, stars, cards, type); };
    return CalculateCog(param(CarParameterType::ENGINE_POWER), param(CarParameterType::GEARBOX), param(CarParameterType::GRIP),
                        param(CarParameterType::WEIGHT), param(CarParameterType::NITRO_POWER));
}

int GetCogMin(const DataModel::CarData& car) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    if (!stock) return 0;
    // Null entries are skipped both in the gain sum and in the combo count, so the parameters stay
    // at the low end of their ranges, scaled by the stars.
    const std::vector<const DataModel::CarCardData*> none(car.UpgradeCards.size(), nullptr);
    return CalculateCog(*stock, car.Stars, none);
}

// Takes the combo as met without looking at its brand entries, and does not test whether the car
// is active.
int GetCogMax(const CarConfig& car, int stars) {
    const CarUpgradeComboConfig* combo = nullptr;
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->CarUpgradeCardsCombo)
            if (row.model == car.id && row.stars == stars) {
                combo = &row;
                break;
            }
    // Without a combo row the model has no combo bonus at those stars.
    auto o = [combo](CarParameterType type) {
        // The same listing rule as in ComboFactor, so weight, which has no combo name of its own,
        // normally keeps the factor 1.
        if (!combo || std::find(combo->parameters.begin(), combo->parameters.end(), ComboId(type)) == combo->parameters.end())
            return 1.0f;
        return 1 + static_cast<float>(combo->effect) / 100;
    };
    // Percent to fraction: an entry of 10 gives 0.1, hence 1.1 for power, grip and nitro and 0.9
    // for gearbox and weight, matching StarFactor.
    const float t = At(car.skillsMultPerStar, stars - 1) / 100;
    // The maxima come from the skill arrays, as the rating's upper bound always has.
    const float power = o(T::ENGINE_POWER) * (1 + t) * At(car.enginePower, 1);
    // Gearbox, grip and weight come from other lists than the `gearbox`, `traction` and `mass`
    // that Range reads, so this bound need not equal the rating of a car with full cards.
    const float gearbox = o(T::GEARBOX) * (1 - t) * At(car.gearboxTime, 1);
    const float grip = o(T::GRIP) * (1 + t) * At(car.grip, 1);
    const float weight = o(T::WEIGHT) * (1 - t) * At(car.weight, 1);
    const float nitro = o(T::NITRO_POWER) * (1 + t) * At(car.nitroPower, 1);
    return CalculateCog(power, gearbox, grip, weight, nitro);
}

int GetCogMax(const DataModel::CarData& car) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    return stock ? GetCogMax(*stock, car.Stars) : 0;
}

// Rates a model with a chosen set of card ids, at the levels the player holds them. Empty ids and
// cards the player does not own are left out. An id given twice is added twice and counts twice in
// gains and combos.
int CalculateCogPlayer(const CarConfig& car, int stars, const std::vector<std::optional<std::string>>& cardIds) {
    std::vector<const DataModel::CarCardData*> cards;
    const auto user = GlobalData::UserProfile;
    if (user && user->UserProfileData)
        for (const auto& id : cardIds)
            for (const auto& card : user->UserProfileData->CarUpgradeCards)
                if (id && card.Id == id) {
                    cards.push_back(&card);
                    // Stops at the first record with this id, so duplicate records in the profile
                    // do not add to the rating.
                    break;
                }
    return CalculateCog(car, stars, cards);
}

}  // namespace CarDataExtensions
