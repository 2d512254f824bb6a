/** @file entry_chain_rules.h What the championship and PvP entry chain decides without its views: the cars offered, the cog rules, the cards offered, the splashes and the result texts. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/configurations.h"
#include "profile/car_card_data.h"
#include "profile/car_data.h"
#include "profile/user_data.h"
#include "ui/splash_screen_type.h"

struct PvpSlot;

namespace EntryChainRules {

/// A car offered by the championship's car selection, with the cog of its stars and no card.
struct OfferedCar {
    std::shared_ptr<DataModel::CarData> car;
    int cogBase = 0;
    bool owned = false;
};

/// The cog of the car's stock model at its stars with every slot empty; 0 for an unknown model.
int BaseCog(const Configurations& configs, const DataModel::CarData& car);

/// The profile's cars the event admits, the first of each model, in profile order.
std::vector<OfferedCar> OwnedCars(const Configurations& configs, const ChampionshipConfig& event, const UserData& user);
/// Fresh records of the active rows of `Cars` whose model the player does not own, in table
/// order, that the event admits whatever their stars.
std::vector<OfferedCar> OtherCars(const Configurations& configs, const ChampionshipConfig& event, const UserData& user);
/// By base cog rising, ties in the order given.
void SortForList(std::vector<OfferedCar>& cars);
/// The list form's order: owned then others, sorted for the list.
std::vector<OfferedCar> ListOrder(const Configurations& configs, const ChampionshipConfig& event, const UserData& user);
/// The list form's first selection: the last owned car of the order, else the first; -1 for none.
int ListSelection(const std::vector<OfferedCar>& cars);

/// cog >= cogMin when cogMin > 0, and cog <= cogMax when cogMax > 0.
bool ChampionshipCanStart(const ChampionshipConfig& event, int cog);
/// "MIN 400" / "MAX 600", empty without that bound.
std::string MinText(const ChampionshipConfig& event);
std::string MaxText(const ChampionshipConfig& event);

/// Whether an owned card's row passes the event's rarity and brand lists (none for PvP).
bool CardFits(const CarUpgradeCardsConfig& row, const ChampionshipConfig* event);
/// The player's cards of the slot's type that the event admits, in profile order; an id no row
/// knows is left out.
std::vector<DataModel::CarCardData*> CardsForSlot(DataModel::ProfileData& profile, int slotIndex,
                                                  const ChampionshipConfig* event);
/// Shown level falling, rarer first, lower brand `sortIndex` first (stable); with `first` set,
/// the card of that id leads.
void OrderCards(std::vector<DataModel::CarCardData*>& cards, const std::optional<std::string>& first);

/// The championship's loading splash by `raceType`: the crowd series panel for "crowdrace" and
/// "dragnrace", the drag series panel for any other.
SplashScreenType ChampionshipSplash(std::string_view raceType);
/// The PvP loading splash by the slot's race kind name (empty reads "GhostRaces").
SplashScreenType PvpSplash(const std::optional<std::string>& raceType);

/// A result time in total seconds with milliseconds and the unit, "61.200 s"; a time that is not
/// finite or below 0 reads as 0.
std::string TimeText(double seconds, const std::string& unit);
/// "+" for a slower run, "-" otherwise, then the difference as `TimeText`.
std::string DeltaText(double delta, const std::string& unit);

}  // namespace EntryChainRules
