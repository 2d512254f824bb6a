/** @file configuration_checks.cpp Constant values and resource strings of a document, checked at load. */
#include "config/configuration_checks.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/constant_config_type.h"
#include "config/constant_forms.h"
#include "config/resource_string.h"
#include "config/text_parse.h"
#include "core/console.h"

using DataModel::Constants::ConstantKind;
using DataModel::Constants::kConstantCatalogue;

namespace ConfigurationChecks {

namespace {

// Checks a loaded Configurations and stops at the first value that does not fit, with a
// ConfigurationException naming the table, record and key. The functions only read the tables, but
// most rely on a stage of the load: CheckConstantValues reads the Constants list, which Optimize
// empties, while the reference check and the missing-constant report read Constants_dic, which
// Optimize fills. Resource strings go through ParseResourceString together with the configuration,
// and CheckTable turns a fault it returns into text and throws. Missing constants are only logged,
// so they do not end the load.
std::string Fault(const std::string& text, const ResourceStringResult& r) {
    switch (r.fault) {
        case ResourceStringFault::NotFound:
            return "resource string \"" + text + "\" names nothing known: " + r.argument;
        case ResourceStringFault::BadAmount:
            return "resource string \"" + text + "\" has an amount that is empty or beyond 32 bits";
        case ResourceStringFault::Invalid:
            return "\"" + text + "\" is not a resource string";
        case ResourceStringFault::None:
            break;
    }
    return {};
}

// Walks the resource strings of one table: `get` lists (key, texts) of a record.
template <typename T, typename Get>
void CheckTable(const Configurations& c, const char* table, const std::vector<T>& list, Get get,
                std::string (*name)(const T&)) {
    // The index is the position in the list at the time of the call. Load calls this after
    // Optimize has sorted Levels, Career and Tournament, so for those tables it is the place in
    // sorted order.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The fields come back by value, and the range-for keeps that temporary alive through the
        // loop, so the references key and texts stay valid.
        for (const auto& [key, texts] : get(list[i])) {
            for (std::size_t k = 0; k < texts.size(); ++k) {
                const std::string& text = texts[k];
                // An empty text is accepted here, so a left-out column passes;
                // CheckMissionsSponsored and CheckChallengePrizes are stricter and refuse it.
                if (text.empty()) continue;
                auto result = ParseResourceString(c, text);
                if (result.fault == ResourceStringFault::None) continue;
                std::string fullKey = key;
                // Inserts the position before the closing bracket: "prizes[]" has 8 characters, so
                // replacing nothing at index 7 with k = 2 gives "prizes[2]". Keys without empty
                // brackets, such as "price" or "item1[1]", are reported unchanged.
                if (fullKey.ends_with("[]")) fullKey.replace(fullKey.size() - 1, 0, std::to_string(k));
                throw ConfigurationException(table, static_cast<int>(i), name(list[i]), fullKey, Fault(text, result));
            }
        }
    }
}

using Texts = std::vector<std::string>;
using Fields = std::vector<std::pair<std::string, Texts>>;
Texts One(const std::string& s) { return Texts{s}; }
// List keys carry a trailing "[]" so the position is always named.
std::pair<std::string, Texts> L(const char* key, const Texts& t) { return {std::string(key) + "[]", t}; }

// This and the similar templates below name a record in error texts. CheckTable takes the name as
// a plain function pointer, so each use passes an explicit instance.
template <typename T>
std::string Id(const T& r) { return r.id; }

// A mission's options are parallel arrays, each prize one amount of a known resource: a claim
// only adds an amount.
void CheckMissionsSponsored(const Configurations& c) {
    const auto& list = c.MissionsSponsored;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& r = list[i];
        // Always throws, so the code after a call may count on the condition just tested.
        auto refuse = [&](const std::string& key, const std::string& why) {
            throw ConfigurationException("MissionsSponsored", static_cast<int>(i), r.id, key, why);
        };
        // These three tests come before the loop because it uses one index for all three arrays:
        // with 3 durations and 2 prizes, k = 2 would read past the end of prize.
        if (r.duration.empty()) refuse("duration", "has no options");
        if (r.counterMax.size() != r.duration.size()) refuse("counterMax", "has not one entry per duration");
        if (r.prize.size() != r.duration.size()) refuse("prize", "has not one entry per duration");
        for (std::size_t k = 0; k < r.duration.size(); ++k) {
            const std::string at = "[" + std::to_string(k) + "]";
            if (r.counterMax[k] < 1) refuse("counterMax" + at, "is below 1");
            if (r.duration[k] < 1) refuse("duration" + at, "is below 1");
            const std::string& text = r.prize[k];
            // An empty prize, which CheckTable lets through, has no colon and is refused here.
            // Requiring exactly one parsed item also rules out a text that yields several.
            const auto colon = text.find(':');
            const auto parsed = ParseResourceString(c, text);
            if (colon == std::string::npos || parsed.fault != ResourceStringFault::None || parsed.items.size() != 1)
                refuse("prize" + at, "\"" + text + "\" is not one id:amount of a known resource");
        }
    }
}
template <typename T>
std::string IntId(const T& r) { return std::to_string(r.id); }
template <typename T>
std::string Index(const T& r) { return std::to_string(r.index); }
template <typename T>
std::string Number(const T& r) { return std::to_string(r.number); }

