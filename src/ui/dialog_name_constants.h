/** @file dialog_name_constants.h The names by which dialogs are opened. */
#pragma once

#include <array>
#include <string>

/// Names that begin with "Alerts/" are the alerts. Callers may open other names whose template
/// exists.
namespace DialogNameConstants {

// Each constant from here to RACE_TYRE_MINIGAME is a compile-time pointer to a literal and has its
// own entry in kAll, whose size is written out as 153. A new constant needs an entry there and a
// larger size: a 154th entry with the size left at 153 does not compile, while a size larger than
// the list leaves null pointers at its end, which a loop over kAll would then meet.
inline constexpr const char* ERROR = "Error";
// These are plain pointers, so == between one of them and another const char* compares addresses.
// Put one side in a std::string or std::string_view to compare the text.
inline constexpr const char* ERROR_INTERNET_DISABLED = "ErrorInternetDisabled";
inline constexpr const char* ERROR_SERVER_TIMEOUT = "ErrorServerTimeout";
// Begins with the whole text of ERROR_SERVER_TIMEOUT, so a prefix test for "ErrorServerTimeout"
// matches both dialogs; only a full comparison tells them apart.
inline constexpr const char* ERROR_SERVER_TIMEOUT_CLOSE_BUTTON = "ErrorServerTimeoutCloseButton";
// The string says "Unknown" where the identifier does not, so a search for one will not find the
// other.
inline constexpr const char* ERROR_NETWORK_ERROR = "ErrorUnknownNetworkError";
inline constexpr const char* ERROR_CLIENT_IS_OUTDATED = "ErrorClientIsOutdated";
inline constexpr const char* ERROR_CONFIG_IS_OUTDATED = "ErrorConfigIsOutdated";
// The string ends in "Dialog" and the identifier does not. The suffix is used unevenly in this
// list, so a dialog's name cannot be worked out from its identifier by changing the case; it has
// to be read here.
inline constexpr const char* EXIT = "ExitDialog";
inline constexpr const char* DISABLE_ADS = "DisableAds";
inline constexpr const char* PAUSE = "Pause";
inline constexpr const char* MESSAGE = "Message";
inline constexpr const char* RATE_US_HELLO = "RateUsHello";
inline constexpr const char* RATE_US_MAIN = "RateUsMain";
inline constexpr const char* RATE_US_LIKE_TNX = "RateUsLikeTnx";
inline constexpr const char* RATE_US_INTERVIEW = "RateUsInterview";
inline constexpr const char* RATE_US_DISLIKE_TNX = "RateUsDislikeTnx";
inline constexpr const char* SETTINGS = "Settings";
// A different dialog name from RACE_SETTINGS_DIALOG, whose text is this one plus "Dialog".
// Swapping the two compiles and asks for the other template.
inline constexpr const char* SETTINGS_RACE = "SettingsRace";
inline constexpr const char* ACHIEVEMENTS = "Achievements";
inline constexpr const char* REWARDS = "Rewards";
// Identifier and text share this spelling. The text is what a dialog is opened by, so it can
// change only together with the template's name, while the identifier can be renamed on its own.
inline constexpr const char* SYNCRONIZATION = "Syncronization";
inline constexpr const char* CAR_LIST = "CarList";
// Extends the text of CAR_LIST in the same way as CHAMPIONSHIP_CAR_SELECTION_EXTENDED extends its
// shorter form: both are full names of their own, not options added to the shorter one.
inline constexpr const char* CAR_LIST_EXTENDED = "CarListExtended";
inline constexpr const char* SHOW_FULL_LOG = "ShowFullLog";
inline constexpr const char* BUY_VIP = "BuyVip";
// The identifier reads BUT and the text reads "Buy"; look for "BuyCrateKeys" when tracing the
// dialog from its template.
inline constexpr const char* BUT_CRATE_KEYS = "BuyCrateKeys";
inline constexpr const char* REWARDED_VIDEO = "RewardedVideo";
inline constexpr const char* ADS_QUEST = "AdsQuest";
// The text drops the USER_ part, unlike USER_PROFILE just below, which keeps it as "UserProfile".
inline constexpr const char* USER_AVATARS = "Avatars";
inline constexpr const char* USER_PROFILE = "UserProfile";
inline constexpr const char* EVENT_LUCKY_CHIPS_INFO = "EventLuckyChipsInfo";
inline constexpr const char* CARDS_INVENTORY = "CardsInventory";
inline constexpr const char* RESTORE_HEALTH = "RestoreHealth";
inline constexpr const char* RESTORE_FUEL = "RestoreFuel";
// ShowAlertDialogByCurrency opens this one, not RESTORE_FUEL, for the resource "fuel", and returns
// null even though the dialog was requested. The text has "Shared" where the identifier has SHARE.
inline constexpr const char* RESTORE_SHARE_FUEL = "RestoreSharedFuel";
inline constexpr const char* LEADERS_BOARD = "LeadersBoard";
// The text has no prefix for the series, while the level and championship counterparts spell
// theirs out as "LevelPathToGlory" and "ChampionshipPathToGlory". A suffix search for
// "PathToGlory" therefore finds all three.
inline constexpr const char* SERIES_PATH_TO_GLORY = "PathToGlory";
inline constexpr const char* LEVEL_PATH_TO_GLORY = "LevelPathToGlory";
// The text adds "Up", giving "LevelUpRewards"; the similar RACE_USER_LEVELUP names another dialog,
// "RaceLevelUpUser".
inline constexpr const char* LEVEL_REWARDS = "LevelUpRewards";
// The names from here to TUTORIAL_STYLE_EDITOR share the text prefix "Tutorial" without a slash.
// They are flat names, unlike the alerts, whose prefix is written as a path part. Their order here
// is just the order of kAll and carries no sequence that this code enforces.
inline constexpr const char* TUTORIAL_OPEN_CRATE = "TutorialOpenCrate";
inline constexpr const char* TUTORIAL_MAP_TO_CARLIST = "TutorialMapToCarlist";
inline constexpr const char* TUTORIAL_MAP_TO_GARAGE = "TutorialMapToGarage";
inline constexpr const char* TUTORIAL_CARLIST_TO_GARAGE = "TutorialCarlistToGarage";
inline constexpr const char* TUTORIAL_GARAGE_TO_INSTALL_PARTS = "TutorialGarageToInstallParts";
inline constexpr const char* TUTORIAL_PARTS_INSTALL = "TutorialPartsInstall";
inline constexpr const char* TUTORIAL_SECOND_RACE = "TutorialSecondRace";
inline constexpr const char* TUTORIAL_MARKET_FREE_CRATE = "TutorialMarketFreeCrate";
// Paired with TUTORIAL_PATH_TO_GLORY_CAR two lines below; the two texts differ only in the ending,
// "Player" or "Car".
inline constexpr const char* TUTORIAL_PATH_TO_GLORY_PLAYER = "TutorialPathToGloryPlayer";
inline constexpr const char* TUTORIAL_PARTS_UPGRADE = "TutorialPartsUpgrade";
inline constexpr const char* TUTORIAL_PATH_TO_GLORY_CAR = "TutorialPathToGloryCar";
inline constexpr const char* TUTORIAL_COMBO = "TutorialCombo";
inline constexpr const char* TUTORIAL_GARAGE_TO_STYLE = "TutorialGarageToStyle";
inline constexpr const char* TUTORIAL_STYLE_EDITOR = "TutorialStyleEditor";
inline constexpr const char* MARKET = "Market";
// Begins with the text of MARKET, so a check for the market dialog must compare the whole name, or
// it will also accept this one and MARKET_CRATE-like texts such as "MarketCrateInfo".
inline constexpr const char* MARKET_CONFIRMATION = "MarketConfirmation";
// Easily confused with the next constant, as the words are ordered differently in text and
// identifier: CRATES_INFO is "CratesInfoMarket", while CRATES_MARKET_INFO is "MarketCrateInfo",
// with "Crate" in the singular.
inline constexpr const char* CRATES_INFO = "CratesInfoMarket";
inline constexpr const char* CRATES_MARKET_INFO = "MarketCrateInfo";
// Distinct from LEAGUE_CRATE_INFO, whose text lacks "Static". Neither text is a prefix of the
// other, yet both start with "LeagueCrate", as LEAGUE_CRATE_OPENING_DIALOG does.
inline constexpr const char* LEAGUE_CRATE_STATIC_INFO = "LeagueCrateStaticInfo";
// Here the suffix stands in both identifier and text, as it does for the leagues, league crate
// opening and ranks dialogs below.
inline constexpr const char* CRATE_CHANCE_INFO_DIALOG = "CrateChanceInfoDialog";
// Longer form of the next constant's text: "Crate4Keys" followed by "LootInfo". The digit is part
// of the name in both.
inline constexpr const char* CRATE4_KEYS_LOOT_INFO = "Crate4KeysLootInfo";
inline constexpr const char* CRATE4_KEYS = "Crate4Keys";
inline constexpr const char* LEAGUE_CRATE_INFO = "LeagueCrateInfo";
inline constexpr const char* LEAGUES_INFO_DIALOG = "LeaguesInfoDialog";
inline constexpr const char* LEAGUE_CRATE_OPENING_DIALOG = "LeagueCrateOpeningDialog";
inline constexpr const char* RANKS_INFO_DIALOG = "RanksInfoDialog";
inline constexpr const char* QUEST_MISSIONS = "QuestMissions";
inline constexpr const char* CRATE_MISSIONS = "CrateMissions";
inline constexpr const char* CAREER = "Career";
// The text is just "Tournament", without "Info". It is also the beginning of the three other
// tournament names further down, such as "TournamentCarPrepare".
inline constexpr const char* TOURNAMENT_INFO = "Tournament";
// The reverse of TOURNAMENT_INFO: here the text is the longer one, "ChampionshipDialog". Code that
// builds a name by joining "Championship" and an ending would reach the names below but not this
// one.
inline constexpr const char* CHAMPIONSHIP = "ChampionshipDialog";
inline constexpr const char* CHAMPIONSHIP_CAR_SELECTION = "ChampionshipCarSelection";
inline constexpr const char* CHAMPIONSHIP_CAR_SELECTION_EXTENDED =
    "ChampionshipCarSelectionExtended";
inline constexpr const char* CHAMPIONSHIP_CAR_PREPARE = "ChampionshipCarPrepare";
// The championship, PvP and tournament groups each have a car selection, a car preparation and a
// card selection name. The names are separate literals, so a change to one group's text leaves the
// others as they are.
inline constexpr const char* CHAMPIONSHIP_U_CARD_SELECTION = "ChampionshipUCardSelection";
inline constexpr const char* CHAMPIONSHIP_LEADERS_BOARD = "ChampionshipLeadersBoard";
inline constexpr const char* CHAMPIONSHIP_RESULT = "ChampionshipResult";
inline constexpr const char* CHAMPIONSHIP_PATH_TO_GLORY = "ChampionshipPathToGlory";
// The text leaves out "Complete", and NEW_SEASON_DIALOG is the only other name here that contains
// "Season".
inline constexpr const char* SEASON_COMPLETE_REWARDS = "SeasonRewards";
inline constexpr const char* MONO_SERIES = "MonoSeries";
inline constexpr const char* MONO_SERIES_CAR_SELECTION = "MonoSeriesCarSelection";
inline constexpr const char* NEW_CHAMPIONSHIP_DIALOG = "NewChampionshipDialog";
inline constexpr const char* NEW_SEASON_DIALOG = "NewSeasonDialog";
// The capitals differ within this group: "PvPrivals" has a small r, the two car names have "PvP"
// followed by a capital C, and the card selection starts with "Pvp". An ordinary string comparison
// is case-sensitive, so a retyped "PvPRivals" would not equal this constant.
inline constexpr const char* PVP_RIVALS = "PvPrivals";
inline constexpr const char* PVP_CAR_SELECTION = "PvPCarSelection";
inline constexpr const char* PVP_CAR_PREPARE = "PvPCarPrepare";
// Starts with "Pvp", not "PvP" as the three names above do, so a case-sensitive prefix test for
// "PvP" misses it.
inline constexpr const char* PVP_U_CARD_SELECTION = "PvpUCardSelection";
// The words are swapped in the text, "SelectRace", which is also how the four longer race
// selection names below begin. Those take their identifiers in the same order as their text, so
// this is the odd one of the group.
inline constexpr const char* RACE_SELECT = "SelectRace";
inline constexpr const char* SELECT_RACE_MAP = "SelectRaceMap";
inline constexpr const char* SELECT_RACE_WITH_START_BUTTON = "SelectRaceWithStartButton";
// A name of its own beside "SelectRace"; the ending has to be kept, because without it the string
// equals RACE_SELECT and opens that dialog instead.
inline constexpr const char* SELECT_RACE_ONLY = "SelectRaceOnly";
inline constexpr const char* SELECT_RACE_WITH_INFO = "SelectRaceWithInfo";
inline constexpr const char* SELECT_CHALLENGE = "SelectChallenge";
inline constexpr const char* SELECT_TOURNAMENT = "SelectTournament";
inline constexpr const char* TOURNAMENT_CAR_PREPARE = "TournamentCarPrepare";
inline constexpr const char* TOURNAMENT_U_CARD_SELECTION = "TournamentUCardSelection";
inline constexpr const char* TOURNAMENT_CAR_SELECTION = "TournamentCarSelection";
// Starts with "Race" like the results and rewards below, and is one of several names that end in
// "CarSelection". Neither part alone identifies it.
inline constexpr const char* RACE_CAR_SELECTION = "RaceCarSelection";
inline constexpr const char* RACE_WIN = "RaceWin";
// The spelling "Loose" is in the text too, as in DONUTS_LOOSE, so both sides of a lookup must use
// it.
inline constexpr const char* RACE_LOOSE = "RaceLoose";
// The words after "Race" stand in the opposite order in the text: "LevelUpUser" for USER_LEVELUP.
inline constexpr const char* RACE_USER_LEVELUP = "RaceLevelUpUser";
inline constexpr const char* RACE_REWARDS_LEAGUE = "RaceRewardsLeague";
inline constexpr const char* RACE_REWARDS_TOURNAMENT = "RaceRewardsTournament";
// The text is "RaceFirstTimeRewards", so it does not begin with "RaceRewards" as the league and
// tournament ones do. A prefix test meant to gather the race reward dialogs would pass it by.
inline constexpr const char* RACE_REWARDS_FIRST_TIME_PRIZES = "RaceFirstTimeRewards";
// The text starts with "Settings", not "Race", and differs from SETTINGS_RACE only by its ending.
inline constexpr const char* RACE_SETTINGS_DIALOG = "SettingsRaceDialog";
inline constexpr const char* CAR_SPONSORED_REWARD = "CarSponsoredReward";
inline constexpr const char* CAR_CARD_INFO = "CarCardInfo";
inline constexpr const char* CAR_STARS_UPGRADE_INFO_DIALOG = "CarStarsUpgradeInfoDialog";
inline constexpr const char* CONTRACT_CAR_SELECTION = "ContractCarSelection";
// Differs from the next text by "Slots" alone, and both use the plural "Cars" where the other car
// selection names have "Car".
inline constexpr const char* TIME_TASKS_CARS_SELECTION = "TimeTasksCarsSelection";
inline constexpr const char* TIME_SLOTS_TASKS_CARS_SELECTION = "TimeSlotsTasksCarsSelection";
// Not the alert of nearly the same name: ALERT_CHANGE_TIME_ZONE is "Alerts/ChangeTimeZoneAlert".
// This one lacks the prefix, so it does not count as an alert.
inline constexpr const char* CHANGE_TIME_ZONE = "ChangeTimeZone";
inline constexpr const char* FPS_GRAPH = "FpsGraph";
inline constexpr const char* DEBUG_SERVER_UTILS_DIALOG = "DebugServerUtilsDialog";
inline constexpr const char* DONUTS_LOOSE = "DonutsLoose";
inline constexpr const char* DONUTS_WIN = "DonutsWin";
inline constexpr const char* BRAKE_START_LIGHTS = "BrakeStartLights";
// Its full text is also the start of the tachometer name below, so the two must be told apart by
// the whole string.
inline constexpr const char* RACE_START_LIGHTS = "RaceStartLights";
inline constexpr const char* RACE_START_LIGHTS_TACHOMETER_MINIGAME =
    "RaceStartLightsTachometerMinigame";
// From here to ALERT_SKIP_CRATE_MISSIONS each text starts with "Alerts/" and ends with "Alert".
// The prefix is what marks a dialog as an alert, so a new alert must carry it, slash included; the
// ALERT_ in the identifier has no effect at run time.
inline constexpr const char* ALERT_PRIVACY_POLICY = "Alerts/PrivacyPolicyAlert";
inline constexpr const char* ALERT_ADS = "Alerts/AdsAlert";
inline constexpr const char* ALERT_ADS_ERROR = "Alerts/AdsErrorAlert";
inline constexpr const char* ALERT_ADS_LOADING = "Alerts/AdsLoadingAlert";
// The text is shorter than the identifier and does not mention the lock: "Alerts/AvatarAlert".
inline constexpr const char* ALERT_AVATAR_LOCKED = "Alerts/AvatarAlert";
// Opened for the resource "arena_currency" whatever the price is. As with the championship and
// tournament currencies and tickets, the player's amount is not checked first and no amount is
// passed to the alert.
inline constexpr const char* ALERT_ARENA_CURRENCY = "Alerts/ArenaCurrencyAlert";
inline constexpr const char* ALERT_TESTDRIVE_TICKET = "Alerts/TestdriveTicketAlert";
inline constexpr const char* ALERT_CHAMPIONSHIP_TICKET = "Alerts/ChampionshipTicketAlert";
inline constexpr const char* ALERT_CHAMPIONSHIP_CURRENCY = "Alerts/ChampionshipCurrencyAlert";
// Silver and gold are opened only when something is missing: with a price of 500 and 500 or more
// owned, ShowAlertDialogByCurrency returns before opening either one.
inline constexpr const char* ALERT_SILVER = "Alerts/SilverAlert";
inline constexpr const char* ALERT_GOLD = "Alerts/GoldAlert";
// Opened through the typed form of ShowDialog, since its controller is given the missing count by
// Initialize instead of through IAmountAlert.
inline constexpr const char* ALERT_LUCKY_CHIPS = "Alerts/LuckyChipsAlert";
// Serves two resources, "xp" and "carXP_free"; "carXP" goes to the next constant. The text says
// "PlayerExperience" for XP.
inline constexpr const char* ALERT_XP = "Alerts/PlayerExperienceAlert";
inline constexpr const char* ALERT_XP_CAR = "Alerts/CarExperienceAlert";
inline constexpr const char* ALERT_CAR_LEVEL = "Alerts/CarLevelAlert";
inline constexpr const char* ALERT_TOURNAMENT_TICKET = "Alerts/TournamentTicketAlert";
inline constexpr const char* ALERT_TOURNAMENT_CURRENCY = "Alerts/TournamentCurrencyAlert";
inline constexpr const char* ALERT_DONUTS_TICKET = "Alerts/DonutsTicketAlert";
inline constexpr const char* ALERT_CHANGE_TIME_ZONE = "Alerts/ChangeTimeZoneAlert";
inline constexpr const char* ALERT_WINS_SUCCESSION = "Alerts/WinsSuccessionAlert";
// The text is worded more fully than the identifier: "NoCarOfThatClassAlert".
inline constexpr const char* ALERT_NO_CAR_CLASS = "Alerts/NoCarOfThatClassAlert";
inline constexpr const char* ALERT_INVALID_NICKNAME = "Alerts/InvalidNicknameAlert";
inline constexpr const char* ALERT_AUTOPILOT_TICKETS = "Alerts/AutopilotTicketsAlert";
// The text does not mention the race: "Alerts/RetryAlert".
inline constexpr const char* ALERT_RETRY_RACE = "Alerts/RetryAlert";
inline constexpr const char* ALERT_CONFIRM_BUY_CAR = "Alerts/ConfirmBuyCarAlert";
inline constexpr const char* ALERT_NO_FREE_CRATE_SLOTS = "Alerts/NoFreeCrateSlotsAlert";
inline constexpr const char* ALERT_SOCIAL_LOG_IN = "Alerts/SocialLogInAlert";
inline constexpr const char* ALERT_BLUEPRINTS = "Alerts/BlueprintsAlert";
inline constexpr const char* ALERT_MONO_SERIES_COG = "Alerts/MonoSeriesCogAlert";
// Opened for the resource "tournament_points", despite the different word. The alert is told the
// whole price, not what is missing.
inline constexpr const char* ALERT_CHAMPIONSHIP_POINTS = "Alerts/ChampionshipPointsAlert";
// Opened for "league_rating_points", also with the whole price.
inline constexpr const char* ALERT_LEAGUE_POINTS = "Alerts/LeaguePointsAlert";
inline constexpr const char* ALERT_NEW_ARENA = "Alerts/NewArenaAlert";
inline constexpr const char* ALERT_CRATE_OPEN_ADS = "Alerts/CrateOpenAdsAlert";
inline constexpr const char* ALERT_SKIP_CRATE_MISSIONS = "Alerts/SkipCrateMissionsAlert";
// Stands after the alerts but is not one, as its text has no "Alerts/" prefix. It is the last
// entry of kAll too, so code that wants the alerts must test the prefix and not take the tail of
// the array.
inline constexpr const char* RACE_TYRE_MINIGAME = "RaceTyreMinigame";

// A std::string, unlike the constants above, so == on it compares text. It is built when the
// program starts and not at compile time: it cannot stand in a constexpr array such as kAll, and
// another file's static initializer may run before it exists.
inline const std::string STARTER_PACK_DIALOG = "StarterPackOffer";

/// Every constant, in the order above.
inline constexpr std::array<const char*, 153> kAll{ERROR,
                                                   ERROR_INTERNET_DISABLED,
                                                   ERROR_SERVER_TIMEOUT,
                                                   ERROR_SERVER_TIMEOUT_CLOSE_BUTTON,
                                                   ERROR_NETWORK_ERROR,
                                                   ERROR_CLIENT_IS_OUTDATED,
                                                   ERROR_CONFIG_IS_OUTDATED,
                                                   EXIT,
                                                   DISABLE_ADS,
                                                   PAUSE,
                                                   MESSAGE,
                                                   RATE_US_HELLO,
                                                   RATE_US_MAIN,
                                                   RATE_US_LIKE_TNX,
                                                   RATE_US_INTERVIEW,
                                                   RATE_US_DISLIKE_TNX,
                                                   SETTINGS,
                                                   SETTINGS_RACE,
                                                   ACHIEVEMENTS,
                                                   REWARDS,
                                                   SYNCRONIZATION,
                                                   CAR_LIST,
                                                   CAR_LIST_EXTENDED,
                                                   SHOW_FULL_LOG,
                                                   BUY_VIP,
                                                   BUT_CRATE_KEYS,
                                                   REWARDED_VIDEO,
                                                   ADS_QUEST,
                                                   USER_AVATARS,
                                                   USER_PROFILE,
                                                   EVENT_LUCKY_CHIPS_INFO,
                                                   CARDS_INVENTORY,
                                                   RESTORE_HEALTH,
                                                   RESTORE_FUEL,
                                                   RESTORE_SHARE_FUEL,
                                                   LEADERS_BOARD,
                                                   SERIES_PATH_TO_GLORY,
                                                   LEVEL_PATH_TO_GLORY,
                                                   LEVEL_REWARDS,
                                                   TUTORIAL_OPEN_CRATE,
                                                   TUTORIAL_MAP_TO_CARLIST,
                                                   TUTORIAL_MAP_TO_GARAGE,
                                                   TUTORIAL_CARLIST_TO_GARAGE,
                                                   TUTORIAL_GARAGE_TO_INSTALL_PARTS,
                                                   TUTORIAL_PARTS_INSTALL,
                                                   TUTORIAL_SECOND_RACE,
                                                   TUTORIAL_MARKET_FREE_CRATE,
                                                   TUTORIAL_PATH_TO_GLORY_PLAYER,
                                                   TUTORIAL_PARTS_UPGRADE,
                                                   TUTORIAL_PATH_TO_GLORY_CAR,
                                                   TUTORIAL_COMBO,
                                                   TUTORIAL_GARAGE_TO_STYLE,
                                                   TUTORIAL_STYLE_EDITOR,
                                                   MARKET,
                                                   MARKET_CONFIRMATION,
                                                   CRATES_INFO,
                                                   CRATES_MARKET_INFO,
                                                   LEAGUE_CRATE_STATIC_INFO,
                                                   CRATE_CHANCE_INFO_DIALOG,
                                                   CRATE4_KEYS_LOOT_INFO,
                                                   CRATE4_KEYS,
                                                   LEAGUE_CRATE_INFO,
                                                   LEAGUES_INFO_DIALOG,
                                                   LEAGUE_CRATE_OPENING_DIALOG,
                                                   RANKS_INFO_DIALOG,
                                                   QUEST_MISSIONS,
                                                   CRATE_MISSIONS,
                                                   CAREER,
                                                   TOURNAMENT_INFO,
                                                   CHAMPIONSHIP,
                                                   CHAMPIONSHIP_CAR_SELECTION,
                                                   CHAMPIONSHIP_CAR_SELECTION_EXTENDED,
                                                   CHAMPIONSHIP_CAR_PREPARE,
                                                   CHAMPIONSHIP_U_CARD_SELECTION,
                                                   CHAMPIONSHIP_LEADERS_BOARD,
                                                   CHAMPIONSHIP_RESULT,
                                                   CHAMPIONSHIP_PATH_TO_GLORY,
                                                   SEASON_COMPLETE_REWARDS,
                                                   MONO_SERIES,
                                                   MONO_SERIES_CAR_SELECTION,
                                                   NEW_CHAMPIONSHIP_DIALOG,
                                                   NEW_SEASON_DIALOG,
                                                   PVP_RIVALS,
                                                   PVP_CAR_SELECTION,
                                                   PVP_CAR_PREPARE,
                                                   PVP_U_CARD_SELECTION,
                                                   RACE_SELECT,
                                                   SELECT_RACE_MAP,
                                                   SELECT_RACE_WITH_START_BUTTON,
                                                   SELECT_RACE_ONLY,
                                                   SELECT_RACE_WITH_INFO,
                                                   SELECT_CHALLENGE,
                                                   SELECT_TOURNAMENT,
                                                   TOURNAMENT_CAR_PREPARE,
                                                   TOURNAMENT_U_CARD_SELECTION,
                                                   TOURNAMENT_CAR_SELECTION,
                                                   RACE_CAR_SELECTION,
                                                   RACE_WIN,
                                                   RACE_LOOSE,
                                                   RACE_USER_LEVELUP,
                                                   RACE_REWARDS_LEAGUE,
                                                   RACE_REWARDS_TOURNAMENT,
                                                   RACE_REWARDS_FIRST_TIME_PRIZES,
                                                   RACE_SETTINGS_DIALOG,
                                                   CAR_SPONSORED_REWARD,
                                                   CAR_CARD_INFO,
                                                   CAR_STARS_UPGRADE_INFO_DIALOG,
                                                   CONTRACT_CAR_SELECTION,
                                                   TIME_TASKS_CARS_SELECTION,
                                                   TIME_SLOTS_TASKS_CARS_SELECTION,
                                                   CHANGE_TIME_ZONE,
                                                   FPS_GRAPH,
                                                   DEBUG_SERVER_UTILS_DIALOG,
                                                   DONUTS_LOOSE,
                                                   DONUTS_WIN,
                                                   BRAKE_START_LIGHTS,
                                                   RACE_START_LIGHTS,
                                                   RACE_START_LIGHTS_TACHOMETER_MINIGAME,
                                                   ALERT_PRIVACY_POLICY,
                                                   ALERT_ADS,
                                                   ALERT_ADS_ERROR,
                                                   ALERT_ADS_LOADING,
                                                   ALERT_AVATAR_LOCKED,
                                                   ALERT_ARENA_CURRENCY,
                                                   ALERT_TESTDRIVE_TICKET,
                                                   ALERT_CHAMPIONSHIP_TICKET,
                                                   ALERT_CHAMPIONSHIP_CURRENCY,
                                                   ALERT_SILVER,
                                                   ALERT_GOLD,
                                                   ALERT_LUCKY_CHIPS,
                                                   ALERT_XP,
                                                   ALERT_XP_CAR,
                                                   ALERT_CAR_LEVEL,
                                                   ALERT_TOURNAMENT_TICKET,
                                                   ALERT_TOURNAMENT_CURRENCY,
                                                   ALERT_DONUTS_TICKET,
                                                   ALERT_CHANGE_TIME_ZONE,
                                                   ALERT_WINS_SUCCESSION,
                                                   ALERT_NO_CAR_CLASS,
                                                   ALERT_INVALID_NICKNAME,
                                                   ALERT_AUTOPILOT_TICKETS,
                                                   ALERT_RETRY_RACE,
                                                   ALERT_CONFIRM_BUY_CAR,
                                                   ALERT_NO_FREE_CRATE_SLOTS,
                                                   ALERT_SOCIAL_LOG_IN,
                                                   ALERT_BLUEPRINTS,
                                                   ALERT_MONO_SERIES_COG,
                                                   ALERT_CHAMPIONSHIP_POINTS,
                                                   ALERT_LEAGUE_POINTS,
                                                   ALERT_NEW_ARENA,
                                                   ALERT_CRATE_OPEN_ADS,
                                                   ALERT_SKIP_CRATE_MISSIONS,
                                                   RACE_TYRE_MINIGAME};

}  // namespace DialogNameConstants
