/** @file constant_config_type.h The names of the named constants the game reads, and how each is read. */
#pragma once

#include <array>
#include <string_view>

namespace DataModel::Constants {

// Groups the keys as compile-time views of string literals, so no instance is needed and the views
// stay valid for the whole run. The text on the right is the key itself; the identifier on the
// left may differ from it, as it does for championshipRefreshTime and retryRacePrice. A new name
// also needs a row in kConstantCatalogue, with the array size raised to match, because the kind
// and form are stated there and not here.
struct ConstantConfigType {
    // From here to interstitialAdsPaidNumMinutes the catalogue gives the kind Int. Most of these
    // rows name no form and fall back to Any, which the form check accepts whatever the text. The
    // exceptions are dayStartHour, championshipRefreshTime, season_start_time and
    // season_duration_weeks, which carry an IntRange.
    static constexpr std::string_view configurationVersion = "configurationVersion";
    static constexpr std::string_view nitroSkillStageUnlock = "nitroSkillStageUnlock";
    static constexpr std::string_view weightSkillStageUnlock = "weightSkillStageUnlock";
    static constexpr std::string_view gripSkillStageUnlock = "gripSkillStageUnlock";
    static constexpr std::string_view gearboxTimeStageUnlock = "gearboxTimeStageUnlock";
    // Must lie from 0 to 23, both ends included: "0" and "23" fit, while "24" is answered with
    // "expected an integer from 0 to 23".
    static constexpr std::string_view dayStartHour = "dayStartHour";
    // The key is written with underscores although the identifier is not, so searching the data
    // for the identifier finds nothing. It has the same 0 to 23 range as dayStartHour, but its row
    // is optional.
    static constexpr std::string_view championshipRefreshTime = "championship_refresh_time";
    static constexpr std::string_view daily_crate_interval_h = "daily_crate_interval_h";
    static constexpr std::string_view goldForSilver = "goldForSilver";
    static constexpr std::string_view goldForCups = "goldForCups";
    // Another key whose spelling differs from its identifier: the data has to say
    // retry_race_price.
    static constexpr std::string_view retryRacePrice = "retry_race_price";
    static constexpr std::string_view advtAutopilotPerView = "advtAutopilotPerView";
    static constexpr std::string_view resourcesPackForAlertDialog = "resourcesPackForAlertDialog";
    static constexpr std::string_view discountPackForAlertDialog = "discountPackForAlertDialog";
    static constexpr std::string_view timeTasksAllCarsMaxCog = "timeTasksAllCarsMaxCog";
    static constexpr std::string_view skillLevelMax = "skillLevelMax";
    // The four first_time_max keys differ only in the rarity prefix and have separate, required
    // rows, so a limit set for one rarity is not carried over to another.
    static constexpr std::string_view common_card_first_time_max = "common_card_first_time_max";
    static constexpr std::string_view rare_card_first_time_max = "rare_card_first_time_max";
    static constexpr std::string_view epic_card_first_time_max = "epic_card_first_time_max";
    static constexpr std::string_view legend_card_first_time_max = "legend_card_first_time_max";
    static constexpr std::string_view free_daily_crate_time = "free_daily_crate_time";
    // The nine _unlockLevel keys are required integers. Five of their prefixes return below with
    // _unlockCups; drift, startstop, donut and tournament have a level key alone.
    static constexpr std::string_view race_unlockLevel = "race_unlockLevel";
    static constexpr std::string_view ghostrun_unlockLevel = "ghostrun_unlockLevel";
    static constexpr std::string_view timestrial_unlockLevel = "timestrial_unlockLevel";
    static constexpr std::string_view dragnrace_unlockLevel = "dragnrace_unlockLevel";
    static constexpr std::string_view drag_unlockLevel = "drag_unlockLevel";
    static constexpr std::string_view drift_unlockLevel = "drift_unlockLevel";
    static constexpr std::string_view startstop_unlockLevel = "startstop_unlockLevel";
    static constexpr std::string_view donut_unlockLevel = "donut_unlockLevel";
    static constexpr std::string_view tournament_unlockLevel = "tournament_unlockLevel";
    // Unlike the levels above, the five _unlockCups keys are optional: a caller tests whether the
    // constant is there and otherwise uses its own default. Marking one as required would turn a
    // missing value that is tolerated now into a broken rule.
    static constexpr std::string_view race_unlockCups = "race_unlockCups";
    static constexpr std::string_view ghostrun_unlockCups = "ghostrun_unlockCups";
    static constexpr std::string_view timestrial_unlockCups = "timestrial_unlockCups";
    static constexpr std::string_view drag_unlockCups = "drag_unlockCups";
    static constexpr std::string_view dragnrace_unlockCups = "dragnrace_unlockCups";
    static constexpr std::string_view market_lc_refresh_time = "market_lc_refresh_time";
    static constexpr std::string_view rewardForAd = "rewardForAd";
    static constexpr std::string_view quest_add_interval_h = "quest_add_interval_h";
    static constexpr std::string_view quest_counter_max = "quest_counter_max";
    static constexpr std::string_view event_lucky_chips_max_count = "event_lucky_chips_max_count";
    static constexpr std::string_view newCarsFromCratesPerDay = "newCarsFromCratesPerDay";
    static constexpr std::string_view lockCardsUpgradeByUserXPlevel = "lockCardsUpgradeByUserXPlevel";
    static constexpr std::string_view unlockOnlineMatchMakingFromCups = "unlockOnlineMatchMakingFromCups";
    static constexpr std::string_view hideControlHelpersFromCups = "hideControlHelpersFromCups";
    // Takes the same 0 to 23 range as dayStartHour, but must be present.
    static constexpr std::string_view season_start_time = "season_start_time";
    // Must lie from 1 to 520. The lower bound is 1 and not 0, so a season of zero weeks is refused
    // by the form check.
    static constexpr std::string_view season_duration_weeks = "season_duration_weeks";
    // The spelling "Persent" is part of the key, so correcting it here alone would stop it
    // matching data written with the present spelling. This key and crateStaticDiscountTimeH are
    // both optional, and nothing in the catalogue ties the two together, so one can be present
    // without the other.
    static constexpr std::string_view crateStaticDiscountPersent = "crateStaticDiscountPersent";
    static constexpr std::string_view crateStaticDiscountTimeH = "crateStaticDiscountTimeH";
    static constexpr std::string_view wipeGameClientVersion = "wipeGameClientVersion";
    // A required Int, whereas the cupsMultEasy, cupsMultNormal and cupsMultHard keys further down
    // are optional Floats. The similar names do not mean they are read alike.
    static constexpr std::string_view premiumCupsMult = "premiumCupsMult";
    // The maximum and minimum are two independent rows. The form check sees one value at a time,
    // so it does not compare this one with rivalsCogMinPercent.
    static constexpr std::string_view rivalsCogMaxPercent = "rivalsCogMaxPercent";
    static constexpr std::string_view rivalsCogMinPercent = "rivalsCogMinPercent";
    // The five bonusPrize keys are optional, and independently so: data may give a value for gold
    // and leave out the one for chips.
    static constexpr std::string_view bonusPrizeGold = "bonusPrizeGold";
    static constexpr std::string_view bonusPrizeSilver = "bonusPrizeSilver";
    static constexpr std::string_view bonusPrizeChip = "bonusPrizeChip";
    static constexpr std::string_view bonusPrizeCups = "bonusPrizeCups";
    static constexpr std::string_view bonusPrizeXp = "bonusPrizeXp";
    static constexpr std::string_view ads_per_day = "ads_per_day";
    static constexpr std::string_view currentSeasonNumber = "currentSeasonNumber";
    static constexpr std::string_view maxVinylsCount = "maxVinylsCount";
    static constexpr std::string_view premiumDurationDays = "premiumDurationDays";
    static constexpr std::string_view healthPointRestorePrice = "healthPointRestorePrice";
    static constexpr std::string_view appSessionPauseTimeout = "appSessionPauseTimeout";
    static constexpr std::string_view freeMarketItemTimeout = "freeMarketItemTimeout";
    static constexpr std::string_view maxNumReplacementsCrateMissions = "maxNumReplacementsCrateMissions";
    static constexpr std::string_view maxDoubleRewardLeaguePointsPerDay = "maxDoubleRewardLeaguePointsPerDay";
    // An Int, like the count and the maximum that follow it; a fractional time would not suit this
    // kind, whereas fuelRegenTime further down is a Float.
    static constexpr std::string_view raceLeagueCupsRecoveryTime = "raceLeagueCupsRecoveryTime";
    static constexpr std::string_view raceLeagueCupsRecoveryCount = "raceLeagueCupsRecoveryCount";
    static constexpr std::string_view raceLeagueCupsMaxAmount = "raceLeagueCupsMaxAmount";
    static constexpr std::string_view extraCardsNum = "extraCardsNum";
    static constexpr std::string_view extraCardsCommon = "extraCardsCommon";
    static constexpr std::string_view extraCardsRare = "extraCardsRare";
    static constexpr std::string_view extraCardsEpic = "extraCardsEpic";
    static constexpr std::string_view extraCardMaxSum = "extraCardMaxSum";
    static constexpr std::string_view interstitialAdsScreenNum = "interstitialAdsScreenNum";
    static constexpr std::string_view interstitialAdsRewardNumMinutes = "interstitialAdsRewardNumMinutes";
    static constexpr std::string_view interstitialAdsPaidNumMinutes = "interstitialAdsPaidNumMinutes";
    // From here to promoCarTimeMinutes the kind is Float. No row in this run names a form, so no
    // bounds are stated for these values, not even for glassAlphaDefault.
    static constexpr std::string_view wheelWidthDefault = "wheelWidthDefault";
    static constexpr std::string_view wheelRadiusDefault = "wheelRadiusDefault";
    static constexpr std::string_view glassAlphaDefault = "glassAlphaDefault";
    static constexpr std::string_view rewardNitroRate = "rewardNitroRate";
    static constexpr std::string_view rewardDriftRate = "rewardDriftRate";
    static constexpr std::string_view carStartSlipMax = "carStartSlipMax";
    static constexpr std::string_view slalomNitroBonus = "slalomNitroBonus";
    static constexpr std::string_view sponsoredRewardPerHour = "sponsoredRewardPerHour";
    static constexpr std::string_view dragMinigameAddon = "dragMinigameAddon";
    static constexpr std::string_view carDriftRestoreNitroSpeedMax = "carDriftRestoreNitroSpeedMax";
    static constexpr std::string_view gold_for_opening_per_min = "gold_for_opening_per_min";
    // The three cupsMult keys are the only optional ones among the Floats; callers bring a default
    // for whichever is absent.
    static constexpr std::string_view cupsMultEasy = "cupsMultEasy";
    static constexpr std::string_view cupsMultNormal = "cupsMultNormal";
    static constexpr std::string_view cupsMultHard = "cupsMultHard";
    static constexpr std::string_view fuelRegenTime = "fuelRegenTime";
    static constexpr std::string_view promoCarTimeMinutes = "promoCarTimeMinutes";
    // This key and the next are the only two of kind Bool. Both are required, so leaving one out
    // is not a way to say false.
    static constexpr std::string_view interstitialAdsEnabled = "interstitialAdsEnabled";
    static constexpr std::string_view interstitialAdsPaidDowngradeGroupEnabled = "interstitialAdsPaidDowngradeGroupEnabled";
    // From here to params_collision the kind is FloatList with the form BarRange. The first number
    // must be strictly below the second: "1.5,4" fits, "4,4" and a lone "4" do not. Numbers after
    // the second are tolerated and not examined by the form check.
    static constexpr std::string_view params_acceleration = "params_acceleration";
    static constexpr std::string_view params_max_speed = "params_max_speed";
    static constexpr std::string_view params_nitro_acceleration = "params_nitro_acceleration";
    static constexpr std::string_view params_nitro_time = "params_nitro_time";
    static constexpr std::string_view params_grip = "params_grip";
    static constexpr std::string_view params_gearbox = "params_gearbox";
    static constexpr std::string_view params_control = "params_control";
    static constexpr std::string_view params_nitro_generation = "params_nitro_generation";
    static constexpr std::string_view params_collision = "params_collision";
    // The three silver_for_gold keys each hold exactly two integers. "100,5" fits, as does "100,
    // 5" because blanks are dropped first; "100" has too few parts, and "100,5," has three because
    // the empty part after the last comma counts.
    static constexpr std::string_view silver_for_gold1 = "silver_for_gold1";
    static constexpr std::string_view silver_for_gold2 = "silver_for_gold2";
    static constexpr std::string_view silver_for_gold3 = "silver_for_gold3";
    // Holds exactly three integers, as pvpSilverRate does. These two are the only optional lists;
    // when present they must still have the full count, so "1,2" is refused and not padded out.
    static constexpr std::string_view pvpGoldRate = "pvpGoldRate";
    static constexpr std::string_view pvpSilverRate = "pvpSilverRate";
    // Two integers and required, unlike the two rates above. The spelling "Loose" belongs to the
    // key, here and in raceLeagueCupsLoose.
    static constexpr std::string_view pvpWinLoosePoints = "pvpWinLoosePoints";
    static constexpr std::string_view privatePolicyURL = "privatePolicyURL";
    // Must compile as a std::regex and be at most 256 characters long, since the length is tested
    // before the pattern is compiled.
    static constexpr std::string_view carNumberRegex = "carNumberRegex";
    // Four numbers that make two ranges: with "0.5,1,2,3" the check compares 0.5 with 1 and 2 with
    // 3. Equal ends are allowed, negative numbers are not, and the two ranges are not compared
    // with each other.
    static constexpr std::string_view raceRegularRivalStats = "raceRegularRivalStats";
    // Colours are written without a leading "#", and a blank after a comma stays in the next part:
    // "9E9E9E,FFF" fits, but "9E9E9E, FFF" does not, because " FFF" contains a character that is
    // no hexadecimal digit.
    static constexpr std::string_view carStageColor = "carStageColor";
    // Two integers where the first is at least 0, the second is above 0 and the first does not
    // exceed the second. "0,5" and "5,5" fit, "6,5" and "0,0" do not.
    static constexpr std::string_view autorace_chances = "autorace_chances";
    // Written with a hyphen, as "crate-" plus a type, while the resource that belongs to
    // crateMissionsType is named with an underscore, "crate_" plus the type. The two prefixes are
    // not interchangeable.
    static constexpr std::string_view challenge_prize = "challenge_prize";
    // Kept as Text and not Int because empty is a legitimate value here, standing for the reader's
    // default. The same holds for league_rating_for_crown_crate and wins_to_day_for_crate. An
    // empty value differs from an absent one, as these rows are required.
    static constexpr std::string_view challenge_wins_for_prize = "challenge_wins_for_prize";
    static constexpr std::string_view league_rating_for_crown_crate = "league_rating_for_crown_crate";
    // An entry such as "d1-p1-p2-s1-1.5" splits at the hyphens into five fields: a part id, two
    // paint ids, a stance id and a size above 0. An id that contains a hyphen itself cannot be
    // written here, as it would give a sixth field.
    static constexpr std::string_view tutorial_wheels = "tutorial_wheels";
    // May be empty, which means no names. Once there is text, an empty name is refused, so "a,,b"
    // and "a," do not fit.
    static constexpr std::string_view tutorial_vinyls_packs = "tutorial_vinyls_packs";
    // The ids are compared exactly as they stand between the commas, blanks included, so "p1, p2"
    // looks for an id that starts with a blank. An empty value is looked up as an empty id and is
    // not taken as an empty list.
    static constexpr std::string_view tutorial_body_colors = "tutorial_body_colors";
    static constexpr std::string_view wins_to_day_for_crate = "wins_to_day_for_crate";
    // Day first, then month, then year, from 1970 to 9999. "29.02.2024" fits, "29.02.2023" does
    // not, since that February has 28 days.
    static constexpr std::string_view season_null_day = "season_null_day";
    // This key and the two tutorialCratePathToGlory keys hold "id:amount" entries. The id has to
    // be a known resource and the amount above 0, so an entry that ends in ":0" is refused and
    // cannot be used to switch a reward off.
    static constexpr std::string_view tutorialCrateLoot = "tutorialCrateLoot";
    static constexpr std::string_view tutorialCratePathToGloryPlayer = "tutorialCratePathToGloryPlayer";
    static constexpr std::string_view tutorialCratePathToGloryCar = "tutorialCratePathToGloryCar";
    // One resource string, judged by ParseResourceString against the loaded tables; empty text is
    // refused.
    static constexpr std::string_view ads_rewarded_video_reward = "ads_rewarded_video_reward";
    // The type alone, without a prefix. It has to satisfy two tables at once: a league crate of
    // this type and a resource called "crate_" plus the type.
    static constexpr std::string_view crateMissionsType = "crateMissionsType";
    // Lists ids only, because the amounts come from the price of the resource rows. A price edited
    // in the resource table can therefore make this constant unfit although its own text has not
    // changed.
    static constexpr std::string_view adsQuestRewards = "adsQuestRewards";
    // Exactly three integers, as in pvpGoldRate, yet the kind is Text and not TextList. Kind and
    // form are separate choices, and one cannot be derived from the other.
    static constexpr std::string_view raceLeagueCupsWin = "raceLeagueCupsWin";
    static constexpr std::string_view raceLeagueCupsLoose = "raceLeagueCupsLoose";
};

// The broad type of a value. ConstantForm narrows it further, and one form may appear under two
// kinds: IntList is used with both TextList and Text.
enum class ConstantKind { Int, Float, Bool, FloatList, TextList, Text };

/// The shape its readers give a value beyond its kind; `Any` when they give none.
enum class ConstantForm {
    // Comes first and is the default in ConstantDescriptor, so a row that stops after `optional`
    // asks for no check beyond its kind.
    Any,
    IntRange,        ///< an integer from `low` to `high`
    DayMonthYear,    ///< "d.m.yyyy", a real calendar day
    IntList,         ///< exactly `count` integers separated by commas, blanks ignored
    OrderedIntPair,  ///< "a,b" with a <= b; further parts are ignored by the reader
    BarRange,        ///< at least two numbers, the first below the second
    FactorRanges,    ///< "a, b, c, d" with a <= b and c <= d
    IntOrEmpty,      ///< an integer, or empty for the reader's default
    Pattern,         ///< a regular expression of at most 256 characters that compiles
    ColourList,      ///< hexadecimal colours (RGB, RGBA, RRGGBB, RRGGBBAA) separated by commas
    WebAddress,      ///< an http or https address
    Names,           ///< names without path separators, separated by commas
    PaintIds,        ///< ids of paint rows, separated by commas
    WheelSets,       ///< entries of disk-paint-paint-stance-size, separated by commas
    CrateType,       ///< the type of a league crate, with a resource "crate_{type}"
    CratePrize,      ///< "crate-" and the type of a league crate
    Prize,           ///< one resource string
    Loot,            ///< "id:amount" entries separated by commas
    PricedResources  ///< resource ids separated by commas, each row's price a resource string
};

// One catalogue row. The rows are positional aggregate initialisers, so the order of the fields is
// part of how they are written: moving or inserting a field shifts the meaning of the numbers in
// existing rows.
struct ConstantDescriptor {
    std::string_view key;
    // The form check does not consult this field or `optional`; it works from the form, the count
    // and the two bounds.
    ConstantKind kind;
    bool optional;  ///< callers test for it and bring their own default
    ConstantForm form = ConstantForm::Any;
    // An IntList row has to give this, as splitting a text yields at least one part and a count
    // left at 0 matches nothing. An IntRange row writes 0 here to reach the bounds: in "0, 1, 520"
    // the 0 is this count, 1 is `low` and 520 is `high`.
    int count = 0;  ///< for `IntList`
    // Both bounds are inclusive. A row that names IntRange and leaves them out gets 0 and 0, and
    // so accepts zero alone.
    int low = 0;    ///< for `IntRange`
    int high = 0;
};

/// What a form looks like, for error texts.
constexpr std::string_view Describe(ConstantForm form) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a form is added. The texts for IntRange and IntList stay general because this
    // function sees no descriptor; the numbers are filled in by Expected in constant_forms.cpp.
    switch (form) {
        case ConstantForm::Any: return "any text";
        case ConstantForm::IntRange: return "an integer in its range";
        case ConstantForm::DayMonthYear: return "a day as day.month.year, such as 01.03.2024";
        case ConstantForm::IntList: return "integers separated by commas";
        case ConstantForm::OrderedIntPair: return "\"a,b\": two integers with a not above b";
        case ConstantForm::BarRange: return "\"min,max\": two numbers with min below max";
        case ConstantForm::FactorRanges: return "\"a, b, c, d\": four numbers with a <= b and c <= d";
        case ConstantForm::IntOrEmpty: return "an integer or nothing";
        case ConstantForm::Pattern: return "a regular expression of at most 256 characters";
        case ConstantForm::ColourList: return "hexadecimal colours such as 9E9E9E or 9E9E9EFF, separated by commas";
        case ConstantForm::WebAddress: return "an http or https address";
        case ConstantForm::Names: return "names without path separators, separated by commas";
        case ConstantForm::PaintIds: return "paint ids separated by commas";
        case ConstantForm::WheelSets:
            return "wheel sets separated by commas, each disk-paint-paint-stance-size of known parts, paints and stances";
        case ConstantForm::CrateType: return "the type of a league crate that has a resource crate_{type}";
        case ConstantForm::CratePrize: return "\"crate-\" and the type of a league crate";
        case ConstantForm::Prize: return "a resource string";
        case ConstantForm::Loot: return "\"id:amount\" entries of known resources separated by commas";
        case ConstantForm::PricedResources:
            return "resource ids separated by commas, each with a price that is a resource string";
    }
    // Reached only for a value that is not one of the enumerators; the result is then an empty
    // view.
    return {};
}

