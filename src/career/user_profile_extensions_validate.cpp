/** @file user_profile_extensions_validate.cpp Profile repair, the wipe of an old profile, and the first car. */
#include "career/user_profile_extensions_validate.h"

#include <algorithm>

#include "career/series_utils.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/resource_constants.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "garage/rules/car_data_extensions_validate.h"
#include "profile/data_model_utils_cards.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "state/global_data.h"

namespace UserProfileExtensions {

namespace {

void Save() { EventManager::DispatchEvent("SAVE_GAME"); }

// Returns the first avatar of the flag group in table order, or null without a configuration or
// such an avatar. The pointer leads into the loaded Avatars table, so it must not be kept once the
// configuration is replaced.
const AvatarConfig* FirstFlag() {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& a : config->Avatars)
        if (a.group == AvatarConfig::FLAG_GROUP) return &a;
    return nullptr;
}

// An unset flag and an empty string both count as missing.
bool FlagMissing(const DataModel::ProfileData& p) { return !p.Flag || p.Flag->empty(); }

// Another car list or profile may be the loaded one; the rules of other features read that.
void Wipe(UserData& profile, const Configurations& config) {
    const auto old = profile.UserProfileData;
    auto fresh = std::make_shared<DataModel::ProfileData>();
    fresh->Created = GameDateTime::UtcNow();
    if (old) {
        // The server knows the player by these; losing them would bind the next online resume
        // to a new identity and wipe again.
        fresh->IdRelease = old->IdRelease;
        fresh->IdDebug = old->IdDebug;
        fresh->SocialAccounts = old->SocialAccounts;
    }
    // The new record has to be in place before AddFirstCar runs, because that function writes
    // ActiveCarModel through profile.UserProfileData.
    profile.UserProfileData = fresh;
    for (const auto& row : config.ResourcesDefault)
        AddResource(*fresh, row.id, row.amount, "UserData.Validate()", "na");
    // The car list is emptied before AddFirstCar, so the first car becomes the sole one. If the
    // configuration has no first car, the profile is left with none.
    profile.Cars.clear();
    profile.lastActiveCar.reset();
    AddFirstCar(profile);
}

// Adds the active offers whose condition already holds, while OnProfileResourceChanged does the
// same when a balance changes. A condition has three parts: resource, operator and threshold. Rows
// with fewer parts or an unreadable threshold are skipped, and an offer already held is not added
// twice, so repeated validation is harmless.
void CheckOffers(UserData& profile, const Configurations& config) {
    auto& data = *profile.UserProfileData;
    for (const auto& offer : config.Offers) {
        if (offer.active <= 0) continue;
        const auto& held = data.Bank.SpecialOffers;
        if (std::any_of(held.begin(), held.end(), [&](const auto& o) { return o.Id == offer.id; })) continue;
        if (offer.condition.size() < 3) continue;
        const auto threshold = ConfigText::ParseInt(offer.condition[2]);
        if (!threshold) continue;
        const int amount = data.GetResource(offer.condition[0]);
        const std::string& op = offer.condition[1];
        // Both comparisons are strict: with ">" and a threshold of 100, a balance of 100 does not
        // qualify and 101 does. Any other operator matches nothing.
        if ((op == ">" && *threshold < amount) || (op == "<" && amount < *threshold))
            data.Bank.SpecialOffers.push_back(DataModelUtils::CreateSpecialOfferData(offer));
    }
}

// Earlier builds misread the season null day and saved season numbers near 26,400 into the
// records; a season the game clock has not reached is reset as a new player's.
bool ResetUnreachedSeasons(DataModel::ProfileData& p) {
    const int current = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
    const auto& r = p.SeasonRecords;
    int highest = r.LastUpdated;
    for (const auto* list : {&r.GarageCogParticipated, &r.CarCogParticipated, &r.LeaguePointsParticipated,
                             &r.ChampPointsParticipated, &r.ExperienceParticipated, &r.PvpParticipated})
        for (int n : *list) highest = std::max(highest, n);
    // One number past the current season condemns the whole record. With a current season of 120,
    // a highest of 120 is kept, while a single 121 in any of the six lists resets them all.
    if (highest <= current) return false;
    Console::Warning("[UserProfileExtensions] the season records name season " + std::to_string(highest) +
                     ", beyond the current season " + std::to_string(current) + ": reset as a new player's");
    // LastUpdated returns to its default as well. RefreshSeasonRankings writes the current number
    // later if the two differ.
    p.SeasonRecords = DataModel::SeasonRecordsData{};
    return true;
}

// Balances, contract sums and market prices never go below 0 in play; a save that holds one
// (edited, or from a faulty build) must not make a player pay for a refund or owe chips.
bool RepairNegativeAmounts(DataModel::ProfileData& p) {
    bool changed = false;
    const auto repair = [&changed](int& amount, const std::string& what) {
        if (amount >= 0) return;
        Console::Warning("[UserProfileExtensions] " + what + " holds " + std::to_string(amount) + ": read as 0");
        amount = 0;
        changed = true;
    };
    for (auto& [id, amount] : p.Resources) repair(amount, "resource " + id);
    for (auto& contract : p.Contracts) repair(contract.sum, "the sum of contract " + std::to_string(contract.contractId));
    for (std::size_t i = 0; i < p.LeagueMarket.Items.size(); ++i) {
        auto& item = p.LeagueMarket.Items[i];
        const float discount = item.PriceDiscount;
        // Limits the discount to 0 through 1: -0.2 becomes 0, 1.5 becomes 1 and 0.3 stays. NaN
        // fails the >= test and becomes 0, and since NaN equals nothing, the comparison below
        // still sees a change.
        const float clamped = discount >= 0 ? std::min(discount, 1.0f) : 0.0f;  // NaN too
        if (clamped == discount) continue;
        Console::Warning("[UserProfileExtensions] the discount of market item " + std::to_string(i) + " is " +
                         std::to_string(discount) + ": read as " + std::to_string(clamped));
        item.PriceDiscount = clamped;
        changed = true;
    }
    return changed;
}

}  // namespace