// Challenge prizes have a check of their own because a text may name a league crate instead of a
// resource. Resources_dic must be filled first, or every resource prize would be refused.
void CheckChallengePrizes(const Configurations& c) {
    for (std::size_t i = 0; i < c.Challenge.size(); ++i) {
        const auto& r = c.Challenge[i];
        for (std::size_t k = 0; k < r.prize.size(); ++k) {
            const auto& text = r.prize[k];
            std::string key = "prize[" + std::to_string(k) + "]";
            // rfind with start 0 can match only at the beginning, so this is a prefix test. The
            // six characters of the prefix are then cut off: "crate-rare" asks for a crate whose
            // type is "rare".
            if (text.rfind("crate-", 0) == 0) {
                auto type = text.substr(6);
                bool known = std::any_of(c.LeagueCrates.begin(), c.LeagueCrates.end(),
                                         [&](const LeagueCratesConfig& crate) { return crate.type == type; });
                if (!known)
                    throw ConfigurationException("Challenge", static_cast<int>(i), std::to_string(r.id), key,
                                                 "no league crate of type \"" + type + "\"");
                // A crate carries no amount, so the id and amount test below must not see it.
                continue;
            }
            // Without a colon, substr keeps the whole text as the id, and the && stops before
            // colon + 1 is used, which would wrap to 0. An empty text therefore fails for lack of
            // a colon.
            auto colon = text.find(':');
            auto id = text.substr(0, colon);
            bool amountOk = colon != std::string::npos && ConfigText::ParseInt(text.substr(colon + 1)).has_value();
            if (!c.Resources_dic.contains(id) || !amountOk)
                throw ConfigurationException("Challenge", static_cast<int>(i), std::to_string(r.id), key,
                                             "expected a resource id, a colon and an amount, or \"crate-\" and a "
                                             "crate type, found \"" + text + "\"");
        }
    }
}

}  // namespace

// Walks the constants in document order and judges each in two steps: whether the value parses as
// its catalogue kind, then whether it fits its form.
void CheckConstantValues(const Configurations& c) {
    if (!c.Constants) return;
    for (std::size_t i = 0; i < c.Constants->size(); ++i) {
        const auto& constant = (*c.Constants)[i];
        auto it = std::find_if(kConstantCatalogue.begin(), kConstantCatalogue.end(),
                               [&](const auto& d) { return d.key == constant.id; });
        // An id the catalogue does not list is left alone, so a document may carry extra
        // constants.
        if (it == kConstantCatalogue.end()) continue;
        const std::string& v = constant.value;
        // Starts as true so that the text kinds, which set nothing in the switch, go on to the
        // form check.
        bool ok = true;
        const char* expected = "";
        switch (it->kind) {
            case ConstantKind::Int:
                ok = ConfigText::ParseInt(v).has_value();
                expected = "an integer";
                break;
            case ConstantKind::Float:
                ok = ConfigText::ParseFloat(v).has_value();
                expected = "a number";
                break;
            case ConstantKind::Bool: {
                // Trimmed and lower-cased before comparing, so " True " passes while "1" and "yes"
                // do not.
                auto word = ConfigText::ToLowerInvariant(ConfigText::Trim(v));
                ok = word == "true" || word == "false";
                expected = "true or false";
                break;
            }
            case ConstantKind::FloatList: {
                std::string_view rest = ConfigText::Trim(v);
                // Takes one piece per turn: "1,2.5,3" tests 1, then 2.5, then 3, where no comma is
                // found and substr runs to the end. The break has to come before remove_prefix,
                // since npos + 1 wraps to 0 and would cut nothing, looping for ever. Once a piece
                // fails, ok stays false.
                for (;;) {
                    auto comma = rest.find(',');
                    ok = ok && ConfigText::ParseFloat(rest.substr(0, comma)).has_value();
                    if (comma == std::string_view::npos) break;
                    rest.remove_prefix(comma + 1);
                }
                expected = "numbers separated by commas";
                break;
            }
            case ConstantKind::TextList:
            case ConstantKind::Text:
                break;
        }
        if (!ok)
            throw ConfigurationException("Constants", static_cast<int>(i), constant.id, "value",
                                         std::string("expected ") + expected + ", found \"" + v + "\"");
        // Forms that refer to other tables wait for CheckConstantReferences, because the indexes
        // are not built until Optimize. Both functions split on the same NeedsTables answer, so a
        // constant the catalogue lists gets its form check in just one of them.
        if (ConstantForms::NeedsTables(it->form)) continue;
        if (auto problem = ConstantForms::Check(c, *it, v))
            throw ConfigurationException("Constants", static_cast<int>(i), constant.id, "value", *problem);
    }
}

