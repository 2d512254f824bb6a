/** @file championship_rules.cpp Eligibility, card state, prizes by place and the garage's car for an event. */
#include "competition/championship/championship_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "config/configurations_extensions_cars.h"
#include "profile/car_data_extensions_params.h"

namespace ChampionshipRules {

namespace {

// Answers the championship's questions from the configurations and profile passed in, keeping no
// state between calls. `CarFits` tests one car and carries `IsOpen` and `OpenEventCount`;
// `EventOfKey` links the text keys of saved entries to events for the functions that look for
// ended ones. `CheckComplete` alone changes the profile. Events and prize lists are returned as
// pointers into the caller's configuration, so they must not outlive it.
bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Null when the resource is missing, and callers differ on that: `CarFits` lets such a car pass
// the rarity, `GarageCarFor` refuses it if a rarity is asked for.
const ResourceConfig* Blueprint(const Configurations& configs, const CarConfig& car) {
    const auto it = configs.Resources_dic.find(car.blueprintId);
    return it != configs.Resources_dic.end() ? it->second : nullptr;
}

// Null for a car without a model or with one the configurations don't know.
const CarConfig* Stock(const Configurations& configs, const DataModel::CarData& car) {
    if (!car.Model) return nullptr;
    const auto it = configs.Cars_dic.find(*car.Model);
    return it != configs.Cars_dic.end() ? it->second : nullptr;
}

// Strips spaces only, not tabs or line breaks; a text of spaces alone gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Each condition applies only when the event sets it: an empty list or a number below 1 leaves it
// out. Those set must all hold.
bool CarFits(const Configurations& configs, const ChampionshipConfig& event, const DataModel::CarData& car) {
    if (!event.carModels.empty() && !(car.Model && Contains(event.carModels, *car.Model))) return false;
    const CarConfig* stock = Stock(configs, car);
    if (!event.carClass.empty() && !(stock && Contains(event.carClass, stock->carClass))) return false;
    // An exact match: a value of 3 admits a car with 3 stars and refuses one with 4.
    if (event.starsMin >= 1 && car.Stars != event.starsMin) return false;
    // A car whose blueprint resource is missing is not held back by the rarity.
    if (const ResourceConfig* blueprint = stock ? Blueprint(configs, *stock) : nullptr)
        if (!event.carRarity.empty() && !Contains(event.carRarity, blueprint->rarity)) return false;
    // The cog is computed from the stock car, so an unknown model can't pass a cap. A cog equal to
    // the cap still fits.
    if (event.cogMax >= 1) {
        if (!stock) return false;
        if (CarDataExtensions::CalculateCogPlayer(*stock, car.Stars, {}) > event.cogMax) return false;
    }
    return true;
}

// One fitting car is enough; null entries are passed over, and a user without cars finds the event
// closed.
bool IsOpen(const Configurations& configs, const ChampionshipConfig& event, const UserData& user) {
    return std::any_of(user.Cars.begin(), user.Cars.end(),
                       [&](const auto& car) { return car && CarFits(configs, event, *car); });
}

const ChampionshipConfig* EventOfKey(const Configurations& configs, const std::string& key) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key has to be a number: "12" finds event 12, while "12a" and " 12" give null.
    if (error != std::errc() || end != key.data() + key.size() || key.empty()) return nullptr;
    for (const auto& row : configs.Championship)
        if (row.id == id) return &row;
    return nullptr;
}

// Returns copies of the keys, which lets `CheckComplete` erase entries while going through them.
// Entries of unknown events are left out.
std::vector<std::string> EndedEntries(const Configurations& configs, const DataModel::ProfileData& profile, int slot,
                                      DateTime lastReset) {
    std::vector<std::string> ids;
    for (const auto& [key, save] : profile.ChampionshipSave) {
        const ChampionshipConfig* event = EventOfKey(configs, key);
        // Strictly before the reset, so an entry started at that very moment belongs to the new
        // day. The start is converted to UTC, so `lastReset` must be UTC too.
        if (event && event->slot == slot && save.start.ToUniversalTime() < lastReset) ids.push_back(key);
    }
    return ids;
}

// Erases the slot's ended entries that have no time, up to the first with one, which stays and
// makes the result true. With times 0 and 12.5 in that order, the first entry goes, the second is
// kept, and `removed` is true as well, telling the caller that the profile changed.
bool CheckComplete(const Configurations& configs, DataModel::ProfileData& profile, int slot, DateTime lastReset, bool* removed) {
    bool any = false, complete = false;
    for (const std::string& key : EndedEntries(configs, profile, slot, lastReset)) {
        if (profile.ChampionshipSave[key].time > 0) {
            complete = true;
            break;
        }
        profile.ChampionshipSave.erase(key);
        any = true;
    }
    if (removed) *removed = any;
    return complete;
}

// A complete event stays complete whether or not a car fits it.
EnumChampionshipItemType CardState(bool complete, bool open) {
    if (complete) return EnumChampionshipItemType::Complete;
    return open ? EnumChampionshipItemType::Current : EnumChampionshipItemType::Next;
}

// Places count from 1 and upper bounds are inclusive: 5 gives `prize_top10`, 6 gives
// `prize_top25`, 1001 gives null.
const std::vector<std::string>* PrizesForPlace(const ChampionshipConfig& event, std::int64_t place) {
    if (place < 1) return nullptr;
    if (place == 1) return &event.prize_top1;
    if (place <= 5) return &event.prize_top10;
    if (place <= 10) return &event.prize_top25;
    if (place <= 100) return &event.prize_top100;
    if (place <= 500) return &event.prize_top500;
    if (place <= 1000) return &event.prize_top1000;
    return nullptr;
}

// The section's number is looked up as a place, so section 100 yields the list of place 100.
const std::vector<std::string>* PrizesForSection(const ChampionshipConfig& event, std::int64_t section) {
    return PrizesForPlace(event, section);
}

// Picks the first active car, in configuration order, that the user doesn't own and the event
// accepts. Stars and cog are not considered. Empty when there is none.
std::string GarageCarFor(const Configurations& configs, const ChampionshipConfig& event, const UserData& user) {
    for (const CarConfig& car : configs.Cars) {
        if (car.active < 1) continue;
        const bool owned = std::any_of(user.Cars.begin(), user.Cars.end(),
                                       [&](const auto& c) { return c && c->Model && *c->Model == car.id; });
        if (owned) continue;
        // Named models decide alone; class and rarity are then not looked at.
        if (!event.carModels.empty()) {
            if (Contains(event.carModels, car.id)) return car.id;
            continue;
        }
        const bool classFits = event.carClass.empty() || Contains(event.carClass, car.carClass);
        const ResourceConfig* blueprint = Blueprint(configs, car);
        const bool rarityFits = event.carRarity.empty() || (blueprint && Contains(event.carRarity, blueprint->rarity));
        if (classFits && rarityFits) return car.id;
    }
    return {};
}

// Works in whole minutes: 6 hours and 30 seconds into a 24-hour span is 360 / 1440 = 0.25. An
// empty or reversed span gives 0, which also avoids dividing by zero.
float Fraction(DateTime from, DateTime to, DateTime now) {
    const auto minutes = [](TimeSpan span) { return static_cast<double>(span.Ticks / TimeSpan::TicksPerMinute); };
    const double total = minutes(to - from);
    if (total <= 0) return 0;
    return static_cast<float>(std::clamp(minutes(now - from) / total, 0.0, 1.0));
}

std::string FormatTime(double seconds, const std::string& unit) {
    // Rounds to milliseconds before splitting, so 59.9996 carries over to "60.000" instead of
    // printing four decimals. Negative or non-finite input becomes "00.000", and seconds run past
    // 60 without minutes.
    const long long ms = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds * 1000.0) : 0;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld.%03lld", ms / 1000, ms % 1000);
    const std::string word = Trimmed(unit);
    return word.empty() ? std::string(buffer) : std::string(buffer) + " " + word;
}

int OpenEventCount(const Configurations& configs, const std::vector<const ChampionshipConfig*>& events,
                   const UserData& user) {
    const auto* profile = user.UserProfileData.get();
    int count = 0;
    for (const ChampionshipConfig* event : events) {
        if (!event) continue;
        // Any saved entry takes the event out of the count, even one from before the last reset.
        if (profile && profile->ChampionshipSave.contains(std::to_string(event->id))) continue;
        if (IsOpen(configs, *event, user)) ++count;
    }
    return count;
}

// The same test as `EndedEntries` but over all slots, stopping at the first match.
bool HasEndedEntry(const Configurations& configs, const DataModel::ProfileData& profile, DateTime lastReset) {
    for (const auto& [key, save] : profile.ChampionshipSave)
        if (EventOfKey(configs, key) && save.start.ToUniversalTime() < lastReset) return true;
    return false;
}

}  // namespace ChampionshipRules