void Validate(UserData& profile) { Validate(profile, RunningClientVersion()); }

void Validate(UserData& profile, int clientVersion) {
    const auto& config = GlobalData::Configurations;
    if (!profile.UserProfileData || !config) {
        Console::Error("[UserProfileExtensions] validation needs a profile and a configuration");
        return;
    }
    bool changed = false;
    // The |= operator evaluates its right side even when changed is already true, so every car
    // gets validated. A short-circuiting || would stop at the first repaired one.
    for (const auto& car : profile.Cars)
        if (car) changed |= CarDataExtensions::Validate(*car);

    auto& resources = profile.UserProfileData->Resources;
    if (config->Resources.empty()) {
        // A configuration without resources would take every amount the player has.
        Console::Error("[UserProfileExtensions] the configuration lists no resources; none removed");
    } else {
        // erase returns the next element, so the iterator advances by ++ only when nothing was
        // removed.
        for (auto it = resources.begin(); it != resources.end();) {
            if (config->Resources_dic.find(it->first) == config->Resources_dic.end()) {
                Console::Warning("[UserProfileExtensions] resource " + it->first + " (" + std::to_string(it->second) +
                                 ") is not in the configuration: removed");
                it = resources.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }

    if (FlagMissing(*profile.UserProfileData))
        if (const auto* flag = FirstFlag()) {
            profile.UserProfileData->Flag = flag->name;
            EventManager::DispatchEvent("AVATAR_CHANGED");
        }

    // This reference and the one to Resources point into the current ProfileData. Wipe replaces
    // that object, so neither may be used after the version check below; later code reads through
    // profile.UserProfileData again.
    auto& active = profile.UserProfileData->ActiveCarModel;
    if ((!active || active->empty()) && !profile.Cars.empty() && profile.Cars.front()) {
        active = profile.Cars.front()->Model;
        changed = true;
    }

    // The wipe is considered just once per newer client, as the version is stamped afterwards, on
    // the fresh record too. With client 120 and a wipe limit of 110, a profile saved by 100 starts
    // again, one saved by 115 is kept, and both end at 120.
    if (profile.UserProfileData->LastGameClientVersion < clientVersion) {
        const int wipeBelow = ConfigurationsExtensions::GetConstantInt("wipeGameClientVersion");
        if (profile.UserProfileData->LastGameClientVersion < wipeBelow) {
            Console::Warning("[UserProfileExtensions] profile of client version " +
                             std::to_string(profile.UserProfileData->LastGameClientVersion) + " is older than " +
                             std::to_string(wipeBelow) + ": starting again");
            Wipe(profile, *config);
        }
        profile.UserProfileData->LastGameClientVersion = clientVersion;
        changed = true;
    }

    changed |= ResetUnreachedSeasons(*profile.UserProfileData);
    changed |= RepairNegativeAmounts(*profile.UserProfileData);
    CheckOffers(profile, *config);

    // Checked a second time because a wipe creates a new record without a flag, after the first
    // check has run.
    if (FlagMissing(*profile.UserProfileData))
        if (const auto* flag = FirstFlag()) profile.UserProfileData->Flag = flag->name;

    auto& data = *profile.UserProfileData;
    // Compared in UTC against the latest day reset. The save in this branch also covers any
    // repairs made above, so one call requests at most one save here.
    if (data.NewCarsPerDayReceivedUpdated.ToUniversalTime() < GameDateTime::GetLastDayResetTime()) {
        data.NewCarsPerDayReceived = 0;
        data.NewCarsPerDayReceivedUpdated = GameDateTime::UtcNow();
        Save();
    } else if (changed) {
        Save();
    }
}

// Dispatches no SAVE_GAME itself; when it runs as part of a wipe, Validate does so at its end.
// Without a first car or a profile it changes nothing.
void AddFirstCar(UserData& profile) {
    const auto& config = GlobalData::Configurations;
    const CarConfig* first = config ? ConfigurationsExtensions::GetFirstCarConfig(config->Cars) : nullptr;
    if (!first || !profile.UserProfileData) {
        Console::Error("[UserProfileExtensions] no first car: the Cars table is empty");
        return;
    }
    auto car = ConfigurationsExtensions::ToCarData(*first, GameDateTime::UtcNow().ToTimePoint());
    if (!car) return;
    profile.Cars.push_back(car);
    SeriesUtils::ResetAll();
    // The active car is recorded twice, as this mark on the car and as ActiveCarModel in the
    // profile, and both have to name the same car.
    car->IsActive = true;
    CarDataExtensions::Validate(*car);
    profile.UserProfileData->ActiveCarModel = car->Model;
    UpdateAchievementsFinalProgress(*profile.UserProfileData, DataModel::Constants::MissionsIdsConstants::CARS, 1);
    SeriesUtils::ValidateCarPrizes();
}

}  // namespace UserProfileExtensions
