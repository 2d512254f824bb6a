/** @file crates_utils.cpp A prize turned into a crate and opened, or credited and shown. */
#include "economy/crates_utils.h"

#include <algorithm>
#include <vector>

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "config/league_records.h"
#include "config/resource_constants.h"
#include "config/resource_records.h"
#include "core/console.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/rewards_controller.h"
#include "engine/random.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace CratesUtils {

namespace {

using DataModel::Constants::ResourceItem;
using RC = DataModel::Constants::ResourceIdConstants;

// The row every card prize is copied from. Without it in LeagueCrates, card prizes open nothing.
constexpr const char* kCardsCrate = "crate_cards_0";

// None marks a prize that is no card and goes on to the crate or credit branch.
enum class CardKind { None, Any, Blueprints, Parts };

bool Contains(const std::array<std::string_view, 4>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// Which pools a card prize keeps, and whether it cuts them to its rarity.
CardKind KindOf(const std::string& id, bool& byRarity) {
    // The flag stays false for the three general ids, which keep the pools whole, and is set back
    // to false when the id is no card at all.
    byRarity = false;
    if (id == RC::CARD) return CardKind::Any;
    if (id == RC::CARD_BLUEPRINT) return CardKind::Blueprints;
    if (id == RC::CARD_PART) return CardKind::Parts;
    byRarity = true;
    if (Contains(RC::CARD_ALL_RARITY, id)) return CardKind::Any;
    if (Contains(RC::CARD_BLUEPRINT_ALL_RARITY, id)) return CardKind::Blueprints;
    if (Contains(RC::CARD_PART_ALL_RARITY, id)) return CardKind::Parts;
    byRarity = false;
    return CardKind::None;
}

// Gives an empty text for an id the resources do not know. An entry without a colon is taken
// whole, since find then gives npos.
std::string Rarity(const Configurations& config, const std::string& entry) {
    // Pool entries may carry an amount ("id:2"): the rarity is the id's.
    const std::string id = entry.substr(0, entry.find(':'));
    const auto it = config.Resources_dic.find(id);
    return it == config.Resources_dic.end() ? std::string() : it->second->rarity;
}

// Keeps the order of the pool and the entries as written, amount included.
std::vector<std::string> OfRarity(const Configurations& config, const std::vector<std::string>& pool,
                                  const std::string& rarity) {
    std::vector<std::string> kept;
    for (const auto& entry : pool)
        if (Rarity(config, entry) == rarity) kept.push_back(entry);
    return kept;
}

// The pointer leads into the configuration's own list; callers copy the row before changing it.
const LeagueCratesConfig* RowById(const Configurations& config, const std::string& id) {
    for (const auto& row : config.LeagueCrates)
        if (row.id == id) return &row;
    return nullptr;
}

// With a type, the first row of that type in the league, or null. Without one, a random row of the
// league, or null when the league has none.
const LeagueCratesConfig* CrateRow(const Configurations& config, const std::string& type, int leagueIndex) {
    std::vector<const LeagueCratesConfig*> league;
    for (const auto& row : config.LeagueCrates)
        if (row.leagueIndex == leagueIndex) {
            if (!type.empty() && row.type == type) return &row;
            league.push_back(&row);
        }
    if (!type.empty() || league.empty()) return nullptr;
    // The upper bound of the draw is exclusive, so the size itself is never an index.
    return league[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(league.size())))];
}

/// The crate type a prize id names; empty for the bare "crate", which is any crate of the league.
std::string CrateType(std::string id) {
    // Takes out every "crate_", six characters at a time: "crate_gold" becomes "gold". The bare
    // "crate" has no underscore, passes unchanged and is turned into the empty text on the next
    // line.
    for (std::size_t at; (at = id.find("crate_")) != std::string::npos;) id.erase(at, 6);
    return id == "crate" ? std::string() : id;
}

/// Whether the dialog opened: it rolls and credits the crate as it is initialised.
bool Open(LeagueCratesConfig crate, const std::string& eventFrom, const std::string& eventPrice) {
    // The crate comes by value, so the caller can move its changed copy in. A missing UI or dialog
    // is logged and reported as false, and the callers then return an empty text.
    UiController* ui = UiController::InstanceIfAny();
    auto* dialog = ui ? ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG)
                      : nullptr;
    if (!dialog) {
        Console::Error("[CratesUtils] \"LeagueCrateOpeningDialog\" did not open: the crate \"" + crate.id +
                       "\" stays unopened");
        return false;
    }
    dialog->Initialize(crate, eventFrom, eventPrice);
    return true;
}

}  // namespace

