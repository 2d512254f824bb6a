/** @file tournament_utils.cpp The car rule, the stages, the part rules, the card sets and the refresh of today's records. */
#include "competition/tournaments/tournament_utils.h"

#include <algorithm>
#include <cstdio>

#include "config/car_records.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/rarity_utils.h"
#include "core/event_manager.h"
#include "profile/car_data_extensions_params.h"
#include "profile/data_model_utils_cards.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace TournamentUtils {

namespace {

// Answers the questions the tournament screens share: which cars may enter, which cards fit a
// slot, how many stages there are and what cog a car reaches. In the rules an empty list means no
// limit, so the filters test for empty before they call Holds. Where the configuration or profile
// is not loaded, the lookups fall back to null, false, 0 or an empty set. UpdateTournamentsData is
// the one that writes: it trims and fills the profile's records, then asks for a save.
bool Holds(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Ids are compared as text, the form the records store. The pointer leads into the loaded
// configuration and lasts no longer than it does.
const TournamentConfig* FindConfig(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->Tournament)
        if (std::to_string(row.id) == id) return &row;
    return nullptr;
}

// A car without a stock configuration is refused. The cog is taken with stars but without cards
// and checked only against the upper limit: with cogMax 500, a car at 500 passes and one at 501
// does not, while a cogMax of 0 sets no limit. A car below cogMin still passes here.
bool Admits(const TournamentConfig& tournament, const DataModel::CarData& car) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    if (!stock) return false;
    if (!tournament.carModels.empty() && !Holds(tournament.carModels, car.Model.value_or(""))) return false;
    if (!tournament.carClass.empty() && !Holds(tournament.carClass, stock->carClass)) return false;
    const ResourceConfig* blueprint = nullptr;
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->Resources)
            if (row.id == stock->blueprintId) blueprint = &row;
    if (blueprint && !tournament.carRarity.empty() && !Holds(tournament.carRarity, blueprint->rarity)) return false;
    return tournament.cogMax < 1 || CarDataExtensions::CalculateCogPlayer(*stock, car.Stars, {}) <= tournament.cogMax;
}

bool CheckFreeCars(const TournamentConfig& tournament) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return false;
    return std::any_of(user->Cars.begin(), user->Cars.end(),
                       [&tournament](const auto& car) { return car && Admits(tournament, *car); });
}

// The shorter list decides, so an index below the result is valid in both: 12 silver prizes and 10
// card prizes give 10 stages.
int Stages(const TournamentConfig& tournament) {
    return static_cast<int>(std::min(tournament.prizeSilver.size(), tournament.prizeCardsAmount.size()));
}

int PlayerLevel() {
    const auto& user = GlobalData::UserProfile;
    const PlayerLevelConfig* level = user ? ConfigurationsExtensions::GetLevelCurrent(*user) : nullptr;
    return level ? level->index : 0;
}

// Returns one entry per slot, whatever was stored: a shorter list leaves the rest empty and a
// longer one is cut. A stored card that the player no longer owns leaves its slot empty, so the
// set never names a missing card.
DataModel::CardSet StoredSet(const DataModel::TournamentData& record, const std::string& model) {
    DataModel::CardSet set(DataModel::CarData::kSlotCount);
    const auto it = record.UsedUCards.find(model);
    if (it == record.UsedUCards.end()) return set;
    const auto& user = GlobalData::UserProfile;
    for (std::size_t i = 0; i < set.size() && i < it->second.size(); ++i) {
        const auto& id = it->second[i];
        if (!id || id->empty() || !user || !user->UserProfileData) continue;
        const auto& owned = user->UserProfileData->CarUpgradeCards;
        if (std::any_of(owned.begin(), owned.end(), [&id](const auto& card) { return card.Id == id; })) set[i] = id;
    }
    return set;
}

std::string CogText(int cog, int bonus) {
    if (bonus == 0) return std::to_string(cog);
    return LocalizationManager::Get("tournament_cog_with_cards", {std::to_string(cog), std::to_string(bonus)});
}

int Cog(const DataModel::CarData& car, const DataModel::CardSet& cards) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    return stock ? CarDataExtensions::CalculateCogPlayer(*stock, car.Stars, cards) : 0;
}

bool CardFits(const CarUpgradeCardsConfig& row, const TournamentConfig& tournament) {
    if (!tournament.partRarity.empty() && !Holds(tournament.partRarity, row.rarity)) return false;
    return tournament.partBrands.empty() || Holds(tournament.partBrands, row.brand);
}

// The pointers lead into the profile's own card list, so use them before cards are added or
// removed. Cards without an id or a configuration row are skipped.
std::vector<DataModel::CarCardData*> CardsForSlot(DataModel::ProfileData& profile, int slotIndex,
                                                  const TournamentConfig& tournament) {
    const std::string type = CarUpgradeCardsConfig::GetSlotType(slotIndex);
    std::vector<DataModel::CarCardData*> cards;
    for (auto& card : profile.CarUpgradeCards) {
        const CarUpgradeCardsConfig* row = card.Id ? DataModelUtils::GetCardConfig(*card.Id) : nullptr;
        if (row && row->type == type && CardFits(*row, tournament)) cards.push_back(&card);
    }
    return cards;
}

std::string RarityList(const std::vector<std::string>& rarities) {
    std::string list;
    for (std::size_t i = 0; i < rarities.size(); ++i) {
        const engine::Color32 c = RarityUtils::GetRarityColor(rarities[i]);
        // Six hex digits and the terminator: red 255, green 128, blue 0 gives FF8000.
        char hex[7];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
        list += (i == 0 ? "" : ", ") + std::string("<color=#") + hex + ">" + LocalizationManager::Get(rarities[i]) + "</color>";
    }
    return list;
}

void UpdateTournamentsData(const std::vector<const TournamentConfig*>& today) {
    auto* p = GlobalData::Profile();
    if (!p) return;
    p->LastTournamentUpdate = GameDateTime::UtcNow();
    auto offered = [&today](const std::optional<std::string>& id) {
        return std::any_of(today.begin(), today.end(),
                           [&id](const TournamentConfig* t) { return t && std::to_string(t->id) == id.value_or(""); });
    };
    auto& records = p->SeriesTournaments;
    // Goes from the end so that an erase shifts only entries already visited. A record with
    // progress of 1 or more stays even when its tournament is not offered today.
    for (std::size_t i = records.size(); i-- > 0;)
        if (records[i].Progress < 1 && !offered(records[i].TournamentID)) records.erase(records.begin() + static_cast<long>(i));
    for (const TournamentConfig* t : today) {
        if (!t) continue;
        const std::string id = std::to_string(t->id);
        // A record that exists is left as it is, so a second refresh neither resets progress nor
        // adds a duplicate. Adding and erasing can move the records, so pointers into the list
        // must be taken again afterwards.
        if (std::none_of(records.begin(), records.end(), [&id](const auto& r) { return r.TournamentID == id; })) {
            DataModel::TournamentData record;
            record.TournamentID = id;
            records.push_back(record);
        }
    }
    EventManager::DispatchEvent("SAVE_GAME");
}

}  // namespace TournamentUtils
