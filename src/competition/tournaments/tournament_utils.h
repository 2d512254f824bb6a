/** @file tournament_utils.h The tournament rules every tournament dialog shares: the car rule, the stages, the part rules, the card sets and the refresh of today's records. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/event_records.h"
#include "profile/car_card_data.h"
#include "profile/car_data.h"
#include "profile/race_progress_data.h"

namespace DataModel {
struct ProfileData;
}
struct CarUpgradeCardsConfig;

namespace TournamentUtils {

/// The row whose id text is `id`; null when none is (a record may outlive its row).
const TournamentConfig* FindConfig(const std::string& id);
/// Whether the tournament admits the car: models, classes, blueprint rarity, and its cog with no
/// cards against `cogMax`. `cogMin`, the level and the losses play no part.
bool Admits(const TournamentConfig& tournament, const DataModel::CarData& car);
/// Whether the player owns a car the tournament admits.
bool CheckFreeCars(const TournamentConfig& tournament);
/// The number of stages: the shorter of the two prize arrays.
int Stages(const TournamentConfig& tournament);
/// The index of the player's current level; 0 without a profile.
int PlayerLevel();

/// The record's stored card set of the model, as long as the car's slots; a card the player no
/// longer holds, or a set too short, reads as empty slots. All empty without an entry.
DataModel::CardSet StoredSet(const DataModel::TournamentData& record, const std::string& model);
/// The car's cog at its stars with the card set.
int Cog(const DataModel::CarData& car, const DataModel::CardSet& cards);
/// The cog with a card set as shown, with what the set adds to it when it adds any: the cog
/// already holds the bonus.
std::string CogText(int cog, int bonus);

/// Whether the card row passes the tournament's `partRarity` and `partBrands`.
bool CardFits(const CarUpgradeCardsConfig& row, const TournamentConfig& tournament);
/// The player's cards of the slot's type that the tournament admits, in profile order.
std::vector<DataModel::CarCardData*> CardsForSlot(DataModel::ProfileData& profile, int slotIndex,
                                                  const TournamentConfig& tournament);

/// ", "-joined localised rarities, each coloured by its rarity colour.
std::string RarityList(const std::vector<std::string>& rarities);

/// Drops the records without a win whose tournament is not among `today`, adds one for each of
/// `today` that has none, stamps `LastTournamentUpdate` and saves.
void UpdateTournamentsData(const std::vector<const TournamentConfig*>& today);

}  // namespace TournamentUtils
