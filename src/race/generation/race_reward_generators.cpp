/** @file race_reward_generators.cpp Tour, tournament, PvP and league prizes, and the cups preview. */
#include "race/generation/race_reward_generators.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/configuration_errors.h"
#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_utils.h"
#include "config/league_records.h"
#include "config/resource_constants.h"
#include "config/resource_records.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/boosters_utils.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/pvp_slot.h"
#include "profile/user_data.h"
#include "race/generation/race_generators.h"
#include "state/global_data.h"

namespace RaceRewardGenerators {

namespace {

using DataModel::Constants::ResourceIdConstants;
using DataModel::Constants::ResourceItem;

/// `hundredths` / 100 to the nearest integer, halves to even, in whole numbers: the place factors
/// are decimals (0.1, 0.25), and as binary fractions their products' halves would not be halves.
int RoundHalfEvenHundredths(long long hundredths) {
    // Rounding works on the magnitude and puts the sign back at the end, so both signs round
    // alike: 250 gives 2, 350 gives 4 and -250 gives -2.
    const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
    long long whole = magnitude / 100;
    const long long rest = magnitude % 100;
    if (rest > 50 || (rest == 50 && whole % 2 == 1)) ++whole;
    return static_cast<int>(hundredths < 0 ? -whole : whole);
}

/// Comma-separated integers, blanks ignored; none when any item is not a number.
std::optional<std::vector<int>> ParseIntList(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    std::vector<int> numbers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // For the last item `comma` is npos, so the length becomes huge and substr cuts it at the
        // end of the text. The item is thus parsed like the others before the loop ends.
        const auto number = ConfigText::ParseInt(std::string_view(text).substr(start, comma - start));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return numbers;
}

std::string Text(std::string_view id) { return std::string(id); }

}  // namespace

// Places are counted from the back: with four places, 4 gives 0.1, 3 gives 0.25, 2 gives 0.5 and 1
// gives 1. Smaller fields lose the middle steps, so with two places the factors are 1 and 0.1. In
// larger ones several front places get the full factor. A total of 0 is treated like a field of
// four.
float TourPlaceFactor(int p, int n) {
    if ((n >= 2 && p == n) || (n == 0 && p == 4)) return 0.1f;
    if ((n >= 3 && p == n - 1) || (n == 0 && p == 3)) return 0.25f;
    if ((n >= 4 && p == n - 2) || (n == 0 && p == 2)) return 0.5f;
    return 1.0f;
}

// Appends to both lists without clearing them, unlike the tournament, PvP and league functions
// below. Silver is paid at each place, scaled by the factor; the first-time prize needs the full
// factor, a profile and a mission not yet completed.
void GenerateReward(Prizes& prizes, Prizes& firstTimePrizes, const TourConfig& row, int playerPlace, int totalPlaces) {
    const float factor = TourPlaceFactor(playerPlace, totalPlaces);
    // Turns the factor into whole hundredths so that the product is exact: 0.25 becomes 25, and
    // with 130 silver 3250 hundredths, or 32.5, which rounds to the even 32.
    const long long factorHundredths = std::lround(factor * 100.0f);
    prizes.emplace_back(Text(ResourceIdConstants::SILVER),
                        RoundHalfEvenHundredths(factorHundredths * static_cast<long long>(row.silver)));
    // The exact comparison works because TourPlaceFactor returns the literal 1.0f for the full
    // prize.
    if (factor != 1.0f) return;
    const DataModel::ProfileData* profile = GlobalData::Profile();
    if (!profile) return;
    // The profile's chapter is one lower than the row's numbering. With TourLastChapter 1 the
    // current chapter is 2: rows of chapter 1 count as completed, those of chapter 3 do not, and
    // in chapter 2 mission 3 is completed once TourLastMission reaches 3.
    const int chapter = profile->TourLastChapter + 1;
    const bool completed = !(chapter < row.chapter || (chapter == row.chapter && profile->TourLastMission < row.number));
    if (completed || row.rewardFirstTime.empty()) return;
    // A text that is no resource would read as 0 silver: it is left out, naming its row.
    std::vector<ResourceItem> parsed;
    ConfigurationsUtils::ParseResource(row.rewardFirstTime, &parsed);
    if (parsed.empty() || parsed.front().Id.empty()) {
        Console::Error("[RaceRewardGenerators] the first-time prize of tour chapter " + std::to_string(row.chapter) + " mission " +
                       std::to_string(row.number) + " is no resource; it is left out");
        return;
    }
    firstTimePrizes.push_back(parsed.front());
}

// The list comes back empty for a win and a loss alike, so whatever the caller had put into it is
// gone.
void GenerateRewardTournament(Prizes& prizes, bool /*result*/) {
    LeagueUtils::GetCurrentLeague();
    prizes.clear();
}

void GenerateRewardPVP(Prizes& prizes, bool result) {
    prizes.clear();
    int won = 10;
    int lost = 5;
    if (ConfigurationsExtensions::HasConstant("pvpWinLoosePoints")) {
        const auto value = ConfigurationsExtensions::GetConstantConfiguration("pvpWinLoosePoints");
        const auto numbers = value ? ParseIntList(*value) : std::nullopt;
        if (!numbers || numbers->size() < 2) {
            ConfigurationErrors::ReportNotFound("Constants row pvpWinLoosePoints field value: two integers");
            // The built-in 10 and 5 apply only when the constant is absent. A constant that is
            // there but unreadable is reported and pays 0 either way.
            won = lost = 0;
        } else {
            won = (*numbers)[0];
            lost = (*numbers)[1];
        }
    }
    if (!result) {
        // The constant holds the loss as a positive number, and the sign is added here: "10,5"
        // takes 5 points away.
        prizes.emplace_back(Text(ResourceIdConstants::PVP_POINTS), -lost);
        return;
    }
    prizes.emplace_back(Text(ResourceIdConstants::PVP_POINTS), won);
    const DataModel::ProfileData* profile = GlobalData::Profile();
    if (!profile || !profile->PvpLastSlot) {
        // The points entry is already in the list by now, so the winner keeps it and only the
        // stake is left out.
        Console::Error("[RaceRewardGenerators] a PvP win without a last PvP slot pays no stake");
        return;
    }
    const ResourceItem& stake = profile->PvpLastSlot->rate;
    // Pays twice the rate of the last slot, in the same resource: a rate of 100 adds 200.
    if (!stake.Id.empty()) prizes.emplace_back(stake.Id, stake.Amount * 2);
}

// Two outcomes must be kept apart: nullopt means the constant is missing or malformed and has been
// reported, while 0 is the answer for a difficulty outside the three. With "3,5,8" and a
// multiplier of 2, NORMAL gives 10. The multiplier applies to the list for losses as well.
std::optional<int> LeagueCups(std::string_view constant, ComplexityType complexity) {
    const auto value = ConfigurationsExtensions::HasConstant(constant)
                           ? ConfigurationsExtensions::GetConstantConfiguration(constant)
                           : std::nullopt;
    const auto numbers = value ? ParseIntList(*value) : std::nullopt;
    if (!numbers || numbers->size() < 3) {
        ConfigurationErrors::ReportNotFound("Constants row " + std::string(constant) +
                                            " field value: three integers for VERY_EASY, NORMAL, HARD");
        return std::nullopt;
    }
    std::size_t index = 0;
    switch (complexity) {
        case ComplexityType::VERY_EASY: index = 0; break;
        case ComplexityType::NORMAL: index = 1; break;
        case ComplexityType::HARD: index = 2; break;
        default: return 0;
    }
    return ConfigurationsExtensions::GetConstantInt("premiumCupsMult") * (*numbers)[index];
}

namespace {

// Adds the booster's value to the silver as a fixed amount, so 100 with a value of 50 becomes 150.
// It also changes the profile by counting a use, so it should run once for each paid win.
void AddSilverBooster(int& silver) {
    static constexpr std::string_view kBooster = ResourceIdConstants::BOOSTER_SILVER;
    const auto& config = GlobalData::Configurations;
    const BoosterConfig* row = nullptr;
    if (config)
        for (const auto& booster : config->Boosters)
            if (booster.id == kBooster) row = &booster;
    const DataModel::ProfileData* held = GlobalData::Profile();
    const bool holds = held && std::any_of(held->Boosters.begin(), held->Boosters.end(),
                                           [](const DataModel::BoosterData& b) { return b.Id == kBooster; });
    if (holds && !row) {
        // A booster the player holds but the configuration lacks pays nothing.
        ConfigurationErrors::ReportNotFound("Boosters row booster_silver field value");
        return;
    }
    if (!BoostersUtils::CheckActiveBooster(kBooster)) return;
    silver += static_cast<int>(row->value);
    if (DataModel::ProfileData* profile = GlobalData::Profile()) {
        for (auto& record : profile->Boosters) {
            if (record.Id != kBooster) continue;
            record.UsedInDay += 1;
            record.LastUpdate = GameDateTime::UtcNow();
            break;
        }
    }
    // Sent after the record has been changed, so that a save made at once already contains the new
    // count.
    EventManager::DispatchEvent("SAVE_GAME");
}

void FillTutorialCrateSlot(const LeagueConfig& league) {
    DataModel::ProfileData* profile = GlobalData::Profile();
    if (!profile) return;
    if (profile->TutorialProgress != TutorialStage::FIRST_RACE && profile->TutorialProgress != TutorialStage::OPEN_CRATE)
        return;
    static constexpr std::string_view kSilver = DataModel::Constants::LeagueCrateTypeConstants::SILVER;
    const LeagueCratesConfig* crate = nullptr;
    for (const auto& row : GlobalData::Configurations->LeagueCrates)
        if (row.type == kSilver && row.leagueIndex == league.index) {
            crate = &row;
            break;
        }
    if (!crate) {
        ConfigurationErrors::ReportNotFound("LeagueCrates row silver for league " + std::to_string(league.index) +
                                            " field leaguePrice");
        return;
    }
    auto slot = std::find_if(profile->CrateStaticSlots.begin(), profile->CrateStaticSlots.end(),
                             [](const DataModel::CrateStaticSlotData& s) { return s.crateType == kSilver; });
    DataModel::CrateStaticSlotData made;
    // Refers either to the slot found in the profile, which is then edited in place, or to the
    // local `made`. The local one is pushed only after its fields are filled, because push_back
    // stores a copy.
    DataModel::CrateStaticSlotData& target = slot != profile->CrateStaticSlots.end() ? *slot : made;
    if (&target == &made) made.crateType = std::string(kSilver);
    target.cupsToOpen = crate->leaguePrice;
    // Leaves the slot one league win short of opening: a price of 30 with a ratingWin of 10 gives
    // 20 cups. When a win is worth more than the price, the count stops at 0.
    target.cups = std::max(0, crate->leaguePrice - league.ratingWin);
    if (&target == &made) profile->CrateStaticSlots.push_back(made);
    EventManager::DispatchEvent("SAVE_GAME");
}

}  // namespace

// A call may count a booster use, write the tutorial crate slot and ask for a save, so it is not
// fit for a preview; GetPrizeCupForNextWin goes through LeagueCups instead. An unreadable cups
// constant still yields an entry of 0 cups.
void GenerateRewardLeague(Prizes& prizes, bool result, ComplexityType complexity, bool tutorial) {
    const int cups = LeagueCups(result ? "raceLeagueCupsWin" : "raceLeagueCupsLoose", complexity).value_or(0);
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    prizes.clear();
    prizes.emplace_back(Text(ResourceIdConstants::LEAGUE_RATING_POINTS), cups);
    if (!league) {
        Console::Error("[RaceRewardGenerators] no current league: a league race pays cups only");
        return;
    }
    // The booster is consulted only on a win, so a loss does not use it up.
    if (result) {
        int silver = league->silverWin;
        AddSilverBooster(silver);
        if (silver > 0) prizes.emplace_back(Text(ResourceIdConstants::SILVER), silver);
    }
    if (!tutorial) return;
    // In the tutorial the league's own ratingWin replaces the cups computed above, whatever the
    // result. The new entry goes to the end, so after a win with silver the cups come second.
    const auto first = std::find_if(prizes.begin(), prizes.end(), [](const ResourceItem& item) {
        return item.Id == ResourceIdConstants::LEAGUE_RATING_POINTS;
    });
    if (first != prizes.end()) prizes.erase(first);
    prizes.emplace_back(Text(ResourceIdConstants::LEAGUE_RATING_POINTS), league->ratingWin);
    FillTutorialCrateSlot(*league);
}

// Appends each combination of 0 to max for the positions from startIndex on; earlier positions
// keep their values. A set of two with startIndex 0 and max 1 adds {0,0}, {0,1}, {1,0} and {1,1}.
// The number of sets is max + 1 raised to the count of open positions, so it grows quickly. A
// startIndex equal to the size adds the set as it stands, and one outside the range adds nothing.
void GenerateIndexes(std::vector<int> currentSet, int startIndex, int max, std::vector<std::vector<int>>& result) {
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > currentSet.size()) return;
    if (static_cast<std::size_t>(startIndex) == currentSet.size()) {
        result.push_back(std::move(currentSet));
        return;
    }
    for (int v = 0; v <= max; ++v) {
        currentSet[static_cast<std::size_t>(startIndex)] = v;
        GenerateIndexes(currentSet, startIndex + 1, max, result);
    }
}

}  // namespace RaceRewardGenerators

namespace RaceGenerators {

int GetPrizeCupForNextWin(bool /*flag*/, ComplexityType complexity) {
    // Must be resolved first, because LeagueCups answers 0 for AUTO.
    if (complexity == ComplexityType::AUTO) complexity = GetNextComplexity();
    return RaceRewardGenerators::LeagueCups("raceLeagueCupsWin", complexity).value_or(0);
}

}  // namespace RaceGenerators