// Goes through the catalogue rather than the document, looking each key up in Constants_dic. The
// map keeps no document position, so the exception carries record -1, which its message leaves
// out.
void CheckConstantReferences(const Configurations& c) {
    for (const auto& d : kConstantCatalogue) {
        if (!ConstantForms::NeedsTables(d.form)) continue;
        auto it = c.Constants_dic.find(d.key);
        // An absent constant is no error here; ReportMissingConstants logs it unless it is
        // optional.
        if (it == c.Constants_dic.end()) continue;
        if (auto problem = ConstantForms::Check(c, d, it->second))
            throw ConfigurationException("Constants", -1, std::string(d.key), "value", *problem);
    }
}

void CheckColumnForms(const Configurations& c) {
    static const std::string_view kSizes[] = {"small", "medium", "large"};
    for (std::size_t i = 0; i < c.Cars.size(); ++i) {
        const auto& car = c.Cars[i];
        // A key the document leaves out keeps its empty value, as everywhere in the records.
        if (!car.size.empty() && std::find(std::begin(kSizes), std::end(kSizes), car.size) == std::end(kSizes))
            throw ConfigurationException("Cars", static_cast<int>(i), car.id, "size",
                                         "expected small, medium or large, found \"" + car.size + "\"");
    }
    // An empty prefab holds no separator and passes. The searched set is two characters, slash and
    // backslash.
    for (std::size_t i = 0; i < c.Traffic.size(); ++i) {
        const auto& t = c.Traffic[i];
        if (t.prefab.find_first_of("/\\") != std::string::npos)
            throw ConfigurationException("Traffic", static_cast<int>(i), t.id, "prefab",
                                         "expected a template name without path separators, found \"" + t.prefab +
                                             "\"");
    }
    static const std::string_view kComboParameters[] = {"enginePower", "traction", "nitroPower", "gearbox", "maxSpeed"};
    for (std::size_t i = 0; i < c.CarUpgradeCardsCombo.size(); ++i) {
        const auto& row = c.CarUpgradeCardsCombo[i];
        for (std::size_t k = 0; k < row.combo.size(); ++k) {
            std::string_view entry = ConfigText::Trim(row.combo[k]);
            auto colon = entry.find(':');
            // The part before the first colon must equal a brand id exactly; with no colon the
            // scan is skipped and brand stays false.
            bool brand = colon != std::string_view::npos &&
                         std::any_of(c.Brands.begin(), c.Brands.end(),
                                     [&](const BrandsConfig& b) { return b.id == entry.substr(0, colon); });
            // The count is read only for a known brand, so a bad brand and a bad count end in the
            // same refusal. With a brand "b1", the entry "b1:3" gives 3; a count of 0 is accepted
            // and -1 is refused.
            auto count = brand ? ConfigText::ParseInt(entry.substr(colon + 1)) : std::nullopt;
            if (!count || *count < 0)
                throw ConfigurationException("CarUpgradeCardsCombo", static_cast<int>(i), row.model,
                                             "combo[" + std::to_string(k) + "]",
                                             "expected a brand id, a colon and a count, found \"" + row.combo[k] + "\"");
        }
        // Unlike combo entries these are not trimmed, and unlike a car's size an empty one is
        // refused, since the list has no empty name.
        for (std::size_t k = 0; k < row.parameters.size(); ++k)
            if (std::find(std::begin(kComboParameters), std::end(kComboParameters), row.parameters[k]) ==
                std::end(kComboParameters))
                throw ConfigurationException("CarUpgradeCardsCombo", static_cast<int>(i), row.model,
                                             "parameters[" + std::to_string(k) + "]",
                                             "expected enginePower, traction, nitroPower, gearbox or maxSpeed, found \"" +
                                                 row.parameters[k] + "\"");
    }
}