// Ties each key to its kind, whether it may be missing, and its form, in the order in which the
// keys are declared above. The size is written out: a row too many fails to compile, but a row too
// few compiles and leaves a last element with an empty key, kind Int and form Any. Change the 131
// together with the rows. Being inline, the table is one object shared by the sources that include
// this header.
inline constexpr std::array<ConstantDescriptor, 131> kConstantCatalogue{{
    {ConstantConfigType::configurationVersion, ConstantKind::Int, false},
    {ConstantConfigType::nitroSkillStageUnlock, ConstantKind::Int, false},
    {ConstantConfigType::weightSkillStageUnlock, ConstantKind::Int, false},
    {ConstantConfigType::gripSkillStageUnlock, ConstantKind::Int, false},
    {ConstantConfigType::gearboxTimeStageUnlock, ConstantKind::Int, false},
    {ConstantConfigType::dayStartHour, ConstantKind::Int, false, ConstantForm::IntRange, 0, 0, 23},
    {ConstantConfigType::championshipRefreshTime, ConstantKind::Int, true, ConstantForm::IntRange, 0, 0, 23},
    {ConstantConfigType::daily_crate_interval_h, ConstantKind::Int, false},
    {ConstantConfigType::goldForSilver, ConstantKind::Int, false},
    {ConstantConfigType::goldForCups, ConstantKind::Int, false},
    {ConstantConfigType::retryRacePrice, ConstantKind::Int, false},
    {ConstantConfigType::advtAutopilotPerView, ConstantKind::Int, false},
    {ConstantConfigType::resourcesPackForAlertDialog, ConstantKind::Int, false},
    {ConstantConfigType::discountPackForAlertDialog, ConstantKind::Int, false},
    {ConstantConfigType::timeTasksAllCarsMaxCog, ConstantKind::Int, false},
    {ConstantConfigType::skillLevelMax, ConstantKind::Int, false},
    {ConstantConfigType::common_card_first_time_max, ConstantKind::Int, false},
    {ConstantConfigType::rare_card_first_time_max, ConstantKind::Int, false},
    {ConstantConfigType::epic_card_first_time_max, ConstantKind::Int, false},
    {ConstantConfigType::legend_card_first_time_max, ConstantKind::Int, false},
    {ConstantConfigType::free_daily_crate_time, ConstantKind::Int, false},
    {ConstantConfigType::race_unlockLevel, ConstantKind::Int, false},
    {ConstantConfigType::ghostrun_unlockLevel, ConstantKind::Int, false},
    {ConstantConfigType::timestrial_unlockLevel, ConstantKind::Int, false},
    {ConstantConfigType::dragnrace_unlockLevel, ConstantKind::Int, false},
    {ConstantConfigType::drag_unlockLevel, ConstantKind::Int, false},
    {ConstantConfigType::drift_unlockLevel, ConstantKind::Int, false},
    {ConstantConfigType::startstop_unlockLevel, ConstantKind::Int, false},
    {ConstantConfigType::donut_unlockLevel, ConstantKind::Int, false},
    {ConstantConfigType::tournament_unlockLevel, ConstantKind::Int, false},
    {ConstantConfigType::race_unlockCups, ConstantKind::Int, true},
    {ConstantConfigType::ghostrun_unlockCups, ConstantKind::Int, true},
    {ConstantConfigType::timestrial_unlockCups, ConstantKind::Int, true},
    {ConstantConfigType::drag_unlockCups, ConstantKind::Int, true},
    {ConstantConfigType::dragnrace_unlockCups, ConstantKind::Int, true},
    {ConstantConfigType::market_lc_refresh_time, ConstantKind::Int, false},
    {ConstantConfigType::rewardForAd, ConstantKind::Int, false},
    {ConstantConfigType::quest_add_interval_h, ConstantKind::Int, false},
    {ConstantConfigType::quest_counter_max, ConstantKind::Int, false},
    {ConstantConfigType::event_lucky_chips_max_count, ConstantKind::Int, false},
    {ConstantConfigType::newCarsFromCratesPerDay, ConstantKind::Int, false},
    {ConstantConfigType::lockCardsUpgradeByUserXPlevel, ConstantKind::Int, false},
    {ConstantConfigType::unlockOnlineMatchMakingFromCups, ConstantKind::Int, false},
    {ConstantConfigType::hideControlHelpersFromCups, ConstantKind::Int, false},
    {ConstantConfigType::season_start_time, ConstantKind::Int, false, ConstantForm::IntRange, 0, 0, 23},
    {ConstantConfigType::season_duration_weeks, ConstantKind::Int, false, ConstantForm::IntRange, 0, 1, 520},
    {ConstantConfigType::crateStaticDiscountPersent, ConstantKind::Int, true},
    {ConstantConfigType::crateStaticDiscountTimeH, ConstantKind::Int, true},
    {ConstantConfigType::wipeGameClientVersion, ConstantKind::Int, false},
    {ConstantConfigType::premiumCupsMult, ConstantKind::Int, false},
    {ConstantConfigType::rivalsCogMaxPercent, ConstantKind::Int, false},
    {ConstantConfigType::rivalsCogMinPercent, ConstantKind::Int, false},
    {ConstantConfigType::bonusPrizeGold, ConstantKind::Int, true},
    {ConstantConfigType::bonusPrizeSilver, ConstantKind::Int, true},
    {ConstantConfigType::bonusPrizeChip, ConstantKind::Int, true},
    {ConstantConfigType::bonusPrizeCups, ConstantKind::Int, true},
    {ConstantConfigType::bonusPrizeXp, ConstantKind::Int, true},
    {ConstantConfigType::ads_per_day, ConstantKind::Int, false},
    {ConstantConfigType::currentSeasonNumber, ConstantKind::Int, false},
    {ConstantConfigType::maxVinylsCount, ConstantKind::Int, false},
    {ConstantConfigType::premiumDurationDays, ConstantKind::Int, false},
    {ConstantConfigType::healthPointRestorePrice, ConstantKind::Int, false},
    {ConstantConfigType::appSessionPauseTimeout, ConstantKind::Int, false},
    {ConstantConfigType::freeMarketItemTimeout, ConstantKind::Int, false},
    {ConstantConfigType::maxNumReplacementsCrateMissions, ConstantKind::Int, false},
    {ConstantConfigType::maxDoubleRewardLeaguePointsPerDay, ConstantKind::Int, false},
    {ConstantConfigType::raceLeagueCupsRecoveryTime, ConstantKind::Int, false},
    {ConstantConfigType::raceLeagueCupsRecoveryCount, ConstantKind::Int, false},
    {ConstantConfigType::raceLeagueCupsMaxAmount, ConstantKind::Int, false},
    {ConstantConfigType::extraCardsNum, ConstantKind::Int, false},
    {ConstantConfigType::extraCardsCommon, ConstantKind::Int, false},
    {ConstantConfigType::extraCardsRare, ConstantKind::Int, false},
    {ConstantConfigType::extraCardsEpic, ConstantKind::Int, false},
    {ConstantConfigType::extraCardMaxSum, ConstantKind::Int, false},
    {ConstantConfigType::interstitialAdsScreenNum, ConstantKind::Int, false},
    {ConstantConfigType::interstitialAdsRewardNumMinutes, ConstantKind::Int, false},
    {ConstantConfigType::interstitialAdsPaidNumMinutes, ConstantKind::Int, false},
    {ConstantConfigType::wheelWidthDefault, ConstantKind::Float, false},
    {ConstantConfigType::wheelRadiusDefault, ConstantKind::Float, false},
    {ConstantConfigType::glassAlphaDefault, ConstantKind::Float, false},
    {ConstantConfigType::rewardNitroRate, ConstantKind::Float, false},
    {ConstantConfigType::rewardDriftRate, ConstantKind::Float, false},
    {ConstantConfigType::carStartSlipMax, ConstantKind::Float, false},
    {ConstantConfigType::slalomNitroBonus, ConstantKind::Float, false},
    {ConstantConfigType::sponsoredRewardPerHour, ConstantKind::Float, false},
    {ConstantConfigType::dragMinigameAddon, ConstantKind::Float, false},
    {ConstantConfigType::carDriftRestoreNitroSpeedMax, ConstantKind::Float, false},
    {ConstantConfigType::gold_for_opening_per_min, ConstantKind::Float, false},
    {ConstantConfigType::cupsMultEasy, ConstantKind::Float, true},
    {ConstantConfigType::cupsMultNormal, ConstantKind::Float, true},
    {ConstantConfigType::cupsMultHard, ConstantKind::Float, true},
    {ConstantConfigType::fuelRegenTime, ConstantKind::Float, false},
    {ConstantConfigType::promoCarTimeMinutes, ConstantKind::Float, false},
    {ConstantConfigType::interstitialAdsEnabled, ConstantKind::Bool, false},
    {ConstantConfigType::interstitialAdsPaidDowngradeGroupEnabled, ConstantKind::Bool, false},
    {ConstantConfigType::params_acceleration, ConstantKind::FloatList, false, ConstantForm::BarRange},
    {ConstantConfigType::params_max_speed, ConstantKind::FloatList, false, ConstantForm::BarRange},
    {ConstantConfigType::params_nitro_acceleration, ConstantKind::FloatList, false, ConstantForm::BarRange},
    {ConstantConfigType::params_nitro_time, ConstantKind::FloatList, false, ConstantForm::BarRange},
    {ConstantConfigType::params_grip, ConstantKind::FloatList, false, ConstantForm::BarRange},
    {ConstantConfigType::params_gearbox, ConstantKind::FloatList, false, ConstantForm::BarRange},
    {ConstantConfigType::params_control, ConstantKind::FloatList, false, ConstantForm::BarRange},
    {ConstantConfigType::params_nitro_generation, ConstantKind::FloatList, false, ConstantForm::BarRange},
    {ConstantConfigType::params_collision, ConstantKind::FloatList, false, ConstantForm::BarRange},
    {ConstantConfigType::silver_for_gold1, ConstantKind::TextList, false, ConstantForm::IntList, 2},
    {ConstantConfigType::silver_for_gold2, ConstantKind::TextList, false, ConstantForm::IntList, 2},
    {ConstantConfigType::silver_for_gold3, ConstantKind::TextList, false, ConstantForm::IntList, 2},
    {ConstantConfigType::pvpGoldRate, ConstantKind::TextList, true, ConstantForm::IntList, 3},
    {ConstantConfigType::pvpSilverRate, ConstantKind::TextList, true, ConstantForm::IntList, 3},
    {ConstantConfigType::pvpWinLoosePoints, ConstantKind::TextList, false, ConstantForm::IntList, 2},
    {ConstantConfigType::privatePolicyURL, ConstantKind::Text, false, ConstantForm::WebAddress},
    {ConstantConfigType::carNumberRegex, ConstantKind::Text, false, ConstantForm::Pattern},
    {ConstantConfigType::raceRegularRivalStats, ConstantKind::Text, false, ConstantForm::FactorRanges},
    {ConstantConfigType::carStageColor, ConstantKind::Text, false, ConstantForm::ColourList},
    {ConstantConfigType::autorace_chances, ConstantKind::Text, false, ConstantForm::OrderedIntPair},
    {ConstantConfigType::challenge_prize, ConstantKind::Text, false, ConstantForm::CratePrize},
    {ConstantConfigType::challenge_wins_for_prize, ConstantKind::Text, false, ConstantForm::IntOrEmpty},
    {ConstantConfigType::league_rating_for_crown_crate, ConstantKind::Text, false, ConstantForm::IntOrEmpty},
    {ConstantConfigType::tutorial_wheels, ConstantKind::Text, false, ConstantForm::WheelSets},
    {ConstantConfigType::tutorial_vinyls_packs, ConstantKind::Text, false, ConstantForm::Names},
    {ConstantConfigType::tutorial_body_colors, ConstantKind::Text, false, ConstantForm::PaintIds},
    {ConstantConfigType::wins_to_day_for_crate, ConstantKind::Text, false, ConstantForm::IntOrEmpty},
    {ConstantConfigType::season_null_day, ConstantKind::Text, false, ConstantForm::DayMonthYear},
    {ConstantConfigType::tutorialCrateLoot, ConstantKind::Text, false, ConstantForm::Loot},
    {ConstantConfigType::tutorialCratePathToGloryPlayer, ConstantKind::Text, false, ConstantForm::Loot},
    {ConstantConfigType::tutorialCratePathToGloryCar, ConstantKind::Text, false, ConstantForm::Loot},
    {ConstantConfigType::ads_rewarded_video_reward, ConstantKind::Text, false, ConstantForm::Prize},
    {ConstantConfigType::crateMissionsType, ConstantKind::Text, false, ConstantForm::CrateType},
    {ConstantConfigType::adsQuestRewards, ConstantKind::Text, false, ConstantForm::PricedResources},
    {ConstantConfigType::raceLeagueCupsWin, ConstantKind::Text, false, ConstantForm::IntList, 3},
    {ConstantConfigType::raceLeagueCupsLoose, ConstantKind::Text, false, ConstantForm::IntList, 3},
}};

}  // namespace DataModel::Constants