// Three ways out, tried in order: a card prize, a crate prize, then a plain credit. The first two
// leave the granting to the dialog, so this function must not credit them as well.
std::string GenerateCratePrizeAndShowDialog(const std::string& prizeStr, const LeagueConfig* leagueConfig,
                                            const std::string& eventFrom, const std::string& eventPrice,
                                            const std::optional<std::string>& money) {
    const auto& user = GlobalData::UserProfile;
    const auto& config = GlobalData::Configurations;
    if (!user || !config) return {};
    std::vector<ResourceItem> parsed;
    ConfigurationsUtils::ParseResource(prizeStr, &parsed);
    if (parsed.empty()) {
        // The parser has logged what was wrong; callers keep a prize that paid nothing.
        Console::Warning("[CratesUtils] The prize \"" + prizeStr + "\" does not read: nothing is granted");
        return {};
    }
    // Only the first item of the text counts; further ones are ignored.
    const ResourceItem prize = parsed.front();
    const auto resource = config->Resources_dic.find(prize.Id);
    // Stays null for an id without a resource row, which rules out the crate branch but not the
    // other two.
    const ResourceConfig* res = resource == config->Resources_dic.end() ? nullptr : &*resource->second;

    // Only gold or silver is taken from the money text; another resource leaves both at 0. The two
    // crate branches add these amounts to what the row already holds.
    int extraSilver = 0, extraGold = 0;
    if (money && !money->empty()) {
        const ResourceItem extra = ConfigurationsUtils::ParseResource(*money);
        if (extra.Id == RC::GOLD) extraGold = extra.Amount;
        if (extra.Id == RC::SILVER) extraSilver = extra.Amount;
    }

    bool byRarity = false;
    const CardKind kind = KindOf(prize.Id, byRarity);
    if (kind != CardKind::None) {
        const LeagueCratesConfig* row = RowById(*config, kCardsCrate);
        if (!row) {
            Console::Error(std::string("[CratesUtils] no LeagueCrates row \"") + kCardsCrate + "\": the card prize \"" +
                           prizeStr + "\" opens nothing");
            return {};
        }
        // Pools, amounts and money are changed below, so the work is done on a copy; writing to
        // the row would alter every later card prize.
        LeagueCratesConfig crate = LeagueCratesConfig::Copy(*row);
        const std::string rarity = res ? res->rarity : "";
        if (byRarity) {
            // Filters from the row's pools into the copy. A prize of one rarity and one kind is
            // cut twice: here by rarity, then below by emptying the other pool.
            crate.blueprintsPool = OfRarity(*config, row->blueprintsPool, rarity);
            crate.partsPool = OfRarity(*config, row->partsPool, rarity);
        }
        if (kind == CardKind::Blueprints) crate.partsPool = {};
        if (kind == CardKind::Parts) crate.blueprintsPool = {};
        // The prize's amount is the number of cards to roll. The row's own guarantees go, because
        // the roll may top a guaranteed rarity up beyond that number: a prize of 3 cards could
        // otherwise end with more.
        crate.cardsTotalAmount = prize.Amount;
        crate.cardsGuaranty = {};
        crate.money += extraSilver;
        crate.gold += extraGold;
        return Open(std::move(crate), eventFrom, eventPrice) ? prize.Id : std::string();
    }

    if (res && res->type == "crate") {
        const LeagueConfig* league = leagueConfig ? leagueConfig : LeagueUtils::GetCurrentLeague();
        // League 1 stands in when neither the caller nor the profile's current league gives one.
        const int leagueIndex = league ? league->index : 1;
        const std::string type = CrateType(prize.Id);
        const LeagueCratesConfig* row = CrateRow(*config, type, leagueIndex);
        if (!row) {
            Console::Error("[CratesUtils] no LeagueCrates row of type \"" + type + "\" in league " +
                           std::to_string(leagueIndex) + ": the crate prize \"" + prizeStr + "\" opens nothing");
            return {};
        }
        LeagueCratesConfig crate = LeagueCratesConfig::Copy(*row);
        crate.money += extraSilver;
        crate.gold += extraGold;
        // The id is read from the row, as the copy has been moved away by then.
        return Open(std::move(crate), eventFrom, eventPrice) ? row->id : std::string();
    }

    // Credited before the dialog is asked for, so the player has the prize even when no UI shows
    // it. A prize of 50 "gold" returns "gold_50".
    UserProfileExtensions::AddResource(*user, prize, eventFrom, "na");
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize({prize});
    return prize.Id + "_" + std::to_string(prize.Amount);
}

}  // namespace CratesUtils
