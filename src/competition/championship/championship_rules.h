/** @file championship_rules.h What the daily championship decides without its views: who may enter, what a card shows, what a place pays. */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "competition/championship/enum_championship_item_type.h"
#include "config/configurations.h"
#include "core/date_time.h"
#include "profile/car_data.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"

namespace ChampionshipRules {

/// The place sections: the leader board's titles and the prize tiers.
inline constexpr std::int64_t topItemsSections[6]{1, 5, 10, 100, 500, 1000};

/// Whether the car passes the event's model, class, stars, blueprint rarity and stock COG tests.
bool CarFits(const Configurations& configs, const ChampionshipConfig& event, const DataModel::CarData& car);
/// Whether some owned car fits.
bool IsOpen(const Configurations& configs, const ChampionshipConfig& event, const UserData& user);

/// The event a save key names (its decimal id), or none.
const ChampionshipConfig* EventOfKey(const Configurations& configs, const std::string& key);
/// The save keys of ended entries (started before `lastReset`) of events of `slot`, in save order.
std::vector<std::string> EndedEntries(const Configurations& configs, const DataModel::ProfileData& profile, int slot,
                                      DateTime lastReset);
/// Walks the ended entries of the slot: those without a time before the first with one are
/// removed. True when an ended entry with a time was found; `removed` tells whether any went.
bool CheckComplete(const Configurations& configs, DataModel::ProfileData& profile, int slot, DateTime lastReset, bool* removed);
/// Complete, Current or Next, as the card shows it (after `CheckComplete`).
EnumChampionshipItemType CardState(bool complete, bool open);

/// The event's prize texts for a place; none below 1 and above 1000.
const std::vector<std::string>* PrizesForPlace(const ChampionshipConfig& event, std::int64_t place);
/// The prize list of a section title (1, 5, 10, 100, 500, 1000).
const std::vector<std::string>* PrizesForSection(const ChampionshipConfig& event, std::int64_t section);

/// The model the garage opens on for an event: the first active car of `Cars` the player does
/// not own that the event admits; empty when none.
std::string GarageCarFor(const Configurations& configs, const ChampionshipConfig& event, const UserData& user);

/// The part of [from, to] gone at `now`, by whole minutes, within 0 and 1.
float Fraction(DateTime from, DateTime to, DateTime now);

/// A run time in total seconds and milliseconds: "75.500" and the unit word (trimmed); below 0
/// reads as 0.
std::string FormatTime(double seconds, const std::string& unit);

/// The hub counter: current events without a save entry that some owned car fits.
int OpenEventCount(const Configurations& configs, const std::vector<const ChampionshipConfig*>& events,
                   const UserData& user);
/// Whether some save entry names an event and started before the last reset.
bool HasEndedEntry(const Configurations& configs, const DataModel::ProfileData& profile, DateTime lastReset);

}  // namespace ChampionshipRules