// Each lambda lists the columns of its table that hold resource strings. CheckTable sees only
// those, so a new prize or price column needs an entry here, with L for a list and One for a
// single text. The key literals are what the error shows. Tables are taken in this order and the
// first fault ends the pass.
void CheckResourceStrings(const Configurations& c) {
    CheckTable(c, "Cars", c.Cars, [](const CarConfig& r) {
        return Fields{L("costOfStar", r.costOfStar), L("cogUpgradePrizes", r.cogUpgradePrizes),
                      L("tourPrizes", r.tourPrizes)};
    }, Id<CarConfig>);
    CheckTable(c, "Levels", c.Levels, [](const PlayerLevelConfig& r) {
        return Fields{{"prize", One(r.prize)}, {"prizeVip", One(r.prizeVip)}};
    }, Index<PlayerLevelConfig>);
    CheckTable(c, "CarUpgradeCards", c.CarUpgradeCards, [](const CarUpgradeCardsConfig& r) {
        return Fields{L("pricePerLevel", r.pricePerLevel)};
    }, Id<CarUpgradeCardsConfig>);
    CheckTable(c, "CarTuningRewards", c.CarTuningRewards, [](const CarTuningRewardsConfig& r) {
        return Fields{{"prizeVip", One(r.prizeVip)}};
    }, Index<CarTuningRewardsConfig>);
    CheckTable(c, "CarRacingRewards", c.CarRacingRewards, [](const CarRacingRewardsConfig& r) {
        return Fields{{"prizeVip", One(r.prizeVip)}};
    }, Index<CarRacingRewardsConfig>);
    CheckTable(c, "DailyReward", c.DailyReward, [](const DailyRewardConfig& r) {
        return Fields{L("prizes", r.prizes)};
    }, IntId<DailyRewardConfig>);
    CheckTable(c, "Quests", c.Quests, [](const QuestsConfig& r) {
        return Fields{{"prize", One(r.prize)}, {"SkipPrice", One(r.SkipPrice)}};
    }, IntId<QuestsConfig>);
    CheckTable(c, "Achievements", c.Achievements, [](const AchievementsConfig& r) {
        return Fields{L("prize", r.prize)};
    }, Id<AchievementsConfig>);
    CheckTable(c, "MissionsSponsored", c.MissionsSponsored, [](const MissionSponsoredConfig& r) {
        return Fields{L("prize", r.prize)};
    }, Id<MissionSponsoredConfig>);
    // The call above has already refused non-empty prizes that do not parse; this adds the array
    // lengths, the lower bounds and the single-amount rule.
    CheckMissionsSponsored(c);
    CheckTable(c, "TimeSlotsTasks", c.TimeSlotsTasks, [](const TimeSlotsTasksConfig& r) {
        return Fields{L("prize", r.prize)};
    }, Id<TimeSlotsTasksConfig>);
    CheckTable(c, "Bank", c.Bank, [](const BankConfig& r) {
        return Fields{{"mainPrize", One(r.mainPrize)}, L("otherPrizes", r.otherPrizes)};
    }, Id<BankConfig>);
    CheckTable(c, "LeagueCrates", c.LeagueCrates, [](const LeagueCratesConfig& r) {
        // A guarantee is a rarity and a count ("rare-1"), not a resource; the roll skips one that does not read.
        return Fields{L("loot", r.loot), L("blueprintsPool", r.blueprintsPool), L("partsPool", r.partsPool)};
    }, Id<LeagueCratesConfig>);
    CheckTable(c, "League", c.League, [](const LeagueConfig& r) {
        return Fields{{"prizeForUnlock", One(r.prizeForUnlock)}};
    }, Index<LeagueConfig>);
    auto path = [](const PathToGloryConfig& r) {
        return Fields{{"prize", One(r.prize)}, {"prizeVip", One(r.prizeVip)}};
    };
    // The unary plus turns the captureless lambda into a function pointer. CheckTable deduces T
    // from this argument too, and deduction does not apply that conversion by itself, so a bare
    // lambda would not compile.
    auto points = +[](const PathToGloryConfig& r) { return std::to_string(r.points); };
    CheckTable(c, "PathToGlory", c.PathToGlory, path, points);
    CheckTable(c, "ChampionshipPathToGlory", c.ChampionshipPathToGlory, path, points);
    CheckTable(c, "LuckyCars", c.LuckyCars, [](const LuckyCarsConfig& r) {
        return Fields{L("prizes", r.prizes), L("money", r.money)};
    }, +[](const LuckyCarsConfig& r) { return r.car; });
    CheckTable(c, "MonoSeries", c.MonoSeries, [](const MonoSeriesConfig& r) {
        return Fields{{"prize", One(r.prize)}};
    }, IntId<MonoSeriesConfig>);
    CheckTable(c, "Tournament", c.Tournament, [](const TournamentConfig& r) {
        return Fields{{"restartPrice", One(r.restartPrice)}};
    }, IntId<TournamentConfig>);
    CheckTable(c, "Career", c.Career, [](const CareerConfig& r) {
        return Fields{L("loot", r.loot)};
    }, Number<CareerConfig>);
    // Rows here are named by two numbers: chapter 2, number 5 is reported as "2-5".
    CheckTable(c, "Tour", c.Tour, [](const TourConfig& r) {
        return Fields{{"rewardFirstTime", One(r.rewardFirstTime)}};
    }, +[](const TourConfig& r) { return std::to_string(r.chapter) + "-" + std::to_string(r.number); });
    CheckTable(c, "TestDrive", c.TestDrive, [](const TestDriveConfig& r) {
        return Fields{L("prize", r.prize), {"importantPrize", One(r.importantPrize)}};
    }, +[](const TestDriveConfig& r) { return r.car; });
    CheckTable(c, "Championship", c.Championship, [](const ChampionshipConfig& r) {
        return Fields{L("prize_top1", r.prize_top1), L("prize_top10", r.prize_top10),
                      L("prize_top25", r.prize_top25), L("prize_top100", r.prize_top100),
                      L("prize_top500", r.prize_top500), L("prize_top1000", r.prize_top1000)};
    }, IntId<ChampionshipConfig>);
    CheckTable(c, "SeasonRewards", c.SeasonRewards, [](const SeasonRewardsConfig& r) {
        return Fields{L("prize_top1", r.prize_top1), L("prize_top2", r.prize_top2), L("prize_top3", r.prize_top3),
                      L("prize_top10", r.prize_top10), L("prize_top50", r.prize_top50),
                      L("prize_top100", r.prize_top100), L("prize_top250", r.prize_top250),
                      L("prize_top500", r.prize_top500), L("prize_top1000", r.prize_top1000)};
    }, Id<SeasonRewardsConfig>);
    CheckTable(c, "Offers", c.Offers, [](const OfferConfig& r) {
        // A display item is [sprite, resource string]: only its second element is a prize.
        const auto shown = [](const Texts& item) { return item.size() > 1 ? One(item[1]) : Texts{}; };
        // These keys name the fixed position themselves. As they do not end in empty brackets,
        // CheckTable leaves them alone instead of adding its own index, which would be 0. An item
        // with fewer than two elements yields no texts and is passed over.
        return Fields{{"item1[1]", shown(r.item1)}, {"item2[1]", shown(r.item2)}, {"item3[1]", shown(r.item3)},
                      {"price", One(r.price)}, L("prize", r.prize)};
    }, IntId<OfferConfig>);
    CheckTable(c, "SeriesMissions", c.SeriesMissions, [](const SeriesMissionsConfig& r) {
        return Fields{{"racePrize", One(r.racePrize)}, {"timestrialPrize", One(r.timestrialPrize)},
                      {"dragPrize", One(r.dragPrize)}, {"driftPrize", One(r.driftPrize)},
                      {"donutsPrize", One(r.donutsPrize)}};
    }, +[](const SeriesMissionsConfig& r) { return std::to_string(r.chapter) + "-" + std::to_string(r.n); });
    CheckTable(c, "SeriesPrizePool", c.SeriesPrizePool, [](const SeriesPrizePoolConfig& r) {
        return Fields{{"prize", One(r.prize)}};
    }, Index<SeriesPrizePoolConfig>);
    CheckTable(c, "Codes", c.Codes, [](const CodesConfig& r) {
        return Fields{L("prize", r.prize)};
    }, IntId<CodesConfig>);
    CheckChallengePrizes(c);
}

// Depends on Constants_dic, so it is meaningful only after Optimize; earlier, every required
// constant would be logged as missing.
void ReportMissingConstants(const Configurations& c) {
    for (const auto& d : kConstantCatalogue) {
        if (d.optional || c.Constants_dic.contains(d.key)) continue;
        Console::Error("[Configurations] required constant missing: " + std::string(d.key) +
                       " (its default is used)");
    }
}

}  // namespace ConfigurationChecks
