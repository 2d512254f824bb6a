/** @file racing_tour_rules.cpp Tiers, the active car's record and the tour's shown texts. */
#include "career/racing_tour_rules.h"

#include <algorithm>
#include <cstdio>

#include "career/series_utils.h"
#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_utils.h"
#include "config/resource_string.h"
#include "core/console.h"
#include "core/date_time.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace RacingTour {

namespace {

// Answers what the racing tour panels ask about the active car: the tier a rating stands at, the
// record holding that rating, and how prizes and season dates read. The functions keep no results;
// they read GlobalData at each call, and the tiers and records they hand out are pointers into its
// tables, not copies. ActiveRating goes through ActiveRecord, which may add missing records to the
// profile, so even asking for the rating can change data.
std::string TwoDigits(long long value) {
    const std::string digits = std::to_string(std::max(0LL, value));
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string DayMonth(const DateTime& at) {
    const auto parts = at.ToParts();
    // Five characters and the terminator fit; the remainder by 100 holds each part to two digits,
    // so 5 March reads "05.03".
    char text[8];
    std::snprintf(text, sizeof text, "%02d.%02d", parts.day % 100, parts.month % 100);
    return text;
}

}  // namespace

const std::vector<CarRacingRewardsConfig>& Tiers() {
    static const std::vector<CarRacingRewardsConfig> none;
    const auto& config = GlobalData::Configurations;
    return config ? config->CarRacingRewards : none;
}

// The comparison is strict, so a rating equal to a minimum has already passed that tier. With
// minima 0, 100 and 300, rating 100 gives the tier of 300, and so does rating 300 because the last
// tier is the fallback. Relies on the table rising by racingPointsMin.
const CarRacingRewardsConfig* NextTier(int rating) {
    const auto& tiers = Tiers();
    for (const auto& tier : tiers)
        if (tier.racingPointsMin > rating) return &tier;
    return tiers.empty() ? nullptr : &tiers.back();
}

// Scans the whole table and keeps the latest match, so with minima 0, 100 and 300 a rating of 299
// gives the tier of 100.
const CarRacingRewardsConfig* LastReached(int rating) {
    const CarRacingRewardsConfig* found = nullptr;
    for (const auto& tier : Tiers())
        if (tier.racingPointsMin <= rating) found = &tier;
    return found;
}

// Goes by the index field and not by table position; a gap in the indexes also gives 0.
int PreviousMin(const CarRacingRewardsConfig& tier) {
    for (const auto& other : Tiers())
        if (other.index == tier.index - 1) return other.racingPointsMin;
    return 0;
}

std::string ActiveModel() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData || !user->UserProfileData->ActiveCarModel) return {};
    return *user->UserProfileData->ActiveCarModel;
}

DataModel::SeriesCarRewardData* ActiveRecord() {
    const auto& user = GlobalData::UserProfile;
    const std::string model = ActiveModel();
    // Covers a missing profile too, because ActiveModel is then empty; the search below
    // dereferences the profile without checking again.
    if (model.empty()) return nullptr;
    auto find = [&]() -> DataModel::SeriesCarRewardData* {
        for (auto& record : user->UserProfileData->SeriesCarRewards)
            if (record.CarModel == model) return &record;
        return nullptr;
    };
    if (auto* record = find()) return record;
    // The record is searched for again afterwards, as only the list in the profile can tell
    // whether one was added.
    SeriesUtils::ValidateCarPrizes();
    return find();
}

int ActiveRating() {
    const auto* record = ActiveRecord();
    return record ? record->FinishCounter : 0;
}

std::optional<DataModel::Constants::ResourceItem> ParsePrize(const std::string& prize, const std::string& who) {
    const auto& configuration = GlobalData::Configurations;
    if (prize.empty() || !configuration) return std::nullopt;
    const ResourceStringResult parsed = ParseResourceString(*configuration, prize);
    // Only the first resource of the text counts; further ones are ignored. An empty text has
    // already returned above without a warning.
    if (parsed.fault != ResourceStringFault::None || parsed.items.empty() ||
        !ConfigurationsExtensions::GetConfiguration(parsed.items.front())) {
        Console::Warning("[" + who + "] the prize \"" + prize + "\" names no resource: it is not shown");
        return std::nullopt;
    }
    return parsed.items.front();
}

std::optional<PrizeView> ShowPrize(const std::string& prize) {
    if (prize.empty()) return std::nullopt;
    const auto item = ParsePrize(prize, "RacingTour");
    // A prize that names nothing shows no picture and no amount.
    if (!item) return PrizeView{};
    // From here the configuration lookup cannot come back empty, as ParsePrize has made it for the
    // same item.
    PrizeView view;
    const ResourceConfig* config = ConfigurationsExtensions::GetConfiguration(*item);
    view.background = "Sprites/" + config->imageBackground;
    view.image = "Sprites/" + config->image;
    // A single piece is shown by its picture alone: amount 1 leaves the text empty, 2 fills it.
    view.amount = item->Amount >= 2 ? ConfigurationsExtensions::GetColorAmount(*config, item->Amount) : std::string();
    return view;
}

std::string SeasonTimer() {
    // Whole seconds, held at 0 once the season is over. For example, 90000 seconds show as 1 day
    // and 1 hour.
    const long long seconds =
        std::max<long long>(0, (SeriesUtils::GetCurrentSeasonEndTime() - GameDateTime::UtcNow()).Ticks / TimeSpan::TicksPerSecond);
    // Days and hours while any hour is left; minutes and seconds for the last hour.
    if (seconds >= 3600)
        return LocalizationManager::Get("series_season_timer", {std::to_string(seconds / 86400), std::to_string((seconds / 3600) % 24)});
    // Below 3600 seconds the minutes stay under 60, so 125 seconds give "02" and "05".
    return LocalizationManager::Get("series_season_timer2", {TwoDigits(seconds / 60), TwoDigits(seconds % 60)});
}

std::string SeasonTitle() {
    return LocalizationManager::Get("racing_tour") + " " + DayMonth(SeriesUtils::GetCurrentSeasonStartTime()) + "-" +
           DayMonth(SeriesUtils::GetCurrentSeasonEndTime());
}

}  // namespace RacingTour
