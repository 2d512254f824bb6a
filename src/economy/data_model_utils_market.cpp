/** @file data_model_utils_market.cpp League market generation and purchase. */
#include "economy/data_model_utils_market.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "economy/boosters_utils.h"
#include "economy/rewards_controller.h"
#include "economy/crate_opening_dialog_controller.h"
#include "profile/data_model_utils_cards.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/user_profile_extensions_dialogs.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_utils.h"
#include "ui/ui_controller.h"

namespace DataModelUtils {

namespace {

using DataModel::Constants::ResourceItem;

// The three crate slots are read in parallel by the layout number, 0 to 5, that Reset works out.
// Layout 1 offers crate_gold, crate_crown and crate_magic. The range check in Reset relies on six
// entries in each.
const std::array<const char*, 6> kSlot0{"crate_silver", "crate_gold", "crate_silver",
                                        "crate_gold",   "crate_silver", "crate_gold"};
const std::array<const char*, 6> kSlot1{"crate_gold", "crate_crown", "crate_magic",
                                        "crate_gold", "crate_crown", "crate_giant"};
const std::array<const char*, 6> kSlot2{"crate_market2", "crate_magic",   "crate_market1",
                                        "crate_magic",   "crate_market3", "crate_magic"};
// Indexed by position in the offer list, not by layout: 0 to 2 belong to the crates, 3 to 5 to the
// card offers.
const std::array<float, 6> kDiscount{1.0f, 0.25f, 0.4f, 0, 0, 0};

// Groups A, B and C serve the first, second and third card slot, where Reset pairs them with the
// rarities common, rare and epic. The entries are compared with a car's blueprintId, not with its
// car id.
const std::vector<std::string> kGroupA{"blueprint_d_c",   "blueprint_f_m",  "blueprint_s_wrx", "blueprint_alf_g",
                                       "blueprint_jag_xfr", "blueprint_lr_e", "blueprint_p_ca"};
const std::vector<std::string> kGroupB{"blueprint_c_c",  "blueprint_j_f",   "blueprint_b_m5",
                                       "blueprint_mb_e", "blueprint_j_srt", "blueprint_lr_rr"};
const std::vector<std::string> kGroupC{"blueprint_mb_gtr", "blueprint_a_rs7", "blueprint_b_x5m", "blueprint_mb_g",
                                       "blueprint_n_gtr",  "blueprint_p_p",   "blueprint_p_ma",  "blueprint_b_b"};

// Most blueprints given at once towards an owned car's next star. The first-car offer in CardOffer
// does not use this limit.
constexpr int kBlueprintBound = 5;

struct Offer {
    std::string id;
    int amount = 0;
};

// Compares the car's Model with a configuration car id and skips null entries in the garage.
bool Owns(const UserData& user, const std::string& model) {
    return std::any_of(user.Cars.begin(), user.Cars.end(), [&](const auto& c) { return c && c->Model == model; });
}

bool In(const std::vector<std::string>& group, const std::string& id) {
    return std::find(group.begin(), group.end(), id) != group.end();
}

// Picks a blueprint of a car the player lacks, preferring a class missing from the garage. Classes
// are tried in configuration order, and the first with an active, unowned car supplies the pick;
// if none does, any active unowned car may be drawn.
std::string NewCarOffer(const UserData& user, const Configurations& config) {
    std::set<std::string> represented;
    for (const auto& car : user.Cars)
        if (car)
            if (const auto* stock = ConfigurationsExtensions::GetStockConfiguration(*car))
                represented.insert(stock->carClass);
    // The first car's class counts as represented even with an empty garage, so the search begins
    // with other classes.
    if (const auto* first = ConfigurationsExtensions::GetFirstCarConfig(config.Cars)) represented.insert(first->carClass);

    // A null class means any class; inactive cars are left out either way.
    const auto unowned = [&](const std::string* carClass) {
        std::vector<std::string> blueprints;
        for (const auto& car : config.Cars)
            if (car.active > 0 && (!carClass || car.carClass == *carClass) && !Owns(user, car.id))
                blueprints.push_back(car.blueprintId);
        return blueprints;
    };
    for (const auto& carClass : config.CarClasses) {
        if (represented.count(carClass.id)) continue;
        if (auto blueprints = unowned(&carClass.id); !blueprints.empty()) return Extensions::GetRandom(blueprints);
    }
    return Extensions::GetRandom(unowned(nullptr));
}

// Tries four sources in turn: the first car's blueprints for an empty garage, blueprints for an
// owned car of the group, an upgrade card the player already has, then any upgrade card of the
// rarity. It reads UserProfileData without a check, so the caller must make sure it is there.
std::optional<Offer> CardOffer(UserData& user, const Configurations& config, const std::vector<std::string>& group,
                               const std::string& rarity, int cardBound) {
    const CarConfig* first = ConfigurationsExtensions::GetFirstCarConfig(config.Cars);
    // Applies only to the slot whose group holds the first car. Entry 1 of blueprintsPerStar is
    // read, hence the need for more than one entry.
    if (user.Cars.empty() && first && In(group, first->blueprintId) && first->blueprintsPerStar.size() > 1)
        return Offer{first->blueprintId, first->blueprintsPerStar[1]};

    std::vector<const CarConfig*> cars;
    for (const auto& car : user.Cars) {
        const CarConfig* stock = car ? ConfigurationsExtensions::GetStockConfiguration(*car) : nullptr;
        // Stars is the index of the next star's cost, so a car whose Stars equals the table's size
        // has nothing left to collect and is passed over.
        if (stock && car->Stars >= 0 && car->Stars < static_cast<int>(stock->blueprintsPerStar.size()) &&
            In(group, stock->blueprintId))
            cars.push_back(stock);
    }
    // An empty list has to yield null here for the upgrade cards below to get their turn.
    if (const CarConfig* stock = Extensions::GetRandom(cars)) {
        // The candidate list holds only configuration records, so the star count is looked up
        // again from the player's own car.
        int stars = 0;
        for (const auto& car : user.Cars)
            if (car && car->Model == stock->id) stars = car->Stars;
        // What is missing for the next star, held between 1 and 5. With a cost of 20, holding 17
        // offers 3, holding none offers 5, and holding 25 still offers 1.
        const int need = stock->blueprintsPerStar[static_cast<std::size_t>(stars)] -
                         UserProfileExtensions::GetResource(user, stock->blueprintId);
        return Offer{stock->blueprintId, std::clamp(need, 1, kBlueprintBound)};
    }

    std::vector<std::pair<const CarUpgradeCardsConfig*, int>> cards;  // record, level
    for (const auto& card : user.UserProfileData->CarUpgradeCards) {
        const auto* record = GetCardConfig(card.Id.value_or(""));
        const auto resource = config.Resources_dic.find(card.Id.value_or(""));
        // Levels start at 1 and level n reads entry n - 1. With five entries, levels 1 to 4
        // qualify and read entries 0 to 3.
        if (record && card.Level >= 1 && card.Level < static_cast<int>(record->cardsPerLevel.size()) &&
            resource != config.Resources_dic.end() && resource->second->rarity == rarity)
            cards.emplace_back(record, card.Level);
    }
    if (!cards.empty()) {
        const auto [record, level] = Extensions::GetRandom(cards);
        // Same sum as for blueprints, but capped by the slot's own bound. In the common slot, a
        // cost of 50 with 10 held leaves 40, offered as 35.
        const int need = record->cardsPerLevel[static_cast<std::size_t>(level - 1)] -
                         UserProfileExtensions::GetResource(user, record->id);
        return Offer{record->id, std::clamp(need, 1, cardBound)};
    }
    // Reached when no card the player has fits, so the choice widens to every "ucard" of the
    // rarity in the configuration.
    std::vector<std::string> ucards;
    for (const auto& r : config.Resources)
        if (r.type == "ucard" && r.rarity == rarity) ucards.push_back(r.id);
    const std::string picked = Extensions::GetRandom(ucards);
    const auto* record = picked.empty() ? nullptr : GetCardConfig(picked);
    // Also covers an empty pick and keeps front() below from being called on an empty table. The
    // slot then stays without an offer.
    if (!record || record->cardsPerLevel.empty()) {
        Console::Error("[DataModelUtils] market: no upgrade card of rarity " + rarity + " to offer");
        return std::nullopt;
    }
    // Uses the first level's cost and, unlike the branches above, does not subtract what the
    // player holds.
    return Offer{picked, std::clamp(record->cardsPerLevel.front(), 1, cardBound)};
}

// Turns an offer into a market item priced for the whole amount: the resource's price is for one
// unit, so 7 pieces at 50 each give a PriceAmount of 350. The discount is stored beside it and not
// applied here.
DataModel::MarketItem MakeItem(const Configurations& config, const Offer& offer, float discount) {
    DataModel::MarketItem item;
    item.MarketType = "cards";
    item.ResourceId = offer.id;
    item.ResourceAmount = offer.amount;
    item.PriceDiscount = discount;
    const auto resource = config.Resources_dic.find(offer.id);
    const std::string price = resource != config.Resources_dic.end() ? resource->second->price : std::string();
    if (price.empty()) {
        // Goods without a price are given away.
        item.PriceId = "gold";
        item.PriceAmount = 0;
    } else {
        const ResourceItem unit = ConfigurationsUtils::ParseResource(price);
        item.PriceId = unit.Id;
        // Multiplied as long long because the product can exceed int before the clamp: 100,000,000
        // times 35 is 3,500,000,000.
        item.PriceAmount = static_cast<int>(std::clamp<long long>(static_cast<long long>(unit.Amount) * offer.amount, 0,
                                                                  UserProfileExtensions::kMaxResourceAmount));
    }
    return item;
}

// --- purchase -----------------------------------------------------------------------------------

const LeagueCratesConfig* MarketCrate(const Configurations& config, const std::string& crateId) {
    // The record depends on the player's league, so without a current league there is none to
    // find. The pointer returned points into config.LeagueCrates and lasts only as long as that
    // table.
    const auto* league = LeagueUtils::GetCurrentLeague();
    if (!league) return nullptr;
    // In the league with index 3, "crate_gold" is looked up first as "crate_gold_3". Only if no
    // record has that name does the leagueIndex column decide.
    const std::string named = crateId + "_" + std::to_string(league->index);
    for (const auto& c : config.LeagueCrates)
        if (c.id == named) return &c;
    // Tables that name the league in a column of its own.
    for (const auto& c : config.LeagueCrates)
        if (c.id == crateId && c.leagueIndex == league->index) return &c;
    return nullptr;
}

// Turns a blueprint card into a concrete blueprint of its rarity, preferring cars the player
// lacks. Gives nullopt for any other card id, or when no active car uses a blueprint of that
// rarity.
std::optional<ResourceItem> ChooseBlueprint(UserData& user, const Configurations& config, const std::string& cardId) {
    std::string rarity;
    if (cardId == "card_blueprint_rare") rarity = "rare";
    else if (cardId == "card_blueprint_epic") rarity = "epic";
    else if (cardId == "card_blueprint_common") rarity = "common";
    else return std::nullopt;

    std::vector<std::string> candidates, unowned;
    for (const auto& r : config.Resources) {
        if (r.type != "blueprint" || r.rarity != rarity) continue;
        // A blueprint counts only if an active car is built from it; otherwise the player would
        // receive pieces with no use.
        const auto car = std::find_if(config.Cars.begin(), config.Cars.end(),
                                      [&](const auto& c) { return c.active > 0 && c.blueprintId == r.id; });
        if (car == config.Cars.end()) continue;
        candidates.push_back(r.id);
        if (!Owns(user, car->id)) unowned.push_back(r.id);
    }
    // Cars not yet owned go first, and always by a single piece; the larger amounts below are for
    // owned cars.
    if (!unowned.empty()) return ResourceItem(Extensions::GetRandom(unowned), 1);
    if (candidates.empty()) return std::nullopt;
    const std::string picked = Extensions::GetRandom(candidates);
    for (const auto& car : user.Cars) {
        const CarConfig* stock = car ? ConfigurationsExtensions::GetStockConfiguration(*car) : nullptr;
        if (!stock || stock->blueprintId != picked) continue;
        // For an owned car the card gives what the next star still lacks, from 1 to 5 pieces.
        if (car->Stars >= 0 && car->Stars < static_cast<int>(stock->blueprintsPerStar.size())) {
            const int need = stock->blueprintsPerStar[static_cast<std::size_t>(car->Stars)] -
                             UserProfileExtensions::GetResource(user, picked);
            return ResourceItem(picked, std::clamp(need, 1, kBlueprintBound));
        }
        // The car has no further star cost in its table, so the search ends and the card gives one
        // piece.
        break;
    }
    return ResourceItem(picked, 1);
}

}  // namespace

void Reset(DataModel::MarketData& market) {
    const auto& config = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    // CardOffer reads UserProfileData unchecked, so it is tested here, before the market is
    // touched.
    if (!config || !user || !user->UserProfileData) {
        Console::Error("[DataModelUtils] market reset needs a profile and a configuration");
        return;
    }
    market.IsUpdatedChecked = false;
    market.Updated = GameDateTime::UtcNow();
    market.NewCarBlueprintSold = false;
    market.NewCarBlueprintId = NewCarOffer(*user, *config);

    const int refresh = ConfigurationsExtensions::GetConstantInt("market_lc_refresh_time");
    // Number of refreshes that fit in 24, which is also how many layouts are in rotation: 4 gives
    // 6 and 8 gives 3. Values above 24 also come out as 0, and the next line then avoids the
    // modulo by zero.
    const int period = refresh > 0 ? 24 / refresh : 0;
    // With a refresh time of 4, generation index 14 gives 14 % 6 = 2, the third column of the slot
    // tables.
    const int layout = period == 0 ? market.ItemsGenerationIndex : market.ItemsGenerationIndex % period;

    std::vector<DataModel::MarketItem> items;
    // Below 4 there would be more than six layouts, past the end of the tables. A negative
    // generation index gives a negative layout, which is caught too. Only the crates are dropped;
    // the card offers are still made.
    if (refresh < 4 || refresh > 24 || layout < 0 || layout > 5) {
        Console::Error("[DataModelUtils] market: \"market_lc_refresh_time\" " + std::to_string(refresh) +
                       " lies outside 4..24; no crates offered");
    } else {
        items.push_back(MakeItem(*config, {kSlot0[static_cast<std::size_t>(layout)], 1}, kDiscount[0]));
        items.push_back(MakeItem(*config, {kSlot1[static_cast<std::size_t>(layout)], 1}, kDiscount[1]));
        items.push_back(MakeItem(*config, {kSlot2[static_cast<std::size_t>(layout)], 1}, kDiscount[2]));
    }
    const std::array<const std::vector<std::string>*, 3> groups{&kGroupA, &kGroupB, &kGroupC};
    const std::array<const char*, 3> rarities{"common", "rare", "epic"};
    const std::array<int, 3> cardBounds{35, 20, 15};
    // The slot number ties together group, rarity, card bound and discount, so these arrays must
    // keep the same order. A slot without an offer shortens the list instead of leaving a gap.
    for (std::size_t slot = 0; slot < 3; ++slot)
        if (auto offer = CardOffer(*user, *config, *groups[slot], rarities[slot], cardBounds[slot]))
            items.push_back(MakeItem(*config, *offer, kDiscount[3 + slot]));
    market.Items = std::move(items);

    // The index climbs to 200 and then drops to 101, so it stays bounded without returning to its
    // starting values.
    market.ItemsGenerationIndex = market.ItemsGenerationIndex + 1 >= 201 ? market.ItemsGenerationIndex - 99
                                                                         : market.ItemsGenerationIndex + 1;
    // Sent after the items and the index are in place, so listeners and the save see the new
    // state.
    EventManager::DispatchEvent("MARKET_REFRESHED");
    EventManager::DispatchEvent("SAVE_GAME");
}

// Runs in a fixed order: resolve the goods, check and take the price, mark the offer sold,
// deliver, save. The refusals all come before the charge, so a false result leaves currency and
// offer as they were.
bool TryBuy(DataModel::MarketItem& item) {
    const auto& config = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    if (item.IsSold || !config || !user || !user->UserProfileData || !item.ResourceId) return false;
    const std::string& id = *item.ResourceId;
    const auto resource = config->Resources_dic.find(id);
    if (resource == config->Resources_dic.end()) {
        Console::Error("[DataModelUtils] market offer of unknown resource " + id + " refused");
        return false;
    }
    const std::string& type = resource->second->type;

    // Resolve what the offer delivers before charging for it.
    const BoosterConfig* booster = nullptr;
    const LeagueCratesConfig* crate = nullptr;
    std::optional<ResourceItem> grant;
    if (type == "booster") {
        // A booster that is already running is refused without a message or dialog.
        if (BoostersUtils::CheckActiveBooster(id)) return false;
        for (const auto& b : config->Boosters)
            if (b.id == id) booster = &b;
        if (!booster) {
            Console::Error("[DataModelUtils] market booster " + id + " has no booster record; refused");
            return false;
        }
    } else if (type == "crate") {
        crate = MarketCrate(*config, id);
        if (!crate) {
            Console::Error("[DataModelUtils] market crate " + id + " has no record in the current league; refused");
            return false;
        }
    } else if (type == "card") {
        // The blueprint is drawn before the price check, so a purchase refused for lack of
        // currency draws afresh on the next try.
        grant = ChooseBlueprint(*user, *config, id);
        if (!grant) {
            Console::Error("[DataModelUtils] market card " + id + " has no blueprint to give; refused");
            return false;
        }
    } else {
        // Other types, such as blueprints and upgrade cards, are delivered as they stand, in the
        // amount offered.
        grant = ResourceItem(id, item.ResourceAmount);
    }

    const int price = item.PriceFinal();
    // Free offers skip the currency check and the removal altogether.
    if (price > 0) {
        const std::string priceId = item.PriceId.value_or("gold");
        // Holding exactly the price is enough: 350 held against 350 passes and leaves 0.
        if (UserProfileExtensions::GetResource(*user, priceId) < price) {
            DialogUtils::ShowAlertDialogByCurrency(priceId, price);
            return false;
        }
        UserProfileExtensions::RemoveResource(*user, priceId, price, "market", id);
    }
    // Set before delivery, so anything that looks at the offer while dialogs open or events run
    // already finds it sold.
    item.IsSold = true;

    if (booster) {
        DataModel::BoosterData data;
        data.Id = booster->id;
        // Both times start at the same moment, so the new booster has no elapsed time between
        // them.
        data.Started = data.LastUpdate = GameDateTime::UtcNow();
        user->UserProfileData->Boosters.push_back(data);
        EventManager::DispatchEvent("BOOSTER_REFRESHED");
    } else if (crate) {
        UiController* ui = UiController::InstanceIfAny();
        if (auto* dialog = ui ? ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) : nullptr)
            dialog->Initialize(*crate, "market", price > 0 ? "gold" : "ads");
        else
            Console::Error("[DataModelUtils] market crate " + crate->id + ": \"LeagueCrateOpeningDialog\" did not open");
    } else {
        // The grant is set here, since each type other than booster and crate fills it above or
        // returns. The goods are added before the dialog is requested, so they do not depend on it
        // opening.
        UserProfileExtensions::AddResource(*user, *grant, "market", "na");
        if (auto* rewards = dynamic_cast<RewardsController*>(UserProfileExtensions::ShowDialog("Rewards")))
            rewards->Initialize({*grant});
    }
    // Comes last, so the save request follows the payment, the sold mark and whatever was added to
    // the profile above.
    EventManager::DispatchEvent("SAVE_GAME");
    return true;
}

}  // namespace DataModelUtils
